#include "Oppdatering.h"

#include <unistd.h>

#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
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

// The signature of a file of the kind that has just arrived, fetched from beside it and checked;
// `ferdig` hears whether it holds.
void verifiser(Henter& henter, Filslag slag, std::string_view fil, const QByteArray& data,
               const Offentlignokkel& nokkel, std::function<void(bool)> ferdig) {
  henter.hent(std::string(fil) + std::string(kSignaturending), kSignaturGrense,
              [slag, data, &nokkel, ferdig = std::move(ferdig)](const platform::HttpSvar& signatur) {
                ferdig(signatur.ok() && signaturGyldig(slag, som(data), som(signatur.data), nokkel));
              });
}

// A new file replaces the old one whole or not at all.
bool lagreHelt(const fs::path& fil, const QByteArray& data) {
  std::error_code feil;
  fs::create_directories(fil.parent_path(), feil);
  return platform::skrivAtomisk(fil, som(data)).ok();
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

// A check under way: what it fetched so far and what it learnt.
struct Sjekk {
  Henter& henter;
  fs::path programmappe;
  const Offentlignokkel& nokkel;
  std::function<void(const Sjekkresultat&)> ferdig;
  Sjekkresultat r;
  QByteArray manifestdata;
  std::optional<Manifest> manifest;
};

// The stored list compared with the program folder, whatever the downloads gave.
void sammenlignLagret(Sjekk& s) {
  const fs::path liste = s.programmappe / filnavn::kVersjonsliste;
  std::error_code feil;
  s.r.listeFinnes = fs::is_regular_file(liste, feil);
  if (s.r.listeFinnes)
    s.r.flagg = sammenlign(platform::IniFil(liste), platform::IniFil(s.programmappe / filnavn::kManualversjoner),
                           s.programmappe);
  s.ferdig(s.r);
}

// The list the manifest names, fetched and checked; when it passes, the list and then the
// manifest replace the stored ones.
void hentListe(const std::shared_ptr<Sjekk>& s) {
  namespace stier = platform::webstier;
  s->henter.hent(stier::kVersjonsliste, kVersjonslisteGrense, [s](const platform::HttpSvar& liste) {
    if (!liste.ok()) {
      s->r.feil = liste.feil;
      return sammenlignLagret(*s);
    }
    if (sha256(som(liste.data)) != s->manifest->versjonsliste) {
      s->r.avvist = Listeavvisning::Uverifisert;
      return sammenlignLagret(*s);
    }
    verifiser(s->henter, Filslag::Versjonsliste, stier::kVersjonsliste, liste.data, s->nokkel,
              [s, data = liste.data](bool gyldig) {
                if (!gyldig)
                  s->r.avvist = Listeavvisning::Uverifisert;
                else if (!lagreHelt(s->programmappe / filnavn::kVersjonsliste, data) ||
                         !lagreHelt(s->programmappe / filnavn::kManifest, s->manifestdata))
                  s->r.feil = platform::HttpFeil::Fil;
                sammenlignLagret(*s);
              });
  });
}

// The manifest, fetched and checked, then the list it names. `r` learns what went wrong.
void hentUtgivelse(const std::shared_ptr<Sjekk>& s) {
  namespace stier = platform::webstier;
  s->henter.hent(stier::kManifest, kManifestGrense, [s](const platform::HttpSvar& svar) {
    if (!svar.ok()) {
      s->r.feil = svar.feil;
      return sammenlignLagret(*s);
    }
    s->manifestdata = svar.data;
    verifiser(s->henter, Filslag::Manifest, stier::kManifest, svar.data, s->nokkel, [s](bool gyldig) {
      if (gyldig) s->manifest = tolkManifest(som(s->manifestdata));
      if (!s->manifest) {
        s->r.avvist = Listeavvisning::Uverifisert;
        return sammenlignLagret(*s);
      }
      const auto lagret = lagretManifest(s->programmappe);
      if (lagret && s->manifest->utgivelse < lagret->utgivelse) {
        s->r.avvist = Listeavvisning::Eldre;
        return sammenlignLagret(*s);
      }
      hentListe(s);
    });
  });
}

// An update under way.
struct Oppdatering {
  Oppdateringsflagg flagg;
  fs::path programmappe;
  Prosessstarter& starter;
  const Offentlignokkel& nokkel;
  Henter& henter;
  Manifest manifest;
  std::function<void(const Oppdateringsresultat&)> ferdig;
};

// The updater in the program folder started, when it is the one the manifest names.
Oppdateringsresultat startUpdavex(const Oppdatering& o) {
  using enum Oppdateringsutfall;
  const fs::path updavex = o.programmappe / filnavn::kUpdavex;
  if (!kanStartes(updavex, o.programmappe)) return utfall(IkkeStartet);
  // Checked the moment before the start: whatever else lies in the folder is never run.
  if (sha256AvFil(updavex) != o.manifest.updavex) return utfall(UkjentUpdavex);
  return utfall(o.starter.start(updavex, parametre(o.flagg), o.programmappe) ? Startet : IkkeStartet);
}

// The updater archive the manifest names, fetched, checked and installed; then the start.
void hentArkiv(const std::shared_ptr<Oppdatering>& o, Henter::Fremdrift fremdrift) {
  using enum Oppdateringsutfall;
  namespace stier = platform::webstier;
  o->henter.hent(
      stier::kOppdateringsarkiv, kArkivGrense,
      [o](const platform::HttpSvar& arkiv) {
        if (o->henter.avbrutt()) return o->ferdig(utfall(Avbrutt, arkiv.feil));
        if (arkiv.feil == platform::HttpFeil::ForStor) {
          auto r = utfall(Avvist, arkiv.feil);
          r.arkiv = Arkivfeil::ForStor;
          r.detalj = "arkivet är större än " + std::to_string(kArkivGrense.maksBytes) + " byte";
          return o->ferdig(r);
        }
        if (!arkiv.ok()) return o->ferdig(utfall(IkkeHentet, arkiv.feil));
        // An archive the maker once signed is still refused when it is not this release's.
        if (sha256(som(arkiv.data)) != o->manifest.arkiv) return o->ferdig(utfall(FeilUtgave));
        verifiser(o->henter, Filslag::Arkiv, stier::kOppdateringsarkiv, arkiv.data, o->nokkel,
                  [o, data = arkiv.data](bool gyldig) {
                    if (o->henter.avbrutt()) return o->ferdig(utfall(Avbrutt));
                    if (!gyldig) return o->ferdig(utfall(Uverifisert));
                    const Utpakking utpakking = pakkUt(som(data), o->programmappe);
                    if (utpakking.ok()) return o->ferdig(startUpdavex(*o));
                    auto r = utfall(Avvist);
                    r.arkiv = utpakking.feil;
                    r.detalj = utpakking.detalj;
                    o->ferdig(r);
                  });
      },
      std::move(fremdrift));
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

Henter::Henter(const fs::path& programmappe, QObject* forelder)
    : QObject(forelder), webIni_(programmappe / filnavn::kWebIni) {}

void Henter::hent(std::string_view fil, const Nedlastingsgrense& grense, Ferdig ferdig, Fremdrift fremdrift) {
  if (avbrutt_) {
    QTimer::singleShot(0, this, [ferdig = std::move(ferdig)] { ferdig({platform::HttpFeil::Avbrutt, 0, {}, {}}); });
    return;
  }
  platform::HttpOppsett oppsett = launcherOppsett(webIni_, grense.tidsavbruddMs);
  oppsett.fristMs = grense.fristMs;
  oppsett.maksBytes = grense.maksBytes;
  // The client before may be the one whose answer is being handled: it goes once that is done.
  if (aktiv_) aktiv_->deleteLater();
  aktiv_ = new platform::Http(oppsett, this);
  aktiv_->fremdrift = std::move(fremdrift);
  const std::string grunn = platform::oppdateringsadresse(webIni_);
  aktiv_->startHent(grunn.empty() ? QString() : tilQ(grunn + std::string(fil)), std::move(ferdig));
}

void Henter::avbryt() {
  avbrutt_ = true;
  if (aktiv_ != nullptr) aktiv_->avbryt();
}

std::optional<Manifest> lagretManifest(const fs::path& programmappe) {
  std::ifstream inn(programmappe / filnavn::kManifest, std::ios::binary);
  if (!inn) return std::nullopt;
  const std::string tekst((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
  return tolkManifest(tekst);
}

void sjekkVersjoner(Henter& henter, const fs::path& programmappe, const Offentlignokkel& nokkel,
                    std::function<void(const Sjekkresultat&)> ferdig) {
  hentUtgivelse(std::make_shared<Sjekk>(Sjekk{henter, programmappe, nokkel, std::move(ferdig), {}, {}, {}}));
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

void oppdater(const Oppdateringsflagg& flagg, const fs::path& programmappe, Prosessstarter& starter,
              const Offentlignokkel& nokkel, Henter& henter, std::function<void(const Oppdateringsresultat&)> ferdig,
              Henter::Fremdrift fremdrift) {
  const auto manifest = lagretManifest(programmappe);
  if (!manifest) return ferdig(utfall(Oppdateringsutfall::Uverifisert));
  const auto o = std::make_shared<Oppdatering>(
      Oppdatering{flagg, programmappe, starter, nokkel, henter, *manifest, std::move(ferdig)});
  if (flagg.program & 256) return hentArkiv(o, std::move(fremdrift));
  o->ferdig(startUpdavex(*o));
}

std::string_view melding(const Oppdateringsresultat& resultat) {
  switch (resultat.utfall) {
    case Oppdateringsutfall::Startet:
    case Oppdateringsutfall::Avbrutt: return {};
    case Oppdateringsutfall::IkkeHentet: return tekster::kOppdateringIkkeHentet;
    case Oppdateringsutfall::Uverifisert: return tekster::kOppdateringUverifisert;
    case Oppdateringsutfall::FeilUtgave: return tekster::kOppdateringFeilUtgave;
    case Oppdateringsutfall::UkjentUpdavex: return tekster::kUpdavexUkjent;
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
