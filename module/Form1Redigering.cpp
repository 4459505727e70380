// Editing in the main window: sign grids, tables, the base-row pages and panel, the context menu
// with its resets, and copy and paste of a base row.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "Form1.h"
#include "Modul.h"
#include "Nummerknapp.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "engine/Modell.h"
#include "platform/qt/UiTjenester.h"

namespace kovanta {
namespace {

// The additions of one base row back to their full ranges; signs and hit limits stay.
void nullstillTillegg(engine::UtgangRec& u) {
  const engine::UtgangRec kopi = u;
  engine::nullstillUtgang(u);
  std::copy(&kopi.Tegn[0][0], &kopi.Tegn[0][0] + sizeof kopi.Tegn, &u.Tegn[0][0]);
  u.MinRatt = kopi.MinRatt;
  u.MaxRatt = kopi.MaxRatt;
}

// The fields that copy and paste carry: signs, limits, category, reserved bytes 44..47, the
// additions and their flag.
void kopierFelt(const engine::UtgangRec& fra, engine::UtgangRec& til) {
  std::copy(&fra.Tegn[0][0], &fra.Tegn[0][0] + sizeof fra.Tegn, &til.Tegn[0][0]);
  til.MaxRatt = fra.MaxRatt;
  til.MinRatt = fra.MinRatt;
  til.Kat = fra.Kat;
  for (int i = 2; i < 6; ++i) til.reservert42[i] = fra.reservert42[i];
  std::copy(std::begin(fra.Tillegg), std::end(fra.Tillegg), std::begin(til.Tillegg));
  til.TilleggAktiv = fra.TilleggAktiv;
}

std::vector<std::string> utgangsnumre() {
  std::vector<std::string> numre;
  for (int j = 1; j <= engine::kUtganger; ++j) numre.push_back(std::to_string(j));
  return numre;
}

}  // namespace

void TForm1::tegnEndret(Tegngrid* grid) {
  if (grid == panelTegn_) {
    // The panel's marks show in its base row's column too, so every copy into the record sees them.
    const int k = panelUtgang_ - forsteUtgang_;
    for (int m = 1; m <= engine::kKamper; ++m)
      for (int s = 1; s <= 3; ++s) utgangskolonner_[k]->settMerke(m, s, panelTegn_->merket(m, s));
  }
  info();
  engine::totpris(sys());
  endring();
  if (grid != tegnramme_ && grid != poengramme_) {
    engine::TellUtgang(modul().motor);
    SjekkFargeTillegg();
  }
}

bool TForm1::avvis(Tabell* tabell, int rad, int kol, const QString& gammel, bool kategori) {
  const std::string ny = tabell->tekst(rad, kol).toStdString();
  const auto verdi = kategori ? tolkKategori(ny) : tolkHeltall(ny);
  if (verdi && *verdi >= 0 && *verdi <= 255) {
    if (kategori) tabell->settTekst(rad, kol, QString::fromStdString(kategoriTekst(*verdi)));
    return false;
  }
  tabell->settTekst(rad, kol, gammel);
  tabell->viewport()->update();
  return true;
}

void TForm1::tabellEndret(Tabell* tabell, int rad, int kol, const QString& gammel) {
  const bool kategori = tabell != kategoritabell_ && kol == 3;
  if (avvis(tabell, rad, kol, gammel, kategori)) return;
  if (!kategori) {
    const Grenser g = kobleMinMax({tabell->tall(rad, 1, 0), tabell->tall(rad, 2, 0)}, kol == 1);
    tabell->settTall(rad, 1, g.min);
    tabell->settTall(rad, 2, g.max);
  }
  OppdaterRec();
  endring();
}

void TForm1::minMaxEndret(int rad, int kol, const QString& gammel) {
  if (avvis(minMaxRad_, rad, kol, gammel, false)) return;
  const Grenser g = kobleMinMax({minMaxRad_->tall(0, kol, 0), minMaxRad_->tall(1, kol, 0)}, rad == 0);
  minMaxRad_->settTall(0, kol, g.min);
  minMaxRad_->settTall(1, kol, g.max);
  if (kol >= 2 && forsteUtgang_ + kol - 2 == panelUtgang_) {
    panelMinMax_->settTall(0, 1, g.min);
    panelMinMax_->settTall(1, 1, g.max);
    SjekkFargeTillegg();
  }
  OppdaterRec();
  endring();
  engine::TellUtgang(modul().motor);
}

void TForm1::kategoriradEndret(int kol, const QString& gammel) {
  if (avvis(kategoriRad_, 0, kol, gammel, true)) return;
  if (forsteUtgang_ + kol - 1 == panelUtgang_) panelKategori_->settTekst(0, 1, kategoriRad_->tekst(0, kol));
  OppdaterRec();
  endring();
  engine::TellUtgang(modul().motor);
}

void TForm1::panelEndret(Tabell* tabell, int rad, int kol, const QString& gammel) {
  if (avvis(tabell, rad, kol, gammel, tabell == panelKategori_)) return;
  engine::UtgangRec& u = utgang(panelUtgang_);
  const int k = panelUtgang_ - forsteUtgang_;
  if (tabell == panelKategori_) {
    u.Kat = static_cast<std::uint8_t>(tabell->tall(0, 1, 0));
    kategoriRad_->settTekst(0, k + 1, tabell->tekst(0, 1));
  } else if (tabell == panelMinMax_) {
    const Grenser g = kobleMinMax({tabell->tall(0, 1, 0), tabell->tall(1, 1, 0)}, rad == 0);
    tabell->settTall(0, 1, g.min);
    tabell->settTall(1, 1, g.max);
    u.MinRatt = static_cast<std::uint8_t>(g.min);
    u.MaxRatt = static_cast<std::uint8_t>(g.max);
    minMaxRad_->settTall(0, k + 2, g.min);
    minMaxRad_->settTall(1, k + 2, g.max);
  } else {
    const Grenser g = kobleMinMax({tabell->tall(rad, 1, 0), tabell->tall(rad, 2, 0)}, kol == 1);
    tabell->settTall(rad, 1, g.min);
    tabell->settTall(rad, 2, g.max);
    u.Tillegg[kPanelTillegg[rad]].Min = static_cast<std::uint8_t>(g.min);
    u.Tillegg[kPanelTillegg[rad]].Max = static_cast<std::uint8_t>(g.max);
  }
  engine::TellUtgang(modul().motor);  // recomputes TilleggAktiv too
  engine::OppdaterKategorier(sys());
  endring();
  SjekkFargeTillegg();
  sjekkreduksjon();
}

void TForm1::bladFram() {
  if (forsteUtgang_ + 7 >= engine::kUtganger) return;
  OppdaterRec();
  forsteUtgang_ += 8;
  HentRec();
}

void TForm1::bladTilbake() {
  if (forsteUtgang_ <= 1) return;
  OppdaterRec();
  forsteUtgang_ -= 8;
  HentRec();
}

void TForm1::tilForsteSide() {
  lukkPanel();
  forsteUtgang_ = 1;
}

void TForm1::apnePanel(int kolonne) {
  panelUtgang_ = forsteUtgang_ + kolonne;
  fyllPanel();
  utgangspanel_->show();
  utgangspanel_->raise();
  VisNivaa();
}

void TForm1::lukkPanel() {
  if (panelUtgang_ == 0) return;
  const int n = panelUtgang_;
  const int k = n - forsteUtgang_;
  // The panel's marks, limits and category go to the base row and its column.
  for (int m = 1; m <= engine::kKamper; ++m)
    for (int s = 1; s <= 3; ++s) {
      utgangskolonner_[k]->settMerke(m, s, panelTegn_->merket(m, s));
      utgang(n).Tegn[m - 1][s - 1] = panelTegn_->merket(m, s) ? 1 : 0;
    }
  minMaxRad_->settTekst(0, k + 2, panelMinMax_->tekst(0, 1));
  minMaxRad_->settTekst(1, k + 2, panelMinMax_->tekst(1, 1));
  kategoriRad_->settTekst(0, k + 1, panelKategori_->tekst(0, 1));
  engine::MerkAktive(modul().motor);
  nummer_[k]->settTillegg(utgang(n).TilleggAktiv == 1);
  panelUtgang_ = 0;
  utgangspanel_->hide();
  VisNivaa();
  HentRec();
}

void TForm1::contextMenuEvent(QContextMenuEvent* e) {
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

void TForm1::byggMeny() {
  meny_ = new QMenu(this);
  meny_->setObjectName(QStringLiteral("Kontekstmeny"));
  struct Valg {
    const char* tekst;
    engine::Nullstilling del;
    const char* sporsmal;
    bool tegnOgInfo;
  };
  static const Valg kValg[] = {
      {"Nollställ teckenramen", engine::Nullstilling::Tegn, "Vill du nollställa teckenramen?", true},
      {"Nollställ poängramen", engine::Nullstilling::Poeng, "Vill du nollställa poängramen?", true},
      {"Nollställ alla reduktioner under tecken 1", engine::Nullstilling::TegnRed1,
       "Vill du nollställa alla reduktioner under tecken 1?", false},
      {"Nollställ alla reduktioner under poäng 1", engine::Nullstilling::PoengRed1,
       "Vill du nollställa alla reduktioner under poäng 1?", false},
      {"Nollställ alla reduktioner under tecken 2", engine::Nullstilling::TegnRed2,
       "Vill du nollställa alla reduktioner under tecken 2?", false},
      {"Nollställ alla reduktioner under poäng 2", engine::Nullstilling::PoengRed2,
       "Vill du nollställa alla reduktioner under poäng 2?", false},
      {"Nollställ alla reduktioner under kategorier", engine::Nullstilling::Kategorier,
       "Vill du nollställa alla reduktioner under kategorier?", false},
      {"Nollställ alla utgångsrader inkl. tillägg utg.rader", engine::Nullstilling::Utgangsrader,
       "Vill du nollställa alla utgångsrader inkl. tillägg?", false},
  };
  for (const Valg& v : kValg)
    meny_->addAction(QString::fromUtf8(v.tekst), this, [this, &v] { nullstillDel(v.del, v.sporsmal, v.tegnOgInfo); });
  nullstillUtgangValg_ = meny_->addAction(QStringLiteral("Nollställ utgångsrad"), this, &TForm1::nullstillUtgangsrad);
  nullstillUtgangValg_->setVisible(false);
  meny_->addAction(QStringLiteral("Kopiera utgångsrad"), this, &TForm1::kopierUtgang);
  meny_->addAction(QStringLiteral("Klistra in utgångsrad"), this, &TForm1::limInnUtgang);
}

void TForm1::nullstillDel(engine::Nullstilling del, const char* sporsmal, bool tegnOgInfo) {
  if (!platform::ui().bekreft(sporsmal)) return;
  engine::NullstillSystem(modul().motor, del);
  HentRec();
  if (tegnOgInfo) {
    engine::totpris(sys());
    info();
  }
  if (del == engine::Nullstilling::Poeng) poengramme_->viewport()->update();
  endring();
  OppdaterRec();
}

void TForm1::nullstillUtgangsrad() {
  const int n = valgtUtgang_;
  const bool bareTillegg = valgtBareTillegg_;
  if (n == 0) return;
  if (!platform::ui().bekreft("Vill du nollställa tillägg utgångsrad " + std::to_string(n) + "?")) return;
  lukkPanel();
  engine::UtgangRec& u = utgang(n);
  if (bareTillegg)
    nullstillTillegg(u);
  else
    engine::nullstillUtgang(u);
  HentRec();
  endring();
  OppdaterRec();
  engine::TellUtgang(modul().motor);
}

void TForm1::kopierUtgang() {
  const auto valg = platform::ui().velg("Kopiera utgångsrad",
                                        "Välj vilken utgångsrad som ska kopieras:", utgangsnumre(), 0);
  if (!valg) return;
  OppdaterRec();
  kopierFelt(utgang(*valg + 1), modul().motor.utklipp);
}

void TForm1::limInnUtgang() {
  const auto valg = platform::ui().velg("Kopiera utgångsrad",
                                        "Välj var den kopierade raden ska klistras in:", utgangsnumre(), 0);
  if (!valg) return;
  OppdaterRec();
  kopierFelt(modul().motor.utklipp, utgang(*valg + 1));
  HentRec();
  engine::TellUtgang(modul().motor);
  endring();
}

}  // namespace kovanta
