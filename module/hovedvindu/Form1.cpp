/*
 * Builds the program's main window and carries it from start to shutdown. The constructor creates
 * every widget first. It then reads the settings file and the saved working copy; both set the
 * game list's current index and the day type, and the day type names the working copy's file. Each
 * grid and table gets its own model over the shared system model, and the window listens to that
 * model from construction until its destructor removes the listener. Closing asks for
 * confirmation, then saves the working copy and the description file. FormDestroy runs once,
 * guarded by odelagt_, and stops worker jobs before the last save.
 */
#include "Form1.h"
#include "Hovedgrensesnitt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <system_error>

#include "Infolinje.h"
#include "Modul.h"
#include "Nivaavelger.h"
#include "Nummerknapp.h"
#include "Systemtittel.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "Ventelaas.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "module/dialoger/InfoForm.h"
#include "module/grensesnitt/Stil.h"
#include "module/modeller/Betingelsesmodell.h"
#include "module/modeller/Celleregler.h"
#include "module/modeller/Utgangsmodeller.h"
#include "platform/AtomiskFil.h"
#include "platform/Cp1252.h"
#include "platform/KovantaIni.h"
#include "platform/Programmappe.h"
#include "platform/qt/UiTjenester.h"
#include "storage/Systemfil.h"

namespace kovanta {
namespace ini = platform::kovanta;

namespace {

// Base-row columns left to right and their number buttons.
constexpr const char* kKolonneNavn[8] = {"sg3", "sg4", "sg5", "sg6", "sg7", "sg8", "sg10", "sg11"};
// One button per entry of kKolonneNavn, in the same order; byggTegnRammer pairs the two arrays by
// index, so they must keep the same length and order.
constexpr const char* kKnappNavn[8] = {"SpeedButton12", "SpeedButton14", "SpeedButton15", "SpeedButton16",
                                       "SpeedButton17", "SpeedButton18", "SpeedButton26", "SpeedButton25"};

using stil::kGridY;
using stil::kPoengX;
using stil::kTegnX;
using stil::kUtgangX;
// Match m (1 to 13) is placed at kKampY + (m - 1) * kRadHoyde; match 3, for example, lands at
// kGridY + 3 * kRadHoyde.
constexpr int kKampY = kGridY + stil::kRadHoyde;  // row of match 1

// Creates the folder and any missing parents. A folder that already exists is no error, and any
// failure stays in the discarded error code, so callers go on either way.
void tomMappe(const std::filesystem::path& mappe) {
  std::error_code feil;
  std::filesystem::create_directories(mappe, feil);
}

// A program killed while it wrote a file leaves the write's temporary file beside it; those of
// every folder the module writes in go at start.
void ryddAvbrutteSkrivinger(const Modul& m) {
  // ryddMidlertidige is called on each folder. systemmappe and statmappe come from the settings
  // file, so this must run after lesOppsett has filled them.
  for (const auto& mappe : {m.programmappe / "Inifiler", m.modulmappe, m.systemmappe, m.statmappe,
                            m.programmappe / "Egna rader", m.programmappe / "div"})
    platform::ryddMidlertidige(mappe);
}

}  // namespace

// The order of steps matters. Widgets come first, then the settings, which set the game list. Next
// comes the working copy, whose file name depends on the day type the settings chose. Only then is
// the model listener attached, before lastet() is called on the model.
TForm1::TForm1(QWidget* vert) : QWidget(vert), grensesnitt_(std::make_unique<Hovedgrensesnitt>(*this)) {
  Modul& m = modul();
  // The coupon is cleared before lesOppsett fills the match start times, so entries the settings
  // file lacks keep their default value.
  m.kupong = {};
  setObjectName(QStringLiteral("Form1"));
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, stil::vindusgrunn());
  setPalette(p);
  setFont(stil::tekstFont());
  setMouseTracking(true);
  new Ventelaas(this);

