#pragma once
// The update check and the update itself: the version list is fetched from the update folder on
// the maker's server and compared with the local files; "Uppdatera" refreshes the updater from
// its archive when it is outdated and starts it with the update flags.
#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <string>

#include "launcher/Prosessstarter.h"
#include "launcher/Utpakking.h"
#include "launcher/Versjoner.h"
#include "platform/IniFil.h"
#include "platform/qt/Http.h"

namespace launcher {

inline constexpr int kVersjonslisteTidsavbruddMs = 15000;
inline constexpr int kArkivTidsavbruddMs = 30000;

// The launcher's proxy: "Proxy" and "ProxyPort" of section "Http" (port 80 when a proxy is set
// without one).
platform::HttpOppsett launcherOppsett(const platform::IniFil& webIni, int tidsavbruddMs);

struct Sjekkresultat {
  platform::HttpFeil feil = platform::HttpFeil::Ingen;  // the download of the list
  bool listeFinnes = false;                            // a list (new or from an earlier check) was compared
  Oppdateringsflagg flagg;
};

// Fetches "Version.txt" into Inifiler/Version.txt (an earlier copy is kept when that fails) and
// compares it with the program folder's files and Inifiler/Man_Verion.ini.
Sjekkresultat sjekkVersjoner(const std::filesystem::path& programmappe);

// The status text while the updater archive arrives.
std::string fremdriftstekst(qint64 mottatt, qint64 totalt);

struct Oppdateringsresultat {
  platform::HttpFeil nedlasting = platform::HttpFeil::Ingen;  // Ingen also when nothing was fetched
  Utpakking utpakking;
  bool startet = false;  // the updater was started
};

// "Uppdatera": with program flag 256 the updater archive is fetched into div/Updavex.Zip,
// extracted into the program folder and deleted (failures there are passed over, the old updater
// is used); then the updater in the program folder is started with the flags. It is started only
// when it is a regular file inside the program folder.
Oppdateringsresultat oppdater(const Oppdateringsflagg& flagg, const std::filesystem::path& programmappe,
                              Prosessstarter& starter,
                              const std::function<void(qint64 mottatt, qint64 totalt)>& fremdrift = {});

}  // namespace launcher
