#include "Form1.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <system_error>

#include "InfoForm.h"
#include "Infolinje.h"
#include "Modul.h"
#include "Nivaavelger.h"
#include "Nummerknapp.h"
#include "Stil.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "platform/KovantaIni.h"
#include "platform/Programmappe.h"
#include "platform/qt/UiTjenester.h"
#include "storage/Systemfil.h"

namespace kovanta {
namespace ini = platform::kovanta;

namespace {

// Base-row columns left to right and their number buttons.
constexpr const char* kSgNavn[8] = {"sg3", "sg4", "sg5", "sg6", "sg7", "sg8", "sg10", "sg11"};
constexpr const char* kKnappNavn[8] = {"SpeedButton12", "SpeedButton14", "SpeedButton15", "SpeedButton16",
                                       "SpeedButton17", "SpeedButton18", "SpeedButton26", "SpeedButton25"};

using stil::kGridY;
using stil::kPoengX;
using stil::kTegnX;
using stil::kUtgangX;
constexpr int kKampY = kGridY + stil::kRadHoyde;  // row of match 1

void tomMappe(const std::filesystem::path& mappe) {
  std::error_code feil;
  std::filesystem::create_directories(mappe, feil);
}

}  // namespace

TForm1::TForm1(QWidget* vert) : QWidget(vert) {
  Modul& m = modul();
  m.motor.Opptatt = false;
  setObjectName(QStringLiteral("Form1"));
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, stil::vindusgrunn());
  setPalette(p);
  setFont(stil::tekstFont());
  setMouseTracking(true);

  const platform::IniFil oppsett = platform::kovantaIni();
  infoForm_ = new TInfoForm(this, ini::InfoLeft.les(oppsett), ini::InfoTop.les(oppsett));

  m.programmappe = platform::programmappe();
  m.modulmappe = m.programmappe / "Kovanta";
  tomMappe(m.modulmappe);

  sidefelt_ = new Sidefelt(this);
  sidefelt_->move(0, 0);
  connect(sidefelt_, &Sidefelt::klikk, this, &TForm1::sidefeltKlikk);

  nivaavelger_ = new Nivaavelger(this);
  nivaavelger_->setGeometry(336, 1, 386, 17);
  connect(nivaavelger_, &Nivaavelger::valgt, this, &TForm1::nivaaValgt);

  ComboBox1_ = new QComboBox(this);
  ComboBox1_->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1_->addItems({QStringLiteral("Stryktipset"), QStringLiteral("Europatipset")});
  ComboBox1_->setGeometry(216, 19, 112, 18);
  ComboBox1_->setFont(stil::tekstFont(11));
  connect(ComboBox1_, &QComboBox::activated, this, &TForm1::spelValgt);

  byggKamper();
  byggTegnRammer();
  byggTabeller();
  byggPanel();
  byggMeny();

  (new QLabel(QStringLiteral("Välj garanti:"), this))->setGeometry(130, 212, 72, 18);
  TypeRed_ = new QComboBox(this);
  TypeRed_->setObjectName(QStringLiteral("TypeRed"));
  TypeRed_->addItems({QStringLiteral("Alltid 13 rätt"), QStringLiteral("Alltid 12 rätt"),
                      QStringLiteral("Alltid 11 rätt"), QStringLiteral("Alltid 10 rätt"),
                      QStringLiteral("Kovanta Xtra")});
  TypeRed_->setGeometry(204, 211, 96, 18);
  TypeRed_->setFont(stil::tekstFont(11));
  connect(TypeRed_, &QComboBox::activated, this, &TForm1::TypeRedChange);
  garantiEtikett_ = new QLabel(this);
  garantiEtikett_->setObjectName(QStringLiteral("GarantiEtikett"));
  garantiEtikett_->setGeometry(130, 252, 200, 16);

  SpeedButton5_ = new QToolButton(this);
  SpeedButton5_->setObjectName(QStringLiteral("SpeedButton5"));
  SpeedButton5_->setText(QStringLiteral("i"));
  SpeedButton5_->setFont(stil::tekstFont(13, true));
  SpeedButton5_->setToolTip(QStringLiteral("Informationsfönster"));
  SpeedButton5_->setGeometry(304, 210, 24, 20);
  connect(SpeedButton5_, &QToolButton::clicked, this, &TForm1::visInfo);

  Label43_ = new QLabel(this);
  Label43_->setObjectName(QStringLiteral("Label43"));
  Label43_->setGeometry(148, 234, 180, 16);