  const platform::IniFil oppsett = platform::kovantaIni();
  // The info window opens where the settings file last stored it; skrivPosisjoner writes those
  // keys back.
  infoForm_ = new TInfoForm(this, ini::InfoLeft.les(oppsett), ini::InfoTop.les(oppsett));

  m.programmappe = platform::programmappe();
  m.modulmappe = m.programmappe / "Kovanta";
  // The module folder must exist before the working copy or the description file in it is read or
  // written.
  tomMappe(m.modulmappe);

  sidefelt_ = new Sidefelt(this);
  sidefelt_->move(0, 0);
  connect(sidefelt_, &Sidefelt::klikk, this, &TForm1::sidefeltKlikk);

  nivaavelger_ = new Nivaavelger(this);
  nivaavelger_->setGeometry(336, 1, 386, 17);
  connect(nivaavelger_, &Nivaavelger::valgt, this, &TForm1::nivaaValgt);

  spelValg_ = new QComboBox(this);
  spelValg_->setObjectName(QStringLiteral("ComboBox1"));
  spelValg_->addItems({QStringLiteral("Stryktipset"), QStringLiteral("Europatipset")});
  spelValg_->setGeometry(216, 19, 112, 18);
  systemnavn_ = new QLabel(this);
  systemnavn_->setObjectName(QStringLiteral("Systemnavn"));
  systemnavn_->setGeometry(106, 1, 226, 17);
  systemnavn_->setFont(stil::tekstFont(11, true));
  systemnavn_->hide();
  spelValg_->setFont(stil::tekstFont(11));
  connect(spelValg_, &QComboBox::activated, this, &TForm1::spelValgt);

  // These builders fill the member pointers used below (nummer_, utgangspanel_, the grids), so
  // they must run before those lines.
  byggKamper();
  byggTegnRammer();
  byggTabeller();
  byggPanel();
  byggMeny();

  (new QLabel(QStringLiteral("Välj garanti:"), this))->setGeometry(130, 212, 72, 18);
  garantiliste_ = new QComboBox(this);
  garantiliste_->setObjectName(QStringLiteral("TypeRed"));
  garantiliste_->addItems({QStringLiteral("Alltid 13 rätt"), QStringLiteral("Alltid 12 rätt"),
                           QStringLiteral("Alltid 11 rätt"), QStringLiteral("Alltid 10 rätt"),
                           QStringLiteral("Kovanta Xtra")});
  garantiliste_->setGeometry(204, 211, 96, 18);
  garantiliste_->setFont(stil::tekstFont(11));
  connect(garantiliste_, &QComboBox::activated, this, &TForm1::TypeRedChange);
  garantiEtikett_ = new QLabel(this);
  garantiEtikett_->setObjectName(QStringLiteral("GarantiEtikett"));
  garantiEtikett_->setGeometry(130, 252, 200, 16);
  optimerGaranti_ = new QCheckBox(QStringLiteral("Optimera garantin"), this);
  optimerGaranti_->setObjectName(QStringLiteral("OptimerGaranti"));
  optimerGaranti_->setGeometry(130, 270, 170, 18);
  optimerGaranti_->setFont(stil::tekstFont(11));
  connect(optimerGaranti_, &QCheckBox::clicked, this, &TForm1::OptimerGarantiClick);

  infoKnapp_ = new QToolButton(this);
  infoKnapp_->setObjectName(QStringLiteral("SpeedButton5"));
  infoKnapp_->setText(QStringLiteral("i"));
  infoKnapp_->setFont(stil::tekstFont(13, true));
  infoKnapp_->setToolTip(QStringLiteral("Informationsfönster"));
  infoKnapp_->setGeometry(304, 210, 24, 20);
  connect(infoKnapp_, &QToolButton::clicked, this, &TForm1::visInfo);

  spelstoppEtikett_ = new QLabel(this);
  spelstoppEtikett_->setObjectName(QStringLiteral("Label43"));
  spelstoppEtikett_->setGeometry(148, 234, 180, 16);

