#include "Oppdatering.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "launcher/Filnavn.h"
#include "launcher/Tekster.h"
#include "platform/AtomiskFil.h"
#include "platform/Webstier.h"

namespace launcher {
namespace fs = std::filesystem;
namespace {

// The signature of a file of the update folder lies beside it under this ending.
constexpr std::string_view kSignaturending = ".sig";

QString tilQ(const std::string& s) { return QString::fromStdString(s); }

std::string_view som(const QByteArray& data) { return {data.constData(), static_cast<std::size_t>(data.size())}; }

// The signature of a file that has just arrived, fetched from beside it and checked.
bool verifiser(Henter& henter, std::string_view fil, const QByteArray& data, const Offentlignokkel& nokkel) {
  const auto signatur = henter.hent(std::string(fil) + std::string(kSignaturending), kSignaturGrense);
  return signatur.ok() && signaturGyldig(som(data), som(signatur.data), nokkel);
}

// The new list replaces the old one whole or not at all.
bool lagreHelt(const fs::path& fil, const QByteArray& data) {
  std::error_code feil;
  fs::create_directories(fil.parent_path(), feil);
  return !platform::skrivAtomisk(fil, som(data));
}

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

Oppdateringsresultat utfall(Oppdateringsutfall u, platform::HttpFeil nedlasting = platform::HttpFeil::Ingen) {
  Oppdateringsresultat r;
  r.utfall = u;
  r.nedlasting = nedlasting;
  return r;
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

Henter::Henter(const fs::path& programmappe) : webIni_(programmappe / filnavn::kWebIni) {}

platform::HttpSvar Henter::hent(std::string_view fil, const Nedlastingsgrense& grense,
                                const std::function<void(qint64, qint64)>& fremdrift) {
  if (avbrutt_) return {platform::HttpFeil::Avbrutt, 0, {}, {}};
  platform::HttpOppsett oppsett = launcherOppsett(webIni_, grense.tidsavbruddMs);
  oppsett.fristMs = grense.fristMs;
  oppsett.maksBytes = grense.maksBytes;
  platform::Http http(oppsett);
  http.fremdrift = fremdrift;
  const std::string grunn = platform::oppdateringsadresse(webIni_);
  aktiv_ = &http;
  auto svar = http.hent(grunn.empty() ? QString() : tilQ(grunn + std::string(fil)));
  aktiv_ = nullptr;
  return svar;
}

void Henter::avbryt() {
  avbrutt_ = true;
  if (aktiv_ != nullptr) aktiv_->avbryt();
}

Sjekkresultat sjekkVersjoner(const fs::path& programmappe, const Offentlignokkel& nokkel) {
  const fs::path liste = programmappe / filnavn::kVersjonsliste;
  Henter henter(programmappe);
  Sjekkresultat r;
  const auto svar = henter.hent(platform::webstier::kVersjonsliste, kVersjonslisteGrense);
  r.feil = svar.feil;
  if (svar.ok()) {
    if (!verifiser(henter, platform::webstier::kVersjonsliste, svar.data, nokkel))
      r.uverifisert = true;
    else if (!lagreHelt(liste, svar.data))
      r.feil = platform::HttpFeil::Fil;
  }
  std::error_code feil;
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
                              const Offentlignokkel& nokkel, Henter& henter,
                              const std::function<void(qint64, qint64)>& fremdrift) {
  using enum Oppdateringsutfall;
  platform::HttpFeil nedlasting = platform::HttpFeil::Ingen;
  if (flagg.program & 256) {
    const auto arkiv = henter.hent(platform::webstier::kOppdateringsarkiv, kArkivGrense, fremdrift);
    nedlasting = arkiv.feil;
    if (henter.avbrutt()) return utfall(Avbrutt, nedlasting);
    if (arkiv.feil == platform::HttpFeil::ForStor) {
      auto r = utfall(Avvist, nedlasting);
      r.arkiv = Arkivfeil::ForStor;
      r.detalj = "arkivet är större än " + std::to_string(kArkivGrense.maksBytes) + " byte";
      return r;
    }
    // An archive that could not be fetched leaves the old updater, which is started as it is.
    if (arkiv.ok()) {
      const bool gyldig = verifiser(henter, platform::webstier::kOppdateringsarkiv, arkiv.data, nokkel);
      if (henter.avbrutt()) return utfall(Avbrutt, nedlasting);
      if (!gyldig) return utfall(Uverifisert, nedlasting);
      const Utpakking utpakking = pakkUt(som(arkiv.data), programmappe);
      if (!utpakking.ok()) {
        auto r = utfall(Avvist, nedlasting);
        r.arkiv = utpakking.feil;
        r.detalj = utpakking.detalj;
        return r;
      }
    }
  }
  const fs::path updavex = programmappe / filnavn::kUpdavex;
  const bool startet = kanStartes(updavex, programmappe) && starter.start(updavex, parametre(flagg), programmappe);
  return utfall(startet ? Startet : IkkeStartet, nedlasting);
}

std::string_view melding(const Oppdateringsresultat& resultat) {
  switch (resultat.utfall) {
    case Oppdateringsutfall::Startet:
    case Oppdateringsutfall::Avbrutt: return {};
    case Oppdateringsutfall::Uverifisert: return tekster::kOppdateringUverifisert;
    case Oppdateringsutfall::IkkeStartet: return tekster::kUpdavexStartetIkke;
    case Oppdateringsutfall::Avvist: break;
  }
  switch (resultat.arkiv) {
    case Arkivfeil::ForStor: return tekster::kOppdateringForStor;
    case Arkivfeil::Ulovlig: return tekster::kOppdateringUlovlig;
    case Arkivfeil::Skrivefeil: return tekster::kOppdateringSkrivefeil;
    case Arkivfeil::Skadet:
    case Arkivfeil::Ingen: break;
  }
  return tekster::kOppdateringSkadet;
}

}  // namespace launcher