  Lbl_Infotekst_ = new Infolinje(this);
  Lbl_Infotekst_->setObjectName(QStringLiteral("Lbl_Infotekst"));
  Lbl_Infotekst_->setGeometry(125, 542, 620, 18);
  Lbl_Infotekst_->setFont(stil::tekstFont(12, true));
  // The info line is always drawn in white, on a band of the side bar's blue.
  {
    QPalette farger = Lbl_Infotekst_->palette();
    farger.setColor(QPalette::WindowText, Qt::white);
    farger.setColor(QPalette::Window, QColor(12, 52, 104));
    Lbl_Infotekst_->setPalette(farger);
    Lbl_Infotekst_->setAutoFillBackground(true);
    Lbl_Infotekst_->setIndent(6);
  }
  Lbl_Infotekst_->setMouseTracking(true);

  // The first six number buttons get their numbers here, the last two carry them from the layout.
  for (int k = 0; k < 8; ++k) nummer_[k]->settNummer(k + 1);
  Panel2_->hide();
  engine::NullstillSystem(m.motor, engine::Nullstilling::Alt);

  lesOppsett();
  lesArbeidskopiVedStart();
  omtale_.les(m.modulmappe / "Omtale.$$$");
  setWindowTitle(QStringLiteral("VIR Kovanta   -  Uke %1").arg(engine::Ukenummer()));

  for (Tegngrid* g : {SG1_, tsGrid11_, sg9_}) g->tilSkjultRad();
  for (Tegngrid* g : sg_) g->tilSkjultRad();
  engine::totpris(sys());
  HentRec();
  forsteVisning_ = true;

  sys().Navn.sett("");
  sys().Filnavn.sett("");
  tomMappe(m.programmappe / "Egna rader");
}

TForm1::~TForm1() {
  if (!odelagt_) FormDestroy();
}

engine::SystemRec& TForm1::sys() { return modul().motor.sys; }

engine::UtgangRec& TForm1::utgang(int nummer) { return sys().Utgang[nummer - 1]; }

Nivaa TForm1::nivaa() const { return nivaaFra(modul().motor.sys.Nivaa); }