  infolinje_ = new Infolinje(this);
  infolinje_->setObjectName(QStringLiteral("Lbl_Infotekst"));
  infolinje_->setGeometry(125, 542, 620, 18);
  infolinje_->setFont(stil::tekstFont(12, true));
  // The info line is always drawn in white, on a band of the side bar's blue.
  {
    QPalette farger = infolinje_->palette();
    farger.setColor(QPalette::WindowText, Qt::white);
    farger.setColor(QPalette::Window, QColor(12, 52, 104));
    infolinje_->setPalette(farger);
    infolinje_->setAutoFillBackground(true);
    infolinje_->setIndent(6);
  }
  infolinje_->setMouseTracking(true);

  // The first six number buttons get their numbers here, the last two carry them from the layout.
  for (int k = 0; k < 8; ++k) nummer_[k]->settNummer(k + 1);
  utgangspanel_->hide();
  // The system is fully reset before the working copy is loaded, so a missing file leaves a
  // cleared system.
  engine::NullstillSystem(m.motor, engine::Nullstilling::Alt);

  // lesOppsett sets dag_, which lesArbeidskopiVedStart needs to pick the working copy's file name.
  lesOppsett();
  lesArbeidskopiVedStart();
  oppdaterKamp(false);
  omtale_.les(m.modulmappe / "Omtale.$$$");
  // Setting the title raises a WindowTitleChange, which changeEvent turns into the system-name
  // label.
  setWindowTitle(QStringLiteral("VIR Kovanta   -  Uke %1").arg(engine::Ukenummer()));

  for (Tegngrid* g : {tegnramme_, poengramme_, panelTegn_}) g->tilSkjultRad();
  for (Tegngrid* g : utgangskolonner_) g->tilSkjultRad();
  // The handle returned by lytt is kept so the destructor can pass it to fjern.
  lytter_ = m.modell.lytt([this](const tjeneste::Endring& e) { modellEndret(e); });
  m.modell.lastet();
  // With this flag set, showEvent resets the info line and shows the level only on the first show.
  forsteVisning_ = true;

  m.modell.utenNavn();
  tomMappe(m.programmappe / "Egna rader");
  // Runs after lesOppsett, so the system and statistics folders read from the settings are cleaned
  // too.
  ryddAvbrutteSkrivinger(m);
  installerKamplys();
}

// FormDestroy may already have run and set odelagt_; the flag keeps it to one run. The listener is
// removed in every case.
TForm1::~TForm1() {
  if (!odelagt_) FormDestroy();
  modell().fjern(lytter_);
}

const engine::SystemRec& TForm1::sys() const { return modul().motor.sys; }

tjeneste::Systemmodell& TForm1::modell() { return modul().modell; }

// The level is derived from the loaded system's Nivaa field on each call, so it follows whatever
// system is in the engine.
Nivaa TForm1::nivaa() const { return nivaaFra(modul().motor.sys.Nivaa); }

