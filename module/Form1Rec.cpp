// Showing the record in the tables, the highlighting of narrowed limits, the
// information window and the layout of the three levels.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "Form1.h"
#include "InfoForm.h"
#include "Infolinje.h"
#include "Modul.h"
#include "Nivaavelger.h"
#include "Nummerknapp.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "engine/Betingelser.h"
#include "engine/Info.h"
#include "engine/Modell.h"
#include "module/grensesnitt/Stil.h"
#include "tjeneste/Systemmodell.h"

namespace kovanta {
namespace {

void fyllBetingelser(Tabell* t, engine::Gruppe g, const engine::SystemRec& sys) {
  const auto rader = engine::gruppe(g);
  for (int r = 0; r < rader.antall; ++r) {
    const engine::Reduksjon& red = engine::red(sys, rader[r]);
    t->settTall(r, 1, red.Min);
    t->settTall(r, 2, red.Max);
    t->settTekst(r, 3, QString::fromStdString(kategoriTekst(red.Kat)));
  }
}

// Paints a Min cell (row or column) and its Max cell by the full range 0..topp.
void merkGrenser(Tabell* t, int minRad, int minKol, int maxRad, int maxKol, int topp, const QColor& grunn) {
  t->merk(minRad, minKol, t->tall(minRad, minKol, 0) > 0, grunn);
  t->merk(maxRad, maxKol, t->tall(maxRad, maxKol, topp) < topp, grunn);
}

}  // namespace

void TForm1::modellEndret(const tjeneste::Endring& e) {
  visRecord();
  if (e.redigert) endring();
  info();
}

void TForm1::visRecord() {
  const engine::SystemRec& s = sys();
  minMaxRad_->settTall(0, 1, s.PoengMin);
  minMaxRad_->settTall(1, 1, s.PoengMax);
  for (int k = 0; k < 8; ++k) {
    const int nummer = forsteUtgang_ + k;
    const engine::UtgangRec& u = s.Utgang[nummer - 1];
    utgangskolonner_[k]->tegnmodell()->settUtgang(nummer);
    minMaxRad_->settTall(0, k + 2, u.MinRatt);
    minMaxRad_->settTall(1, k + 2, u.MaxRatt);
    kategoriRad_->settTekst(0, k + 1, QString::fromStdString(kategoriTekst(u.Kat)));
    nummer_[k]->settNummer(nummer);
    nummer_[k]->settTillegg(u.TilleggAktiv == 1);
  }
  fyllBetingelser(tegnbetingelser1_, engine::Gruppe::TegnRed1, s);
  fyllBetingelser(poengbetingelser1_, engine::Gruppe::PoengRed1, s);
  fyllBetingelser(tegnbetingelser2_, engine::Gruppe::TegnRed2, s);
  fyllBetingelser(poengbetingelser2_, engine::Gruppe::PoengRed2, s);
  for (int k = 0; k < engine::kKategorier; ++k) {
    kategoritabell_->settTall(k, 1, s.Kategori[k].Min);
    kategoritabell_->settTall(k, 2, s.Kategori[k].Max);
    kategoritabell_->settTall(k, 3, s.Kategori[k].Antall);
  }
  const auto valg = s.GarantiValg != 0 ? std::optional<int>(s.GarantiValg) : engine::valgForGaranti(s.Garanti);
  garantiliste_->setCurrentIndex(valg && *valg >= 0 && *valg <= 4 ? *valg : 0);
  optimerGaranti_->setChecked(s.OptimerGaranti == 1);
  if (panelUtgang_ != 0) fyllPanel();
  sjekkreduksjon();
}

void TForm1::samle() { modell().samle(garantiliste_->currentIndex()); }

void TForm1::endring() {
  sys().Systemrekker = 0;
  QFont f = sidefelt_->ValPris()->font();
  f.setBold(false);
  sidefelt_->ValPris()->setFont(f);
  nullstillInfolinje();
  buttons();
}

void TForm1::nullstillInfolinje() {
  infolinje_->setText(QStringLiteral("Antal rader: %1  >  Systemrader: 0  >  Kuponger: 0  >  Reduktion: 0%  >>  "
                                     "Vinstgaranti: 0%")
                          .arg(sys().AntallRekker));
}

void TForm1::buttons() { sidefelt_->visBilde(sys().Systemrekker != 0); }

void TForm1::sjekkreduksjon() {
  const auto grupper = {std::pair{tegnbetingelser1_, engine::Gruppe::TegnRed1},
                        std::pair{poengbetingelser1_, engine::Gruppe::PoengRed1},
                        std::pair{tegnbetingelser2_, engine::Gruppe::TegnRed2},
                        std::pair{poengbetingelser2_, engine::Gruppe::PoengRed2}};
  for (const auto& [t, g] : grupper) {
    const bool poeng = g == engine::Gruppe::PoengRed1 || g == engine::Gruppe::PoengRed2;
    const auto rader = engine::gruppe(g);
    for (int r = 0; r < rader.antall; ++r)
      merkGrenser(t, r, 1, r, 2, rader[r].topp, poeng ? stil::poenggrunn() : stil::tegngrunn());
  }
  for (int k = 0; k < engine::kKategorier; ++k)
    merkGrenser(kategoritabell_, k, 1, k, 2, kKategoriGrenseTopp, stil::tegngrunn());
  merkGrenser(minMaxRad_, 0, 1, 1, 1, kPoengsumTopp, stil::poenggrunn());
  for (int k = 2; k < 10; ++k) merkGrenser(minMaxRad_, 0, k, 1, k, kRattTopp, stil::tegngrunn());
}

void TForm1::SjekkFargeTillegg() {
  merkGrenser(panelMinMax_, 0, 1, 1, 1, kRattTopp, stil::tegngrunn());
  for (int r = 0; r < kPanelRader; ++r) {
    const bool sum = r == 10;
    merkGrenser(panelTillegg_, r, 1, r, 2, sum ? kPoengsumTopp : kRattTopp,
                sum ? stil::poenggrunn() : stil::tegngrunn());
  }
}

void TForm1::fyllPanel() {
  const engine::UtgangRec& u = sys().Utgang[panelUtgang_ - 1];
  panelTittel_->setText(QStringLiteral("Reduktion utgångsrad %1").arg(panelUtgang_));
  panelTegn_->tegnmodell()->settUtgang(panelUtgang_);
  panelMinMax_->settTall(0, 1, u.MinRatt);
  panelMinMax_->settTall(1, 1, u.MaxRatt);
  panelKategori_->settTekst(0, 1, QString::fromStdString(kategoriTekst(u.Kat)));
  for (int r = 0; r < kPanelRader; ++r) {
    panelTillegg_->settTall(r, 1, u.Tillegg[kPanelTillegg[r]].Min);
    panelTillegg_->settTall(r, 2, u.Tillegg[kPanelTillegg[r]].Max);
  }
  SjekkFargeTillegg();
}

void TForm1::info() {
  const auto rader = engine::infoRader(sys());
  QStringList tekster, verdier;
  for (const auto& r : rader) {
    tekster << QString::fromUtf8(r.tekst);
    verdier << QString::fromStdString(engine::infoVerdi(r.verdi));
  }
  infoForm_->fyll(tekster, verdier);
}

void TForm1::VisNivaa() {
  const Nivaa n = nivaa();
  const bool medel = n == Nivaa::Medel;
  const bool avansert = n == Nivaa::Avancerad;
  if (!avansert && panelUtgang_ != 0) lukkPanel();
  // MEDEL shows base rows 1 to 5.
  if (medel && forsteUtgang_ != 1) {
    forsteUtgang_ = 1;
    visRecord();
  }
  nivaavelger_->settNivaa(n);
  const bool panel = panelUtgang_ != 0;
  infoKnapp_->setVisible(medel || avansert);
  poengramme_->setVisible(avansert);
  for (int k = 0; k < 8; ++k) {
    const int x = (avansert ? stil::kUtgangX : stil::kPoengX) + k * stil::kTegnBredde;
    utgangskolonner_[k]->move(x, stil::kGridY);
    utgangskolonner_[k]->setVisible((avansert && !panel) || (medel && k < 5));
    nummer_[k]->setVisible(avansert && !panel);
    if (k < 5) {
      utgOverskrift_[k]->setGeometry(x, 24, stil::kTegnBredde, 13);
      utgOverskrift_[k]->setVisible(medel);
    }
  }
  bladTilbakeKnapp_->setVisible(avansert && !panel);
  bladFramKnapp_->setVisible(avansert && !panel);
  minMaxRad_->setVisible(medel || avansert);
  minMaxRad_->visKolonne(1, avansert);
  for (int k = 7; k < 10; ++k) minMaxRad_->visKolonne(k, avansert);
  kategoriRad_->setVisible(avansert);
  tegnbetingelser1_->setVisible(medel || avansert);
  tegnbetingelser1_->visKolonne(3, avansert);
  tegnbetingelser1_->move(avansert ? QPoint(106, 292) : QPoint(575, 38));
  poengbetingelser1_->move(258, 292);
  tegnbetingelser2_->move(410, 292);
  poengbetingelser2_->move(410, 414);
  kategoritabell_->move(562, 292);
  for (QWidget* w :
       std::initializer_list<QWidget*>{poengbetingelser1_, tegnbetingelser2_, poengbetingelser2_, kategoritabell_})
    w->setVisible(avansert);
}

}  // namespace kovanta
