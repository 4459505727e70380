// The base-row page and panel, the guarantee choice and the information window as the record
// holds them, and the layout of the three levels.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "Hovedvindu.h"
#include "Infolinje.h"
#include "Modul.h"
#include "Nivaavelger.h"
#include "Nummerknapp.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "engine/Info.h"
#include "engine/Modell.h"
#include "module/dialoger/Infovindu.h"
#include "module/grensesnitt/Stil.h"
#include "module/modeller/Tabellmodell.h"
#include "tjeneste/Systemmodell.h"

namespace kovanta {

void Hovedvindu::modellEndret(const tjeneste::Endring& e) {
  // The game, round, name and level change from the window's own commands, which show them.
  if (e.del == tjeneste::Del::Opplysninger) return;
  if (e.del == tjeneste::Del::Resultat) return visUberegnet();
  visRecord();
  if (e.redigert) visUberegnet();
  info();
}

void Hovedvindu::visRecord() {
  const engine::SystemRec& s = sys();
  for (int k = 0; k < 8; ++k) {
    const int nummer = forsteUtgang_ + k;
    utgangskolonner_[k]->tegnmodell()->settUtgang(nummer);
    nummer_[k]->settNummer(nummer);
    nummer_[k]->settTillegg(s.Utgang[nummer - 1].TilleggAktiv == 1);
  }
  for (Utgangstabellmodell* t : sidetabeller_) t->settUtgang(forsteUtgang_);
  const auto valg = s.GarantiValg != 0 ? std::optional<int>(s.GarantiValg) : engine::valgForGaranti(s.Garanti);
  garantiliste_->setCurrentIndex(valg && *valg >= 0 && *valg <= 4 ? *valg : 0);
  optimerGaranti_->setChecked(s.OptimerGaranti == 1);
  if (panelUtgang_ != 0) fyllPanel();
}

void Hovedvindu::samle() { modell().samle(garantiliste_->currentIndex()); }

void Hovedvindu::visUberegnet() {
  QFont f = sidefelt_->ValPris()->font();
  f.setBold(false);
  sidefelt_->ValPris()->setFont(f);
  nullstillInfolinje();
  buttons();
}

void Hovedvindu::nullstillInfolinje() {
  infolinje_->setText(QStringLiteral("Antal rader: %1  >  Systemrader: 0  >  Kuponger: 0  >  Reduktion: 0%  >>  "
                                     "Vinstgaranti: 0%")
                          .arg(sys().AntallRekker));
}

void Hovedvindu::buttons() { sidefelt_->visBilde(sys().Systemrekker != 0); }

void Hovedvindu::fyllPanel() {
  panelTittel_->setText(QStringLiteral("Reduktion utgångsrad %1").arg(panelUtgang_));
  panelTegn_->tegnmodell()->settUtgang(panelUtgang_);
  for (Utgangstabellmodell* t : paneltabeller_) t->settUtgang(panelUtgang_);
}

void Hovedvindu::info() {
  const auto rader = engine::infoRader(sys());
  QStringList tekster, verdier;
  for (const auto& r : rader) {
    tekster << QString::fromUtf8(r.tekst);
    verdier << QString::fromStdString(engine::infoVerdi(r.verdi));
  }
  infoForm_->fyll(tekster, verdier);
}

void Hovedvindu::VisNivaa() {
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