void TForm1::byggKamper() {
  // The team labels carry the names of the window's layout; match 10's home label is spelt so.
  static const char* const kHjemme[13] = {"Label1", "Label2", "Label3",  "Label4",  "Label5",  "Label6", "Label7",
                                          "Label8", "Label9", "label10", "Label11", "Label12", "Label71"};
  static const char* const kBorte[13] = {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                                         "Label20", "Label21", "Label22", "Label23", "Label24", "Label72"};
  // 13 matches, each a row of three labels: number, home team and away team, at x 122, 140 and 237
  // with widths 16, 96 and 96.
  for (int m = 0; m < 13; ++m) {
    const int y = kKampY + m * stil::kRadHoyde;
    const int x[3] = {122, 140, 237};
    const int b[3] = {16, 96, 96};
    const QString navn[3] = {QStringLiteral("Kamp%1").arg(m + 1), QString::fromLatin1(kHjemme[m]),
                             QString::fromLatin1(kBorte[m])};
    for (int i = 0; i < 3; ++i) {
      auto* etikett = new QLabel(i == 0 ? QString::number(m + 1) : QStringLiteral("*"), this);
      etikett->setObjectName(navn[i]);
      etikett->setGeometry(x[i], y, b[i], stil::kRadHoyde);
      etikett->setFont(stil::gridFont());
      etikett->setAlignment(i == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
      if (i == 0) etikett->setIndent(2);
      // The labels' events pass through this window's event filter, and mouse tracking lets it see
      // moves made without a pressed button.
      etikett->installEventFilter(this);
      etikett->setMouseTracking(true);
      // kamper_[m][0], [1] and [2] hold the number, home and away labels; kampetikett and
      // Hovedgrensesnitt::lagnavn read them from here.
      kamper_[m][i] = etikett;
    }
  }
}

// kamp is 1-based and side runs 0 to 2, and neither is checked. kampetikett(13, 2) returns
// kamper_[12][2], the away label of match 13.
QLabel* TForm1::kampetikett(int kamp, int side) const { return kamper_[kamp - 1][side]; }

void TForm1::byggTegnRammer() {
  // Each grid gets a new Tegnmodell over the shared system model. utgang 0 means the main rows and
  // 1 to 8 a base-row column. The model is parented to this window, the grid to forelder.
  const auto grid = [this](Tegnmodell::Art art, int utgang, const char* navn, QWidget* forelder) {
    return new Tegngrid(new Tegnmodell(modell(), art, utgang, this), QString::fromLatin1(navn), forelder);
  };
  tegnramme_ = grid(Tegnmodell::Art::Tegn, 0, "SG1", this);
  tegnramme_->move(kTegnX, kGridY);

  poengramme_ = grid(Tegnmodell::Art::Poeng, 0, "tsGrid11", this);
  poengramme_->settOverskrift(QStringLiteral("Poäng"));
  poengramme_->move(kPoengX, kGridY);

  for (int k = 0; k < 8; ++k) {
    // Column k (0-based) shows base row k + 1. Its number button sits at kUtgangX + k *
    // kTegnBredde, one sign width per column, so button and column line up.
    utgangskolonner_[k] = grid(Tegnmodell::Art::Tegn, k + 1, kKolonneNavn[k], this);
    nummer_[k] = new Nummerknapp(QString::fromLatin1(kKnappNavn[k]), this);
    nummer_[k]->setGeometry(kUtgangX + k * stil::kTegnBredde, 20, stil::kTegnBredde, 17);
    // The button passes its 0-based index to apnePanel; the third button, for example, calls
    // apnePanel(2).
    connect(nummer_[k], &Nummerknapp::clicked, this, [this, k] { apnePanel(k); });
    // Only the first five columns get an "Utg." header; columns 6 to 8 have none.
    if (k < 5) {
      utgOverskrift_[k] = new QLabel(QStringLiteral("Utg. %1").arg(k + 1), this);
      utgOverskrift_[k]->setAlignment(Qt::AlignCenter);
      utgOverskrift_[k]->setFont(stil::gridFont(true));
    }
  }
  bladTilbakeKnapp_ = new QToolButton(this);
  bladTilbakeKnapp_->setObjectName(QStringLiteral("SpeedButton19"));
  bladTilbakeKnapp_->setArrowType(Qt::LeftArrow);
  bladTilbakeKnapp_->setToolTip(QStringLiteral("Föregående utgångsrader"));
  bladTilbakeKnapp_->setGeometry(724, 38, 22, 20);
  connect(bladTilbakeKnapp_, &QToolButton::clicked, this, &TForm1::bladTilbake);
  bladFramKnapp_ = new QToolButton(this);
  bladFramKnapp_->setObjectName(QStringLiteral("SpeedButton13"));
  bladFramKnapp_->setArrowType(Qt::RightArrow);
  bladFramKnapp_->setToolTip(QStringLiteral("Nästa utgångsrader"));
  bladFramKnapp_->setGeometry(724, 60, 22, 20);
  connect(bladFramKnapp_, &QToolButton::clicked, this, &TForm1::bladFram);
}

void TForm1::byggTabeller() {
  // The min/max row: label, points column, eight base-row columns; the category row under them.
  auto* rattrad = new Rattmodell(modell(), true, 8, kRattTopp, {QStringLiteral("   Min."), QStringLiteral("   Max.")},
                                 this);
  minMaxRad_ = new Tabell(rattrad, QStringLiteral("tsGrid1"), stil::kTegnBredde, stil::kTegnBredde, this);
  minMaxRad_->tabNedover = true;
  auto* kategorirad = new Utgangskategorimodell(modell(), 8, QStringLiteral("   Kategori"), this);
  kategoriRad_ = new Tabell(kategorirad, QStringLiteral("tsGrid4"), 2 * stil::kTegnBredde, stil::kTegnBredde, this);
  // The two side-row models are kept together in sidetabeller_.
  sidetabeller_ = {rattrad, kategorirad};
  minMaxRad_->move(kTegnX, 208);
  kategoriRad_->move(kTegnX, 236);

  const auto betingelser = [this](const char* navn, engine::Gruppe g) {
    auto* t = new Tabell(new Betingelsesmodell(modell(), g, this), QString::fromLatin1(navn), 81, 23, this);
    // Only the two point-condition groups get the points background; the sign groups keep the
    // default.
    if (g == engine::Gruppe::PoengRed1 || g == engine::Gruppe::PoengRed2) t->settGrunnfarge(stil::poenggrunn());
    return t;
  };
  tegnbetingelser1_ = betingelser("tsGrid2", engine::Gruppe::TegnRed1);
  poengbetingelser1_ = betingelser("tsGrid3", engine::Gruppe::PoengRed1);
  tegnbetingelser2_ = betingelser("tsGrid5", engine::Gruppe::TegnRed2);
  poengbetingelser2_ = betingelser("tsGrid6", engine::Gruppe::PoengRed2);
  kategoritabell_ = new Tabell(new Kategorimodell(modell(), this), QStringLiteral("tsGrid10"), 48, 26, this);

  for (QWidget* w : std::initializer_list<QWidget*>{minMaxRad_, kategoriRad_, tegnbetingelser1_, poengbetingelser1_,
                                                    tegnbetingelser2_, poengbetingelser2_, kategoritabell_})
    w->setMouseTracking(true);
}

void TForm1::byggPanel() {
  utgangspanel_ = new QFrame(this);
  utgangspanel_->setObjectName(QStringLiteral("Panel2"));
  utgangspanel_->setFrameShape(QFrame::StyledPanel);
  utgangspanel_->setAutoFillBackground(true);
  QPalette p = utgangspanel_->palette();
  p.setColor(QPalette::Window, QColor(222, 230, 242));
  utgangspanel_->setPalette(p);
  // The panel starts at the base-row columns' left edge and reaches x 746 (748 minus 2), covering
  // the eight columns and their number buttons from y 19.
  utgangspanel_->setGeometry(kUtgangX, 19, 748 - kUtgangX - 2, 188);

  panelTittel_ = new QLabel(utgangspanel_);
  panelTittel_->setObjectName(QStringLiteral("Panel2Tittel"));
  panelTittel_->setFont(stil::tekstFont(11, true));
  panelTittel_->setGeometry(4, 1, 250, 16);

  panelTegn_ = new Tegngrid(new Tegnmodell(modell(), Tegnmodell::Art::Tegn, 1, this), QStringLiteral("sg9"),
                            utgangspanel_);
  panelTegn_->move(4, kGridY - 19);

  auto* tillegg = new Tilleggsmodell(modell(), this);
  panelTillegg_ = new Tabell(tillegg, QStringLiteral("tsGrid9"), 96, 24, utgangspanel_);
  panelTillegg_->move(50, kGridY - 19);

  auto* minMax = new QLabel(QStringLiteral("Antal rätt"), utgangspanel_);
  minMax->setGeometry(204, kGridY - 19, 100, 14);
  auto* ratt = new Rattmodell(modell(), false, 1, kPanelRattTopp, {QStringLiteral("Min."), QStringLiteral("Max.")},
                              this);
  panelMinMax_ = new Tabell(ratt, QStringLiteral("tsGrid7"), 34, 28, utgangspanel_);
  panelMinMax_->tabNedover = true;
  panelMinMax_->move(204, kGridY - 4);

  auto* kat = new QLabel(QStringLiteral("Kategori"), utgangspanel_);
  kat->setGeometry(204, kGridY + 26, 60, 14);
  auto* kategori = new Utgangskategorimodell(modell(), 1, QStringLiteral("Kat."), this);
  panelKategori_ = new Tabell(kategori, QStringLiteral("tsGrid8"), 34, 28, utgangspanel_);
  panelKategori_->move(204, kGridY + 41);
  // The three panel models are kept together in paneltabeller_.
  paneltabeller_ = {tillegg, ratt, kategori};

  stang_ = new QPushButton(QStringLiteral("&Stäng"), utgangspanel_);
  stang_->setObjectName(QStringLiteral("Stang"));
  // The close button is placed from the panel's size set above, 78 px from its right edge and 30
  // from its bottom, so the panel's geometry must be set first.
  stang_->setGeometry(utgangspanel_->width() - 78, utgangspanel_->height() - 30, 70, 24);
  connect(stang_, &QPushButton::clicked, this, &TForm1::lukkPanel);
}

void TForm1::lesOppsett() {
  Modul& m = modul();
  const platform::IniFil oppsett = platform::kovantaIni();
  // omgang_ is read first because further down it can override the game choice.
  omgang_ = ini::Omgang.les(oppsett);
  for (int spel = 0; spel < 2; ++spel)
    for (int kamp = 1; kamp <= 13; ++kamp) {
      // Start times are read match by match for each game, and the first empty entry ends that
      // game's loop. If match 5 is empty, matches 5 to 13 keep the values the constructor's reset
      // gave them.
      std::string tid = ini::Status(spel, kamp).les(oppsett);
      if (tid.empty()) break;
      m.kupong.Matchstart[spel][kamp - 1] = platform::tilCp1252(tid);
    }
  m.statmappe = ini::Statmappe().les(oppsett);
  m.systemmappe = ini::Systemmappe().les(oppsett);
  tomMappe(m.systemmappe);

  // A Dag of 1 picks the second game (index 1); any other value picks 0.
  int spel = ini::Dag.les(oppsett) == 1 ? 1 : 0;
  // An omgang_ below 4000 forces game 1 whatever Dag says: with Dag 0, an omgang of 3999 gives 1
  // and 4000 gives 0.
  if (omgang_ < 4000) spel = 1;
  spelValg_->setCurrentIndex(spel);
  // spel_ and dag_ follow the list, so the working copy is then read for the chosen game's day
  // type.
  spel_ = spel;
  dag_ = dagtypeForSpel(spel);
}

void TForm1::lesArbeidskopiVedStart() {
  Modul& m = modul();
  // The file name depends on the dag_ that lesOppsett set. When no file exists, the fully reset
  // system stays in place.
  const auto fil = arbeidskopi(m.modulmappe, dag_);
  std::error_code feil;
  if (std::filesystem::exists(fil, feil)) apneArbeidskopi(fil);
  // The game stored in the system decides the list and the day type.
  const int spel = sys().Spel == 1 ? 1 : 0;
  // After loading, the system's own Spel overrides the settings' choice: Spel 1 gives index 1, any
  // other value gives 0.
  spelValg_->setCurrentIndex(spel);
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

void TForm1::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowTitleChange) return;
  // The name is taken from the new title. The label shows "System: name" cut with an ellipsis to
  // fit its width, keeps the full name as its tooltip, and hides when the name is empty.
  const QString navn = navnITittel(windowTitle());
  systemnavn_->setText(systemnavn_->fontMetrics().elidedText(QStringLiteral("System: %1").arg(navn), Qt::ElideRight,
                                                             systemnavn_->contentsRect().width()));
  systemnavn_->setToolTip(navn);
  systemnavn_->setVisible(!navn.isEmpty());
}

