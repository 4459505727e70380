#pragma once
// The update check and the update itself: the version list is fetched from the update folder on
// the maker's server and compared with the local files; "Uppdatera" refreshes the updater from
// its archive when it is outdated and starts it with the update flags. The list and the archive
// are used only with the maker's signature beside them (Signatur.h).
#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "launcher/Prosessstarter.h"
#include "launcher/Signatur.h"
#include "launcher/Utpakking.h"
#include "launcher/Versjoner.h"
#include "platform/IniFil.h"
#include "platform/qt/Http.h"

namespace launcher {

// How long and how large one download of the update folder may be.
struct Nedlastingsgrense {
  int tidsavbruddMs;  // the longest silence
  int fristMs;        // the longest the whole download may take
  qint64 maksBytes;
};
inline constexpr Nedlastingsgrense kVersjonslisteGrense{15000, 60000, qint64{64} << 10};
inline constexpr Nedlastingsgrense kSignaturGrense{15000, 30000, qint64{1} << 10};
inline constexpr Nedlastingsgrense kArkivGrense{30000, 600000, qint64{64} << 20};

// The launcher's proxy: "Proxy" and "ProxyPort" of section "Http" (port 80 when a proxy is set
// without one).
platform::HttpOppsett launcherOppsett(const platform::IniFil& webIni, int tidsavbruddMs);

// Fetches files of the update folder one after another. avbryt(), called from a window event
// while a download waits, ends that download and refuses every later one.
class Henter {
 public:
  explicit Henter(const std::filesystem::path& programmappe);

  platform::HttpSvar hent(std::string_view fil, const Nedlastingsgrense& grense,
                          const std::function<void(qint64 mottatt, qint64 totalt)>& fremdrift = {});
  void avbryt();
  [[nodiscard]] bool avbrutt() const { return avbrutt_; }

 private:
  platform::IniFil webIni_;
  platform::Http* aktiv_ = nullptr;
  bool avbrutt_ = false;
};

struct Sjekkresultat {
  platform::HttpFeil feil = platform::HttpFeil::Ingen;  // the download (and storing) of the list
  bool uverifisert = false;  // the list came but its signature is missing or wrong: it was not used
  bool listeFinnes = false;  // a list (new or from an earlier check) was compared
  Oppdateringsflagg flagg;
};

// Fetches "Version.txt" and its signature; a list the key verifies replaces Inifiler/Version.txt
// whole, anything else leaves the earlier copy. Compares the copy with the program folder's
// files and Inifiler/Man_Verion.ini.
Sjekkresultat sjekkVersjoner(const std::filesystem::path& programmappe, const Offentlignokkel& nokkel);

// The status text while the updater archive arrives.
std::string fremdriftstekst(qint64 mottatt, qint64 totalt);

enum class Oppdateringsutfall {
  Startet,      // the updater was started
  Avbrutt,      // the player broke the download off
  Uverifisert,  // the archive's signature is missing or wrong
  Avvist,       // the archive was refused (see `arkiv`)
  IkkeStartet,  // the updater could not be started
};

struct Oppdateringsresultat {
  Oppdateringsutfall utfall = Oppdateringsutfall::IkkeStartet;
  // The archive's download; Ingen also when nothing was fetched. When it fails the old updater
  // is started.
  platform::HttpFeil nedlasting = platform::HttpFeil::Ingen;
  Arkivfeil arkiv = Arkivfeil::Ingen;
  std::string detalj;  // why, for diagnostics
};

// "Uppdatera": with program flag 256 the updater archive and its signature are fetched, and a
// verified archive is installed into the program folder whole (Utpakking.h); then the updater in
// the program folder is started with the flags, when it is a regular file of the folder itself.
// An archive that is unverified or refused, or a download broken off, changes no file and starts
// nothing.
Oppdateringsresultat oppdater(const Oppdateringsflagg& flagg, const std::filesystem::path& programmappe,
                              Prosessstarter& starter, const Offentlignokkel& nokkel, Henter& henter,
                              const std::function<void(qint64 mottatt, qint64 totalt)>& fremdrift = {});

// The message the player gets for the outcome; empty when there is none (started, broken off).
std::string_view melding(const Oppdateringsresultat& resultat);

}  // namespace launcher
