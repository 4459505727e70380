// Editing in the main window: sign grids, tables, the base-row pages and panel, the context menu
// with its resets, and copy and paste of a base row.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "Hovedvindu.h"
#include "Modul.h"
#include "Nummerknapp.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "engine/Modell.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "platform/qt/UiTjenester.h"
#include "tjeneste/Systemmodell.h"

namespace kovanta {

namespace komp = komponent::hovedvindu;

namespace {

std::vector<std::string> utgangsnumre() {
  std::vector<std::string> numre;
  for (int j = 1; j <= engine::kUtganger; ++j) numre.push_back(std::to_string(j));
  return numre;
}

}  // namespace

void Hovedvindu::bladFram() {
  if (forsteUtgang_ + 7 >= engine::kUtganger) return;
  forsteUtgang_ += 8;
  visRecord();
}

void Hovedvindu::bladTilbake() {
  if (forsteUtgang_ <= 1) return;
  forsteUtgang_ -= 8;
  visRecord();
}

void Hovedvindu::tilForsteSide() {
  lukkPanel();
  forsteUtgang_ = 1;
}

void Hovedvindu::apnePanel(int kolonne) {
  panelUtgang_ = forsteUtgang_ + kolonne;
  fyllPanel();
  utgangspanel_->show();
  utgangspanel_->raise();
  VisNivaa();
}

void Hovedvindu::lukkPanel() {
  if (panelUtgang_ == 0) return;
  modell().merkAktive();
  panelUtgang_ = 0;
  utgangspanel_->hide();
  VisNivaa();
  visRecord();
}

void Hovedvindu::contextMenuEvent(QContextMenuEvent* e) {
  // The reset of one base row is offered over that base row's column or the panel's sign and
  // conditions grids, and nowhere else.
  const QWidget* under = childAt(e->pos());
  const auto over = [under](const QWidget* grid) { return under && (under == grid || grid->isAncestorOf(under)); };
  valgtUtgang_ = 0;
  valgtBareTillegg_ = false;
  for (int k = 0; k < 8; ++k)
    if (over(utgangskolonner_[k])) valgtUtgang_ = forsteUtgang_ + k;
  if (over(panelTegn_) || over(panelTillegg_)) {
    valgtUtgang_ = panelUtgang_;
    valgtBareTillegg_ = over(panelTillegg_);
  }
  if (valgtUtgang_ != 0) {
    nullstillUtgangValg_->setText(valgtBareTillegg_
                                      ? QStringLiteral("Nollställ tillägg utgångsrad  %1").arg(valgtUtgang_)
                                      : QStringLiteral("Nollställ utgångsrad %1").arg(valgtUtgang_));
  }
  nullstillUtgangValg_->setVisible(valgtUtgang_ != 0);
  garantiliste_->setFocus();
  meny_->popup(e->globalPos());
  e->accept();
}

void Hovedvindu::byggMeny() {
  meny_ = new QMenu(this);
  meny_->setObjectName(komp::Kontekstmeny);
  struct Valg {
    const char* tekst;
    engine::Nullstilling del;
    const char* sporsmal;
  };
  static const Valg kValg[] = {
      {"Nollställ teckenramen", engine::Nullstilling::Tegn, "Vill du nollställa teckenramen?"},
      {"Nollställ poängramen", engine::Nullstilling::Poeng, "Vill du nollställa poängramen?"},
      {"Nollställ alla reduktioner under tecken 1", engine::Nullstilling::TegnRed1,
       "Vill du nollställa alla reduktioner under tecken 1?"},
      {"Nollställ alla reduktioner under poäng 1", engine::Nullstilling::PoengRed1,
       "Vill du nollställa alla reduktioner under poäng 1?"},
      {"Nollställ alla reduktioner under tecken 2", engine::Nullstilling::TegnRed2,
       "Vill du nollställa alla reduktioner under tecken 2?"},
      {"Nollställ alla reduktioner under poäng 2", engine::Nullstilling::PoengRed2,
       "Vill du nollställa alla reduktioner under poäng 2?"},
      {"Nollställ alla reduktioner under kategorier", engine::Nullstilling::Kategorier,
       "Vill du nollställa alla reduktioner under kategorier?"},
      {"Nollställ alla utgångsrader inkl. tillägg utg.rader", engine::Nullstilling::Utgangsrader,
       "Vill du nollställa alla utgångsrader inkl. tillägg?"},
  };
  for (const Valg& v : kValg)
    meny_->addAction(QString::fromUtf8(v.tekst), this, [this, &v] { nullstillDel(v.del, v.sporsmal); });
  nullstillUtgangValg_ = meny_->addAction(QStringLiteral("Nollställ utgångsrad"), this,
                                          &Hovedvindu::nullstillUtgangsrad);
  nullstillUtgangValg_->setVisible(false);
  meny_->addAction(QStringLiteral("Kopiera utgångsrad"), this, &Hovedvindu::kopierUtgang);
  meny_->addAction(QStringLiteral("Klistra in utgångsrad"), this, &Hovedvindu::limInnUtgang);
}

void Hovedvindu::nullstillDel(engine::Nullstilling del, const char* sporsmal) {
  platform::ui().bekreft(sporsmal, this, [this, del](bool ja) {
    if (ja) modell().nullstill(del);
  });
}

void Hovedvindu::nullstillUtgangsrad() {
  const int n = valgtUtgang_;
  const bool bareTillegg = valgtBareTillegg_;
  if (n == 0) return;
  platform::ui().bekreft("Vill du nollställa tillägg utgångsrad " + std::to_string(n) + "?", this,
                         [this, n, bareTillegg](bool ja) {
                           if (!ja) return;
                           lukkPanel();
                           modell().nullstillUtgang(n, bareTillegg);
                         });
}

void Hovedvindu::kopierUtgang() {
  platform::ui().velg("Kopiera utgångsrad", "Välj vilken utgångsrad som ska kopieras:", utgangsnumre(), 0, this,
                      [this](std::optional<int> valg) {
                        if (valg) modell().kopierUtgang(*valg + 1);
                      });
}

void Hovedvindu::limInnUtgang() {
  platform::ui().velg("Kopiera utgångsrad", "Välj var den kopierade raden ska klistras in:", utgangsnumre(), 0, this,
                      [this](std::optional<int> valg) {
                        if (valg) modell().limInnUtgang(*valg + 1);
                      });
}

}  // namespace kovanta