void TForm1::skrivPosisjoner() {
  const platform::IniFil oppsett = platform::kovantaIni();
  platform::loggFeil(ini::MainTop.skriv(oppsett, y()));
  platform::loggFeil(ini::MainLeft.skriv(oppsett, x()));
  platform::loggFeil(ini::InfoTop.skriv(oppsett, infoForm_->y()));
  platform::loggFeil(ini::InfoLeft.skriv(oppsett, infoForm_->x()));
  // Dag is written from the list's current index; lesOppsett reads the same key at start.
  platform::loggFeil(ini::Dag.skriv(oppsett, spelValg_->currentIndex()));
}

void TForm1::apneArbeidskopi(const std::filesystem::path& fil) {
  // A failed read is shown to the user under the working copy's context text.
  if (platform::Status r = storage::AapneSystemfil(modul().motor, fil); !r)
    platform::ui().feil(std::move(r).iSammenheng("Arbetskopian kunde inte läsas").tekst());
}

void TForm1::skrivArbeidskopi(platform::Dagtype dag) {
  Modul& m = modul();
  // The file is chosen by the given day type. A failure is shown to the user, not returned, so
  // callers go on regardless.
  if (platform::Status r = storage::SkrivSystemfil(arbeidskopi(m.modulmappe, dag), m.motor.sys, false); !r)
    platform::ui().feil(std::move(r).iSammenheng("Arbetskopian kunde inte sparas").tekst());
}

