// The commands of the main window: the side bar, the levels, the game choice, the guarantee
// choice, the information window and the match rows.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "Aapne.h"
#include "Hovedgrensesnitt.h"
#include "Hovedvindu.h"
#include "Infolinje.h"
#include "Lagre.h"
#include "Meldingsflyt.h"
#include "Modul.h"
#include "Prisberegning.h"
#include "Tegngrid.h"
#include "engine/Modell.h"
#include "module/dialoger/Garantivindu.h"
#include "module/dialoger/Infovindu.h"
#include "module/grensesnitt/Stil.h"
#include "output/qt/Innlevering.h"
#include "output/qt/Utskrift.h"
#include "platform/Cp1252.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"
#include "stats/qt/TForm17.h"
#include "tjeneste/Prisberegning.h"
#include "tjeneste/Prisfigurer.h"

namespace kovanta {

void Hovedvindu::sidefeltKlikk(Kommando kommando) {
  switch (kommando) {
    case Kommando::Nullstill: nullstillHeleSystemet(); break;
    case Kommando::Manual: apneManual(); break;
    case Kommando::Avslutt: avslutt(); break;
    case Kommando::Spelinfo: apneSpelinfo(); break;
    case Kommando::BeregnPris: beregnPris(*this); break;
    case Kommando::Garanti: visGaranti(grensesnitt()); break;
    case Kommando::RedigerSystem: apneSystemliste(*this); break;
    case Kommando::Lagre: lagreSystem(*this); break;
    case Kommando::Oppdater: oppdaterKupong(); break;
    case Kommando::Innlevering: output::Innlevering(grensesnitt()); break;
    case Kommando::Premiekontroll: apnePremiekontroll(); break;
    case Kommando::Utskrift: output::SkrivUt(grensesnitt()); break;
    case Kommando::Statistikk: statistikk(grensesnitt()); break;
  }
}

tjeneste::Prisinndata Hovedvindu::prisinndata() const {
  tjeneste::Prisinndata inn;
  inn.garantiValg = garantivalg();
  inn.panel.utgang = panelUtgang_;
  for (int m = 1; m <= engine::kKamper; ++m)
    for (int s = 1; s <= 3; ++s)
      inn.panel.merket[m - 1][s - 1] = panelUtgang_ != 0 && modul().modell.merket(panelUtgang_, m, s);
  return inn;
}

void Hovedvindu::fokusGarantivalg() { garantiliste_->setFocus(); }

int Hovedvindu::garantivalg() const { return garantiliste_->currentIndex(); }

QString Hovedvindu::garantitekst() const { return garantiliste_->currentText(); }

QString Hovedvindu::infotekst() const { return infolinje_->text(); }

int Hovedvindu::spelvalg() const { return spelValg_->currentIndex(); }

Grensesnitt& Hovedvindu::grensesnitt() { return *grensesnitt_; }

void Hovedvindu::visPris(int vinstgaranti) {
  QLineEdit* pris = sidefelt_->ValPris();
  pris->setText(QString::number(sys().Systemrekker));
  QFont f = pris->font();
  f.setBold(true);
  pris->setFont(f);
  infolinje_->setText(QString::fromStdString(tjeneste::prisInfotekst(sys(), vinstgaranti)));
}

void Hovedvindu::nullstillHeleSystemet() {
  if (platform::ventetilstand().venter()) return;
  platform::ui().bekreft("Vill du nollställa systemet?", this, [this](bool ja) {
    if (!ja) return;
    lukkPanel();
    forsteUtgang_ = 1;
    modell().nullstill(engine::Nullstilling::Alt);
    // A new system is made for the coupon's round of the game chosen.
    if (const std::int32_t omgang = modul().kupong.info.Omgang[spelValg_->currentIndex() == 1 ? 1 : 0]; omgang != 0)
      modell().settOmgang(omgang);
    sidefelt_->ValPris()->setText(QStringLiteral("0"));
    garantiliste_->setCurrentIndex(0);
    // The new system has no name: neither the caption nor the line above the game choice keeps the
    // old one.
    settTittelVecka();
  });
}

void Hovedvindu::apneManual() {
  if (platform::ventetilstand().venter()) return;
  platform::ui().velg("Välj manual", "", {"Snabbguide", "Manual"}, 0, this, [this](std::optional<int> valg) {
    if (!valg) return;
    const auto fil = modul().programmappe / "Manualer" / (*valg == 0 ? "SnabbguideKovanta.pdf" : "Kovanta.pdf");
    if (!platform::ui().apneDokument(fil))
      platform::ui().obs(
          "Manualen kan inte öppnas, kontrollera att du har Acrobat Reader på din PC. Om inte, så kan du hämta "
          "programmet gratis på www.adobe.se",
          this, {});
  });
}

void Hovedvindu::avslutt() {
  if (platform::ventetilstand().venter()) return;
  platform::ui().bekreft("Vill du avsluta Kovanta?", this, [](bool ja) {
    if (ja) platform::loggFeil(platform::kovanta::StopKovanti.skriv(platform::kovantaIni(), 1));
  });
}

void Hovedvindu::apneSpelinfo() {
  const std::string adresse = platform::adresse(platform::webIni(), platform::webstier::kSpelinfo);
  if (!adresse.empty()) platform::ui().apneAdresse(adresse);
}

void Hovedvindu::nivaaValgt(Nivaa mal) {
  const Nivaa naa = nivaa();
  if (mal == naa) return;
  if (mal > naa) {
    lukkPanel();
    modell().settNivaa(static_cast<std::uint8_t>(mal));
    VisNivaa();
    return;
  }
  platform::ui().bekreft(tjeneste::lukkeSporsmal(mal), this, [this, naa, mal](bool ja) {
    if (!ja) return;
    lukkPanel();
    forsteUtgang_ = 1;
    modell().lukkNivaa(tjeneste::delerVedLukking(naa, mal), static_cast<std::uint8_t>(mal));
    VisNivaa();
  });
}

void Hovedvindu::settTittelVecka() { setWindowTitle(QStringLiteral("Kovanta   -  vecka %1").arg(engine::Ukenummer())); }

void Hovedvindu::spelValgt(int nytt) {
  if (nytt == spel_) return;
  const int forrige = spel_;
  platform::ui().sporsmal("Bekräfta ",
                          nytt == 0 ? "Vill du öppna senast sparade system för Stryktipset?"
                                    : "Vill du öppna senast sparade system för Europatipset?",
                          this, [this, forrige, nytt](bool apne) { byttSpel(forrige, nytt, apne); });
}

void Hovedvindu::byttSpel(int forrige, int nytt, bool apne) {
  if (!apne) {
    modell().settSpel(nytt);
    spel_ = nytt;
    oppdaterKamp(false);
    etterSpelbytte(nytt);
    return;
  }
  settTittelVecka();
  samle();
  modell().settSpel(forrige);
  etterFeil(skrivArbeidskopi(dag_), this, [this, nytt] {
    Modul& m = modul();
    dag_ = tjeneste::dagtypeForSpel(nytt);
    spel_ = nytt;
    modell().settSpel(nytt);
    oppdaterKamp(false);
    auto vist = [this, nytt] {
      spelstoppEtikett_->setText(QStringLiteral("Spelstopp: ") +
                                 QString::fromStdString(platform::fraCp1252(modul().kupong.info.Spelstopp[nytt].bytes())));
      etterSpelbytte(nytt);
    };
    const auto fil = tjeneste::arbeidskopi(m.modulmappe, dag_);
    std::error_code feil;
    if (!std::filesystem::exists(fil, feil)) return vist();
    lukkPanel();
    apneArbeidskopi(fil, [this, vist = std::move(vist)] {
      forsteUtgang_ = 1;
      modul().modell.lastet();
      VisNivaa();
      vist();
    });
  });
}

void Hovedvindu::etterSpelbytte(int nytt) {
  Modul& m = modul();
  poengramme_->viewport()->update();
  modell().glemResultat();
  sidefelt_->ValPris()->setText(QStringLiteral("0"));
  // Each game keeps the draw number the coupon update last read; until then the coupon's for that
  // game, and only without one the system's.
  std::int32_t& omgang = m.kupong.omgangFor(nytt + 1);
  if (omgang == 0) omgang = m.kupong.info.Omgang[nytt] != 0 ? m.kupong.info.Omgang[nytt] : sys().Omgang;
  modell().settOmgang(omgang);
}

void Hovedvindu::TypeRedChange() {
  garantiEtikett_->clear();
  modell().settGarantiValg(garantiliste_->currentIndex());
}

// Another reduction gives other rows: the result is stale.
void Hovedvindu::OptimerGarantiClick() { modell().settOptimerGaranti(optimerGaranti_->isChecked()); }

void Hovedvindu::visInfo() {
  info();
  infoForm_->show();
  infoForm_->raise();
}

bool Hovedvindu::eventFilter(QObject* objekt, QEvent* e) {
  // The labels of a match turn red and bold while the mouse button is held on one of them.
  for (std::size_t m = 0; m < kamper_.size(); ++m) {
    const auto& kamp = kamper_[m];
    if (std::find(kamp.begin(), kamp.end(), objekt) == kamp.end()) continue;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
      fargKamp(static_cast<int>(m) + 1, e->type() == QEvent::MouseButtonPress);
    break;
  }
  if (kampradHendelse(objekt, e)) return true;
  return QWidget::eventFilter(objekt, e);
}

}  // namespace kovanta