void TForm1::byggKamper() {
  for (int m = 0; m < 13; ++m) {
    const int y = kKampY + m * stil::kRadHoyde;
    const int x[3] = {122, 140, 237};
    const int b[3] = {16, 96, 96};
    for (int i = 0; i < 3; ++i) {
      auto* etikett = new QLabel(i == 0 ? QString::number(m + 1) : QStringLiteral("*"), this);
      etikett->setObjectName(QStringLiteral("Kamp%1_%2").arg(m + 1).arg(i));
      etikett->setGeometry(x[i], y, b[i], stil::kRadHoyde);
      etikett->setFont(stil::gridFont());
      etikett->setAlignment(i == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
      if (i == 0) etikett->setIndent(2);
      etikett->installEventFilter(this);
      etikett->setMouseTracking(true);
      kamper_[m][i] = etikett;
    }
  }
}

void TForm1::byggTegnRammer() {
  SG1_ = new Tegngrid(Tegngrid::Art::Tegn, QStringLiteral("SG1"), this);
  SG1_->move(kTegnX, kGridY);
  connect(SG1_, &Tegngrid::endret, this, [this] { tegnEndret(SG1_); });

  tsGrid11_ = new Tegngrid(Tegngrid::Art::Poeng, QStringLiteral("tsGrid11"), this);
  tsGrid11_->settOverskrift(QStringLiteral("Poäng"));
  tsGrid11_->move(kPoengX, kGridY);
  connect(tsGrid11_, &Tegngrid::endret, this, [this] { tegnEndret(tsGrid11_); });

  for (int k = 0; k < 8; ++k) {
    sg_[k] = new Tegngrid(Tegngrid::Art::Tegn, QString::fromLatin1(kSgNavn[k]), this);
    connect(sg_[k], &Tegngrid::endret, this, [this, k] { tegnEndret(sg_[k]); });
    nummer_[k] = new Nummerknapp(QString::fromLatin1(kKnappNavn[k]), this);
    nummer_[k]->setGeometry(kUtgangX + k * stil::kTegnBredde, 20, stil::kTegnBredde, 17);
    connect(nummer_[k], &Nummerknapp::clicked, this, [this, k] { apnePanel(k); });
    if (k < 5) {
      utgOverskrift_[k] = new QLabel(QStringLiteral("Utg. %1").arg(k + 1), this);
      utgOverskrift_[k]->setAlignment(Qt::AlignCenter);
      utgOverskrift_[k]->setFont(stil::gridFont(true));
    }
  }
  SpeedButton19_ = new QToolButton(this);
  SpeedButton19_->setObjectName(QStringLiteral("SpeedButton19"));
  SpeedButton19_->setArrowType(Qt::LeftArrow);
  SpeedButton19_->setToolTip(QStringLiteral("Föregående utgångsrader"));
  SpeedButton19_->setGeometry(724, 38, 22, 20);
  connect(SpeedButton19_, &QToolButton::clicked, this, &TForm1::bladTilbake);
  SpeedButton13_ = new QToolButton(this);
  SpeedButton13_->setObjectName(QStringLiteral("SpeedButton13"));
  SpeedButton13_->setArrowType(Qt::RightArrow);
  SpeedButton13_->setToolTip(QStringLiteral("Nästa utgångsrader"));
  SpeedButton13_->setGeometry(724, 60, 22, 20);
  connect(SpeedButton13_, &QToolButton::clicked, this, &TForm1::bladFram);
}

void TForm1::byggTabeller() {
  const auto grense = [](Tabell* t, int rad, int kol, int topp) { t->settListe(rad, kol, tallListe(topp)); };

  // The min/max row: label, points column, eight base-row columns.
  tsGrid1_ = new Tabell(QStringLiteral("tsGrid1"), 2, 10, {}, stil::kTegnBredde, stil::kTegnBredde, this);
  tsGrid1_->settEtikett(0, QStringLiteral("   Min."));
  tsGrid1_->settEtikett(1, QStringLiteral("   Max."));
  for (int r = 0; r < 2; ++r) {
    grense(tsGrid1_, r, 1, kPoengsumTopp);
    for (int k = 2; k < 10; ++k) grense(tsGrid1_, r, k, kRattTopp);
  }
  tsGrid1_->tabNedover = true;
  tsGrid1_->vedEndring = [this](int r, int k, const QString& g) { minMaxEndret(r, k, g); };

  // The category row under the base-row columns.
  tsGrid4_ = new Tabell(QStringLiteral("tsGrid4"), 1, 9, {}, 2 * stil::kTegnBredde, stil::kTegnBredde, this);
  tsGrid4_->settEtikett(0, QStringLiteral("   Kategori"));
  for (int k = 1; k < 9; ++k) tsGrid4_->settListe(0, k, kategoriListe());
  tsGrid4_->vedEndring = [this](int, int k, const QString& g) { kategoriradEndret(k, g); };
  tsGrid1_->move(kTegnX, 208);
  tsGrid4_->move(kTegnX, 236);

  // The four condition tables, built from the condition table.
  const auto betingelser = [&](const char* navn, engine::Gruppe g, const QStringList& overskrift) {
    const auto rader = engine::gruppe(g);
    auto* t = new Tabell(QString::fromLatin1(navn), rader.antall, 4, overskrift, 81, 23, this);
    for (int r = 0; r < rader.antall; ++r) {
      t->settEtikett(r, QString::fromUtf8(rader[r].tekst));
      grense(t, r, 1, listeTopp(g, r + 1));
      grense(t, r, 2, listeTopp(g, r + 1));
      t->settListe(r, 3, kategoriListe());
    }
    t->vedEndring = [this, t](int r, int k, const QString& gammel) { tabellEndret(t, r, k, gammel); };
    if (g == engine::Gruppe::PoengRed1 || g == engine::Gruppe::PoengRed2) t->settGrunnfarge(stil::poenggrunn());
    return t;
  };
  tsGrid2_ = betingelser("tsGrid2", engine::Gruppe::TegnRed1,
                         {QStringLiteral("Typ"), QStringLiteral("Min."), QStringLiteral("Max."), QStringLiteral("Kat")});
  const QStringList overskrift{QStringLiteral("Typ"), QStringLiteral("Min"), QStringLiteral("Max"),
                               QStringLiteral("Kat")};
  tsGrid3_ = betingelser("tsGrid3", engine::Gruppe::PoengRed1, overskrift);
  tsGrid5_ = betingelser("tsGrid5", engine::Gruppe::TegnRed2, overskrift);
  tsGrid6_ = betingelser("tsGrid6", engine::Gruppe::PoengRed2, overskrift);
  // Opening a list of the first sign or points table re-checks the tables.
  tsGrid2_->vedListeApning = [this] { sjekkreduksjon(); };
  tsGrid3_->vedListeApning = [this] { sjekkreduksjon(); };

  tsGrid10_ = new Tabell(QStringLiteral("tsGrid10"), engine::kKategorier, 4,
                         {QStringLiteral("Kategori"), QStringLiteral("Min"), QStringLiteral("Max"),
                          QStringLiteral("Antal")},
                         48, 26, this);
  for (int r = 0; r < engine::kKategorier; ++r) {
    tsGrid10_->settEtikett(r, QStringLiteral("Kat. %1").arg(r + 1));
    grense(tsGrid10_, r, 1, kKategoriGrenseTopp);
    grense(tsGrid10_, r, 2, kKategoriGrenseTopp);
  }
  tsGrid10_->skrivebeskyttKolonne(3);
  tsGrid10_->vedEndring = [this](int r, int k, const QString& gammel) { tabellEndret(tsGrid10_, r, k, gammel); };

  for (QWidget* w : std::initializer_list<QWidget*>{tsGrid1_, tsGrid4_, tsGrid2_, tsGrid3_, tsGrid5_, tsGrid6_,
                                                    tsGrid10_})
    w->setMouseTracking(true);
}

void TForm1::byggPanel() {
  Panel2_ = new QFrame(this);
  Panel2_->setObjectName(QStringLiteral("Panel2"));
  Panel2_->setFrameShape(QFrame::StyledPanel);
  Panel2_->setAutoFillBackground(true);
  QPalette p = Panel2_->palette();
  p.setColor(QPalette::Window, QColor(222, 230, 242));
  Panel2_->setPalette(p);
  Panel2_->setGeometry(kUtgangX, 19, 748 - kUtgangX - 2, 188);

  panelTittel_ = new QLabel(Panel2_);
  panelTittel_->setObjectName(QStringLiteral("Panel2Tittel"));
  panelTittel_->setFont(stil::tekstFont(11, true));
  panelTittel_->setGeometry(4, 1, 250, 16);

  sg9_ = new Tegngrid(Tegngrid::Art::Tegn, QStringLiteral("sg9"), Panel2_);
  sg9_->move(4, kGridY - 19);
  connect(sg9_, &Tegngrid::endret, this, [this] { tegnEndret(sg9_); });

  tsGrid9_ = new Tabell(QStringLiteral("tsGrid9"), kPanelRader, 3,
                        {QStringLiteral("Tillägg"), QStringLiteral("Min"), QStringLiteral("Max")}, 96, 24, Panel2_);
  for (int r = 0; r < kPanelRader; ++r) {
    tsGrid9_->settEtikett(r, QString::fromUtf8(kPanelTekster[r]));
    const int topp = r == 10 ? kPoengsumTopp : kRattTopp;
    tsGrid9_->settListe(r, 1, tallListe(topp));
    tsGrid9_->settListe(r, 2, tallListe(topp), true);  // the Max column takes only entries of its list
  }
  tsGrid9_->move(50, kGridY - 19);
  tsGrid9_->vedEndring = [this](int r, int k, const QString& g) { panelEndret(tsGrid9_, r, k, g); };

  auto* minMax = new QLabel(QStringLiteral("Antal rätt"), Panel2_);
  minMax->setGeometry(204, kGridY - 19, 100, 14);
  tsGrid7_ = new Tabell(QStringLiteral("tsGrid7"), 2, 2, {}, 34, 28, Panel2_);
  tsGrid7_->settEtikett(0, QStringLiteral("Min."));
  tsGrid7_->settEtikett(1, QStringLiteral("Max."));
  tsGrid7_->settListe(0, 1, tallListe(kPanelRattTopp));
  tsGrid7_->settListe(1, 1, tallListe(kPanelRattTopp));
  tsGrid7_->tabNedover = true;
  tsGrid7_->move(204, kGridY - 4);
  tsGrid7_->vedEndring = [this](int r, int k, const QString& g) { panelEndret(tsGrid7_, r, k, g); };

  auto* kat = new QLabel(QStringLiteral("Kategori"), Panel2_);
  kat->setGeometry(204, kGridY + 26, 60, 14);
  tsGrid8_ = new Tabell(QStringLiteral("tsGrid8"), 1, 2, {}, 34, 28, Panel2_);
  tsGrid8_->settEtikett(0, QStringLiteral("Kat."));
  tsGrid8_->settListe(0, 1, kategoriListe());
  tsGrid8_->move(204, kGridY + 41);
  tsGrid8_->vedEndring = [this](int r, int k, const QString& g) { panelEndret(tsGrid8_, r, k, g); };

  stang_ = new QPushButton(QStringLiteral("&Stäng"), Panel2_);
  stang_->setObjectName(QStringLiteral("Stang"));
  stang_->setGeometry(Panel2_->width() - 78, Panel2_->height() - 30, 70, 24);
  connect(stang_, &QPushButton::clicked, this, &TForm1::lukkPanel);
}

void TForm1::lesOppsett() {
  Modul& m = modul();
  const platform::IniFil oppsett = platform::kovantaIni();
  omgang_ = ini::Omgang.les(oppsett);
  for (int spel = 0; spel < 2; ++spel)
    for (int kamp = 1; kamp <= 13; ++kamp) {
      std::string tid = ini::Status(spel, kamp).les(oppsett);
      if (tid.empty()) break;
      starttider_[spel][kamp - 1] = std::move(tid);
    }
  m.statmappe = ini::Statmappe().les(oppsett);
  m.systemmappe = ini::Systemmappe().les(oppsett);
  tomMappe(m.systemmappe);

  int spel = ini::Dag.les(oppsett) == 1 ? 1 : 0;
  if (omgang_ < 4000) spel = 1;
  ComboBox1_->setCurrentIndex(spel);
  spel_ = spel;
  dag_ = dagtypeForSpel(spel);
}

void TForm1::lesArbeidskopiVedStart() {
  Modul& m = modul();
  const auto fil = arbeidskopi(m.modulmappe, dag_);
  std::error_code feil;
  if (std::filesystem::exists(fil, feil)) apneArbeidskopi(fil);
  // The game stored in the system decides the list and the day type.
  const int spel = sys().Spel == 1 ? 1 : 0;
  ComboBox1_->setCurrentIndex(spel);
  spel_ = spel;
  dag_ = dagtypeForSpel(spel);
}

void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!forsteVisning_) return;
  forsteVisning_ = false;
  nullstillInfolinje();
  VisNivaa();
}