void TForm1::closeEvent(QCloseEvent* e) {
  // A "no" ignores the close event, so the window stays open and nothing is saved.
  if (!platform::ui().bekreft("Vill du verkligen avsluta Kovanta?")) {
    e->ignore();
    return;
  }
  skrivPosisjoner();
  // samle runs before the write so that edits still in the grids reach the saved system.
  samle();
  skrivArbeidskopi(dag_);
  // The row list is replaced by an empty one only after the working copy has been written.
  modul().motor.rekkeliste = engine::Rekkeliste();
  omtale_.skriv(modul().modulmappe / "Omtale.$$$");
  platform::loggFeil(ini::StopKovanti.skriv(platform::kovantaIni(), 1));
  e->accept();
}

void TForm1::FormDestroy() {
  // Set first so that the destructor, which checks it, does not run this a second time.
  odelagt_ = true;
  // Work on a worker reads the system that is about to be written back: it ends first.
  grensesnitt_->stopp();
  samle();
  skrivPosisjoner();
  const platform::IniFil oppsett = platform::kovantaIni();
  platform::loggFeil(ini::Omgang.skriv(oppsett, sys().Omgang));
  // A game whose match-1 start time is empty is skipped. Otherwise all 13 entries are written,
  // including empty later ones.
  const auto& starttider = modul().kupong.Matchstart;
  for (int spel = 0; spel < 2; ++spel) {
    if (starttider[spel][0].empty()) continue;
    for (int kamp = 1; kamp <= 13; ++kamp)
      platform::loggFeil(ini::Status(spel, kamp).skriv(oppsett, platform::fraCp1252(starttider[spel][kamp - 1])));
  }
  // The game chosen in the list, and that game's omgang from the coupon, are stored in the system
  // before it is written as that game's working copy.
  const int spel = spelValg_->currentIndex();
  modell().settSpel(spel);
  modell().settOmgang(modul().kupong.info.Omgang[spel == 1 ? 1 : 0]);
  skrivArbeidskopi(dagtypeForSpel(spel));
  modul().motor.rekkeliste = engine::Rekkeliste();
  // The info window is deleted and the pointer nulled so that nothing uses it afterwards.
  delete infoForm_;
  infoForm_ = nullptr;
}

}  // namespace kovanta
