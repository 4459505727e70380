#include "Oppdatering.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "launcher/Filnavn.h"
#include "platform/Webstier.h"

namespace launcher {
namespace fs = std::filesystem;
namespace {

QString tilQ(const std::string& s) { return QString::fromStdString(s); }

// The updater may be run only when it is a regular, executable file of the program folder
// itself, not a link to somewhere else.
bool kanStartes(const fs::path& program, const fs::path& programmappe) {
  std::error_code feil;
  if (!fs::is_regular_file(fs::symlink_status(program, feil))) return false;
  const fs::path rot = fs::canonical(programmappe, feil);
  if (feil) return false;
  const fs::path ekte = fs::canonical(program, feil);
  if (feil || ekte == rot || !liggerInnenfor(rot, ekte)) return false;
  return ::access(ekte.c_str(), X_OK) == 0;
}

}  // namespace

platform::HttpOppsett launcherOppsett(const platform::IniFil& webIni, int tidsavbruddMs) {
  platform::HttpOppsett oppsett;
  oppsett.tidsavbruddMs = tidsavbruddMs;
  oppsett.proxyVert = tilQ(webIni.lesTekst("Http", "Proxy", "")).trimmed();
  if (!oppsett.proxyVert.isEmpty())
    oppsett.proxyPort = static_cast<quint16>(std::clamp(webIni.lesHeltall("Http", "ProxyPort", 80), 0, 65535));
  return oppsett;
}

Sjekkresultat sjekkVersjoner(const fs::path& programmappe) {
  const platform::IniFil webIni(programmappe / filnavn::kWebIni);
  const fs::path liste = programmappe / filnavn::kVersjonsliste;
  std::error_code feil;
  fs::create_directories(liste.parent_path(), feil);

  Sjekkresultat r;
  const std::string grunn = platform::oppdateringsadresse(webIni);
  platform::Http http(launcherOppsett(webIni, kVersjonslisteTidsavbruddMs));
  const auto svar = http.hentTilFil(grunn.empty() ? QString() : tilQ(grunn + std::string(platform::webstier::kVersjonsliste)),
                                    QString::fromStdString(liste.string()));
  r.feil = svar.feil;
  r.listeFinnes = fs::is_regular_file(liste, feil);
  if (r.listeFinnes)
    r.flagg = sammenlign(platform::IniFil(liste), platform::IniFil(programmappe / filnavn::kManualversjoner),
                         programmappe);
  return r;
}

std::string fremdriftstekst(qint64 mottatt, qint64 totalt) {
  if (totalt <= 0) return std::to_string(mottatt) + " tecken överfört";
  // Nearest whole percent, halves to the even neighbour.
  const qint64 teller = mottatt * 100;
  qint64 prosent = teller / totalt;
  const qint64 rest = teller % totalt;
  if (2 * rest > totalt || (2 * rest == totalt && prosent % 2 == 1)) ++prosent;
  return std::to_string(mottatt) + " tecken av " + std::to_string(totalt) + " överfört (" + std::to_string(prosent) +
         "%)";
}

Oppdateringsresultat oppdater(const Oppdateringsflagg& flagg, const fs::path& programmappe, Prosessstarter& starter,
                              const std::function<void(qint64, qint64)>& fremdrift) {
  Oppdateringsresultat r;
  std::error_code feil;
  if (flagg.program & 256) {
    const platform::IniFil webIni(programmappe / filnavn::kWebIni);
    const fs::path arkiv = programmappe / filnavn::kUpdavexArkiv;
    fs::create_directories(arkiv.parent_path(), feil);
    const std::string grunn = platform::oppdateringsadresse(webIni);
    platform::Http http(launcherOppsett(webIni, kArkivTidsavbruddMs));
    http.fremdrift = fremdrift;
    const auto svar =
        http.hentTilFil(grunn.empty() ? QString() : tilQ(grunn + std::string(platform::webstier::kOppdateringsarkiv)),
                        QString::fromStdString(arkiv.string()));
    r.nedlasting = svar.feil;
    if (svar.ok()) r.utpakking = pakkUt(arkiv, programmappe);
    fs::remove(arkiv, feil);
  }
  const fs::path updavex = programmappe / filnavn::kUpdavex;
  if (kanStartes(updavex, programmappe)) r.startet = starter.start(updavex, parametre(flagg), programmappe);
  return r;
}

}  // namespace launcher