void TForm1::skrivPosisjoner() {
  const platform::IniFil oppsett = platform::kovantaIni();
  ini::MainTop.skriv(oppsett, y());
  ini::MainLeft.skriv(oppsett, x());
  ini::InfoTop.skriv(oppsett, infoForm_->y());
  ini::InfoLeft.skriv(oppsett, infoForm_->x());
  ini::Dag.skriv(oppsett, ComboBox1_->currentIndex());
}

void TForm1::apneArbeidskopi(const std::filesystem::path& fil) {
  if (const storage::Resultat r = storage::AapneSystemfil(modul().motor, fil); !r)
    platform::ui().feil("Arbetskopian kunde inte läsas: " + r.feiltekst());
}

void TForm1::skrivArbeidskopi(platform::Dagtype dag) {
  Modul& m = modul();
  if (const storage::Resultat r = storage::SkrivSystemfil(arbeidskopi(m.modulmappe, dag), m.motor.sys, false); !r)
    platform::ui().feil("Arbetskopian kunde inte sparas: " + r.feiltekst());
}

void TForm1::closeEvent(QCloseEvent* e) {
  if (!platform::ui().bekreft("Vill du verkligen avsluta Kovanta?")) {
    e->ignore();
    return;
  }
  skrivPosisjoner();
  OppdaterRec();
  skrivArbeidskopi(dag_);
  modul().motor.rekkeliste = engine::Rekkeliste();
  omtale_.skriv(modul().modulmappe / "Omtale.$$$");
  ini::StopKovanti.skriv(platform::kovantaIni(), 1);
  e->accept();
}

void TForm1::FormDestroy() {
  odelagt_ = true;
  OppdaterRec();
  skrivPosisjoner();
  const platform::IniFil oppsett = platform::kovantaIni();
  ini::Omgang.skriv(oppsett, sys().Omgang);
  for (int spel = 0; spel < 2; ++spel) {
    if (starttider_[spel][0].empty()) continue;
    for (int kamp = 1; kamp <= 13; ++kamp) ini::Status(spel, kamp).skriv(oppsett, starttider_[spel][kamp - 1]);
  }
  const int spel = ComboBox1_->currentIndex();
  sys().Spel = static_cast<std::uint8_t>(spel);
  skrivArbeidskopi(dagtypeForSpel(spel));
  modul().motor.rekkeliste = engine::Rekkeliste();
  delete infoForm_;
  infoForm_ = nullptr;
}

}  // namespace kovanta
