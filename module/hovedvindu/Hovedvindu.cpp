/*
 * Builds the program's main window and runs its start and shutdown. Widgets, each with a model
 * over the shared system model, are created first. Then the settings file and the saved working
 * copy set the game list, spel_ and the day type, and only after that is the window's model
 * listener attached. Closing is confirmed asynchronously: the first close request is refused, and
 * after a yes and a save the window closes itself again through lukkes_. avvikle does the final
 * save once, guarded by odelagt_, after stopping any worker job.
 */
#include "Hovedvindu.h"
#include "Hovedgrensesnitt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <system_error>
#include <utility>

#include "Infolinje.h"
#include "Meldingsflyt.h"
#include "Modul.h"
#include "Nivaavelger.h"
#include "Nummerknapp.h"
#include "Systemtittel.h"
#include "Tabell.h"
#include "Tegngrid.h"
#include "Ventelaas.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "module/dialoger/Infovindu.h"
#include "module/grensesnitt/Komponentnavn.h"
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

namespace komp = komponent::hovedvindu;
namespace ini = platform::kovanta;

namespace {

using stil::kGridY;
using stil::kPoengX;
using stil::kTegnX;
using stil::kUtgangX;
// Match m (1 to 13) lies at kKampY + (m - 1) * kRadHoyde, so match 1 is one row below kGridY.
constexpr int kKampY = kGridY + stil::kRadHoyde;  // row of match 1

// Creates the folder with its missing parents. An existing folder is fine, and any error is
// dropped with the error code, so start-up goes on regardless.
void tomMappe(const std::filesystem::path& mappe) {
  std::error_code feil;
  std::filesystem::create_directories(mappe, feil);
}

// A program killed while it wrote a file leaves the write's temporary file beside it; those of
// every folder the module writes in go at start.
void ryddAvbrutteSkrivinger(const Modul& m) {
  // The system and statistics folders come from the settings, so this is only meaningful after
  // lesOppsett has run.
  for (const auto& mappe : {m.programmappe / "Inifiler", m.modulmappe, m.systemmappe, m.statmappe,
                            m.programmappe / "Egna rader", m.programmappe / "div"})
    platform::ryddMidlertidige(mappe);
}

}  // namespace

// Steps run in a fixed order: widgets, then settings (game list and dag_), then the working copy
// named by dag_, and last the model listener, before lastet() is called.
Hovedvindu::Hovedvindu(QWidget* vert) : QWidget(vert), grensesnitt_(std::make_unique<Hovedgrensesnitt>(*this)) {
  Modul& m = modul();
  // The coupon is reset so that start times the settings file lacks keep their default value.
  m.kupong = {};
  setObjectName(komp::Vindu);
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, stil::vindusgrunn());
  setPalette(p);
  setFont(stil::tekstFont());
  setMouseTracking(true);
  new Ventelaas(this);

  const platform::IniFil oppsett = platform::kovantaIni();
  // The info window's position is restored from the keys skrivPosisjoner stores.
  infoForm_ = new Infovindu(this, ini::InfoLeft.les(oppsett), ini::InfoTop.les(oppsett));

  m.programmappe = platform::programmappe();
  m.modulmappe = m.programmappe / "Kovanta";
  // The module folder must exist before the working copy or Omtale.$$$ is read or written there.
  tomMappe(m.modulmappe);

  sidefelt_ = new Sidefelt(this);
  sidefelt_->move(0, 0);
  connect(sidefelt_, &Sidefelt::klikk, this, &Hovedvindu::sidefeltKlikk);

  nivaavelger_ = new Nivaavelger(this);
  nivaavelger_->setGeometry(336, 1, 386, 17);
  connect(nivaavelger_, &Nivaavelger::valgt, this, &Hovedvindu::nivaaValgt);

  spelValg_ = new QComboBox(this);
  spelValg_->setObjectName(komp::Spelvalg);
  spelValg_->addItems({QStringLiteral("Stryktipset"), QStringLiteral("Europatipset")});
  spelValg_->setGeometry(216, 19, 112, 18);
  systemnavn_ = new QLabel(this);
  systemnavn_->setObjectName(komp::Systemnavn);
  systemnavn_->setGeometry(106, 1, 226, 17);
  systemnavn_->setFont(stil::tekstFont(11, true));
  systemnavn_->hide();
  spelValg_->setFont(stil::tekstFont(11));
  connect(spelValg_, &QComboBox::activated, this, &Hovedvindu::spelValgt);

  // These builders set nummer_, utgangspanel_ and the grids, which the lines below use.
  byggKamper();
  byggTegnRammer();
  byggTabeller();
  byggPanel();
  byggMeny();

  (new QLabel(QStringLiteral("Välj garanti:"), this))->setGeometry(130, 212, 72, 18);
  garantiliste_ = new QComboBox(this);
  garantiliste_->setObjectName(komp::Garantivalg);
  garantiliste_->addItems({QStringLiteral("Alltid 13 rätt"), QStringLiteral("Alltid 12 rätt"),
                           QStringLiteral("Alltid 11 rätt"), QStringLiteral("Alltid 10 rätt"),
                           QStringLiteral("Kovanta Xtra")});
  garantiliste_->setGeometry(204, 211, 96, 18);
  garantiliste_->setFont(stil::tekstFont(11));
  connect(garantiliste_, &QComboBox::activated, this, &Hovedvindu::TypeRedChange);
  garantiEtikett_ = new QLabel(this);
  garantiEtikett_->setObjectName(komp::GarantiEtikett);
  garantiEtikett_->setGeometry(130, 252, 200, 16);
  optimerGaranti_ = new QCheckBox(QStringLiteral("Optimera garantin"), this);
  optimerGaranti_->setObjectName(komp::OptimerGaranti);
  optimerGaranti_->setGeometry(130, 270, 170, 18);
  optimerGaranti_->setFont(stil::tekstFont(11));
  connect(optimerGaranti_, &QCheckBox::clicked, this, &Hovedvindu::OptimerGarantiClick);

  infoKnapp_ = new QToolButton(this);
  infoKnapp_->setObjectName(komp::Infoknapp);
  infoKnapp_->setText(QStringLiteral("i"));
  infoKnapp_->setFont(stil::tekstFont(13, true));
  infoKnapp_->setToolTip(QStringLiteral("Informationsfönster"));
  infoKnapp_->setGeometry(304, 210, 24, 20);
  connect(infoKnapp_, &QToolButton::clicked, this, &Hovedvindu::visInfo);

  spelstoppEtikett_ = new QLabel(this);
  spelstoppEtikett_->setObjectName(komp::Spelstopp);
  spelstoppEtikett_->setGeometry(148, 234, 180, 16);

  infolinje_ = new Infolinje(this);
  infolinje_->setObjectName(komp::Infolinje);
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
  // The base-row panel starts hidden until a number button opens it.
  utgangspanel_->hide();
  // A full reset first means a missing working copy leaves a cleared system behind.
  engine::NullstillSystem(m.motor, engine::Nullstilling::Alt);

  // dag_ comes from lesOppsett, and the working copy's file name depends on it, so the order of
  // these two calls is fixed.
  lesOppsett();
  lesArbeidskopiVedStart();
  oppdaterKamp(false);
  omtale_.les(m.modulmappe / "Omtale.$$$");
  // The title change reaches changeEvent, which updates the system-name label from it.
  setWindowTitle(QStringLiteral("VIR Kovanta   -  Uke %1").arg(engine::Ukenummer()));

  for (Tegngrid* g : {tegnramme_, poengramme_, panelTegn_}) g->tilSkjultRad();
  for (Tegngrid* g : utgangskolonner_) g->tilSkjultRad();
  // The lytt handle is kept for fjern in the destructor.
  lytter_ = m.modell.lytt([this](const tjeneste::Endring& e) { modellEndret(e); });
  m.modell.lastet();
  // showEvent uses this flag to reset the info line and show the level on the first show only.
  forsteVisning_ = true;

  m.modell.utenNavn();
  tomMappe(m.programmappe / "Egna rader");
  // Runs after lesOppsett so the system and statistics folders from the settings are included.
  ryddAvbrutteSkrivinger(m);
  installerKamplys();
}

// avvikle sets odelagt_, so it runs at most once whether or not it was called earlier; the
// listener is always removed.
Hovedvindu::~Hovedvindu() {
  if (!odelagt_) avvikle();
  modell().fjern(lytter_);
}

const engine::SystemRec& Hovedvindu::sys() const { return modul().motor.sys; }

tjeneste::Systemmodell& Hovedvindu::modell() { return modul().modell; }

Nivaa Hovedvindu::nivaa() const { return tjeneste::nivaaFra(modul().motor.sys.Nivaa); }

void Hovedvindu::byggKamper() {
  // Thirteen rows of three labels: number at x 122 (width 16), home team at x 140 and away team at
  // x 237 (width 96 each).
  for (int m = 0; m < 13; ++m) {
    const int y = kKampY + m * stil::kRadHoyde;
    const int x[3] = {122, 140, 237};
    const int b[3] = {16, 96, 96};
    const QString navn[3] = {komp::kamp(m + 1), QString::fromLatin1(komp::Hjemmelag[m]),
                             QString::fromLatin1(komp::Bortelag[m])};
    for (int i = 0; i < 3; ++i) {
      auto* etikett = new QLabel(i == 0 ? QString::number(m + 1) : QStringLiteral("*"), this);
      etikett->setObjectName(navn[i]);
      etikett->setGeometry(x[i], y, b[i], stil::kRadHoyde);
      etikett->setFont(stil::gridFont());
      etikett->setAlignment(i == 0 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
      if (i == 0) etikett->setIndent(2);
      // Label events go through this window's event filter; mouse tracking delivers moves made
      // without a button held down.
      etikett->installEventFilter(this);
      etikett->setMouseTracking(true);
      // kamper_ is indexed [match - 1][0 number, 1 home, 2 away].
      kamper_[m][i] = etikett;
    }
  }
}

// No range check: kamp must be 1 to 13 and side 0 to 2; kampetikett(1, 1) returns kamper_[0][1],
// match 1's home label.
QLabel* Hovedvindu::kampetikett(int kamp, int side) const { return kamper_[kamp - 1][side]; }

void Hovedvindu::byggTegnRammer() {
  // Each grid gets its own Tegnmodell, parented to this window; utgang 0 shows the main rows, 1 to
  // 8 a base-row column.
  const auto grid = [this](Tegnmodell::Art art, int utgang, const char* navn, QWidget* forelder) {
    return new Tegngrid(new Tegnmodell(modell(), art, utgang, this), QString::fromLatin1(navn), forelder);
  };
  tegnramme_ = grid(Tegnmodell::Art::Tegn, 0, komp::Tegnramme, this);
  tegnramme_->move(kTegnX, kGridY);

  poengramme_ = grid(Tegnmodell::Art::Poeng, 0, komp::Poengramme, this);
  poengramme_->settOverskrift(QStringLiteral("Poäng"));
  poengramme_->move(kPoengX, kGridY);

  for (int k = 0; k < 8; ++k) {
    // Column k shows base row k + 1, and its number button is placed at the same x, kUtgangX + k *
    // kTegnBredde.
    utgangskolonner_[k] = grid(Tegnmodell::Art::Tegn, k + 1, komp::Utgangskolonner[k], this);
    nummer_[k] = new Nummerknapp(QString::fromLatin1(komp::Nummerknapper[k]), this);
    nummer_[k]->setGeometry(kUtgangX + k * stil::kTegnBredde, 20, stil::kTegnBredde, 17);
    // The lambda captures the 0-based k: the first button calls apnePanel(0).
    connect(nummer_[k], &Nummerknapp::clicked, this, [this, k] { apnePanel(k); });
    // Headers "Utg. 1" to "Utg. 5" exist only for the first five columns.
    if (k < 5) {
      utgOverskrift_[k] = new QLabel(QStringLiteral("Utg. %1").arg(k + 1), this);
      utgOverskrift_[k]->setAlignment(Qt::AlignCenter);
      utgOverskrift_[k]->setFont(stil::gridFont(true));
    }
  }
  bladTilbakeKnapp_ = new QToolButton(this);
  bladTilbakeKnapp_->setObjectName(komp::BladTilbake);
  bladTilbakeKnapp_->setArrowType(Qt::LeftArrow);
  bladTilbakeKnapp_->setToolTip(QStringLiteral("Föregående utgångsrader"));
  bladTilbakeKnapp_->setGeometry(724, 38, 22, 20);
  connect(bladTilbakeKnapp_, &QToolButton::clicked, this, &Hovedvindu::bladTilbake);
  bladFramKnapp_ = new QToolButton(this);
  bladFramKnapp_->setObjectName(komp::BladFram);
  bladFramKnapp_->setArrowType(Qt::RightArrow);
  bladFramKnapp_->setToolTip(QStringLiteral("Nästa utgångsrader"));
  bladFramKnapp_->setGeometry(724, 60, 22, 20);
  connect(bladFramKnapp_, &QToolButton::clicked, this, &Hovedvindu::bladFram);
}

void Hovedvindu::byggTabeller() {
  // The min/max row: label, points column, eight base-row columns; the category row under them.
  auto* rattrad = new Rattmodell(modell(), true, 8, kRattTopp, {QStringLiteral("   Min."), QStringLiteral("   Max.")},
                                 this);
  minMaxRad_ = new Tabell(rattrad, QString::fromLatin1(komp::MinMaxRad), stil::kTegnBredde, stil::kTegnBredde, this);
  minMaxRad_->tabNedover = true;
  auto* kategorirad = new Utgangskategorimodell(modell(), 8, QStringLiteral("   Kategori"), this);
  kategoriRad_ = new Tabell(kategorirad, QString::fromLatin1(komp::Kategorirad), 2 * stil::kTegnBredde,
                            stil::kTegnBredde, this);
  // Keeps the two side-row models together.
  sidetabeller_ = {rattrad, kategorirad};
  minMaxRad_->move(kTegnX, 208);
  kategoriRad_->move(kTegnX, 236);

  const auto betingelser = [this](const char* navn, engine::Gruppe g) {
    auto* t = new Tabell(new Betingelsesmodell(modell(), g, this), QString::fromLatin1(navn), 81, 23, this);
    // The points background goes only to PoengRed1 and PoengRed2.
    if (g == engine::Gruppe::PoengRed1 || g == engine::Gruppe::PoengRed2) t->settGrunnfarge(stil::poenggrunn());
    return t;
  };
  tegnbetingelser1_ = betingelser(komp::Tegnbetingelser1, engine::Gruppe::TegnRed1);
  poengbetingelser1_ = betingelser(komp::Poengbetingelser1, engine::Gruppe::PoengRed1);
  tegnbetingelser2_ = betingelser(komp::Tegnbetingelser2, engine::Gruppe::TegnRed2);
  poengbetingelser2_ = betingelser(komp::Poengbetingelser2, engine::Gruppe::PoengRed2);
  kategoritabell_ = new Tabell(new Kategorimodell(modell(), this), QString::fromLatin1(komp::Kategoritabell), 48, 26,
                               this);

  for (QWidget* w : std::initializer_list<QWidget*>{minMaxRad_, kategoriRad_, tegnbetingelser1_, poengbetingelser1_,
                                                    tegnbetingelser2_, poengbetingelser2_, kategoritabell_})
    w->setMouseTracking(true);
}

void Hovedvindu::byggPanel() {
  utgangspanel_ = new QFrame(this);
  utgangspanel_->setObjectName(komp::Utgangspanel);
  utgangspanel_->setFrameShape(QFrame::StyledPanel);
  utgangspanel_->setAutoFillBackground(true);
  QPalette p = utgangspanel_->palette();
  p.setColor(QPalette::Window, QColor(222, 230, 242));
  utgangspanel_->setPalette(p);
  // The panel begins at kUtgangX and is 748 - kUtgangX - 2 wide, so its right edge sits at x 746.
  utgangspanel_->setGeometry(kUtgangX, 19, 748 - kUtgangX - 2, 188);

  panelTittel_ = new QLabel(utgangspanel_);
  panelTittel_->setObjectName(komp::Paneltittel);
  panelTittel_->setFont(stil::tekstFont(11, true));
  panelTittel_->setGeometry(4, 1, 250, 16);

  // The panel's sign grid is created for base row 1.
  panelTegn_ = new Tegngrid(new Tegnmodell(modell(), Tegnmodell::Art::Tegn, 1, this),
                            QString::fromLatin1(komp::Paneltegn), utgangspanel_);
  panelTegn_->move(4, kGridY - 19);

  auto* tillegg = new Tilleggsmodell(modell(), this);
  panelTillegg_ = new Tabell(tillegg, QString::fromLatin1(komp::Paneltillegg), 96, 24, utgangspanel_);
  panelTillegg_->move(50, kGridY - 19);

  auto* minMax = new QLabel(QStringLiteral("Antal rätt"), utgangspanel_);
  minMax->setGeometry(204, kGridY - 19, 100, 14);
  auto* ratt = new Rattmodell(modell(), false, 1, kPanelRattTopp, {QStringLiteral("Min."), QStringLiteral("Max.")},
                              this);
  panelMinMax_ = new Tabell(ratt, QString::fromLatin1(komp::PanelMinMax), 34, 28, utgangspanel_);
  panelMinMax_->tabNedover = true;
  panelMinMax_->move(204, kGridY - 4);

  auto* kat = new QLabel(QStringLiteral("Kategori"), utgangspanel_);
  kat->setGeometry(204, kGridY + 26, 60, 14);
  auto* kategori = new Utgangskategorimodell(modell(), 1, QStringLiteral("Kat."), this);
  panelKategori_ = new Tabell(kategori, QString::fromLatin1(komp::Panelkategori), 34, 28, utgangspanel_);
  panelKategori_->move(204, kGridY + 41);
  // Keeps the three panel models together.
  paneltabeller_ = {tillegg, ratt, kategori};

  stang_ = new QPushButton(QStringLiteral("&Stäng"), utgangspanel_);
  stang_->setObjectName(komp::PanelStang);
  // The close button's position is taken from the panel's size, 78 px in from the right and 30 up
  // from the bottom, so the panel's geometry has to be set before this.
  stang_->setGeometry(utgangspanel_->width() - 78, utgangspanel_->height() - 30, 70, 24);
  connect(stang_, &QPushButton::clicked, this, &Hovedvindu::lukkPanel);
}

void Hovedvindu::lesOppsett() {
  Modul& m = modul();
  const platform::IniFil oppsett = platform::kovantaIni();
  // omgang_ is read before the game choice, since below 4000 it overrides Dag.
  omgang_ = ini::Omgang.les(oppsett);
  for (int spel = 0; spel < 2; ++spel)
    for (int kamp = 1; kamp <= 13; ++kamp) {
      // The first empty start time ends that game's loop; for example, an empty match 2 leaves
      // matches 2 to 13 at their reset value.
      std::string tid = ini::Status(spel, kamp).les(oppsett);
      if (tid.empty()) break;
      m.kupong.Matchstart[spel][kamp - 1] = platform::tilCp1252(tid);
    }
  m.statmappe = ini::Statmappe().les(oppsett);
  m.systemmappe = ini::Systemmappe().les(oppsett);
  tomMappe(m.systemmappe);

  // Dag 1 selects index 1; any other value selects 0.
  int spel = ini::Dag.les(oppsett) == 1 ? 1 : 0;
  // Example: Dag 0 with omgang_ 3999 gives game 1, with 4000 game 0.
  if (omgang_ < 4000) spel = 1;
  spelValg_->setCurrentIndex(spel);
  spel_ = spel;
  dag_ = tjeneste::dagtypeForSpel(spel);
}

void Hovedvindu::lesArbeidskopiVedStart() {
  Modul& m = modul();
  // The working copy is chosen by the dag_ from lesOppsett; without a file the reset system
  // remains.
  const auto fil = tjeneste::arbeidskopi(m.modulmappe, dag_);
  std::error_code feil;
  // The window is being built: what the read left is taken in now, under its failure's box if any.
  if (std::filesystem::exists(fil, feil)) apneArbeidskopi(fil, {});
  // The game stored in the system decides the list and the day type.
  const int spel = sys().Spel == 1 ? 1 : 0;
  // The loaded system's Spel replaces the settings' choice: 1 gives index 1, anything else 0.
  spelValg_->setCurrentIndex(spel);
  spel_ = spel;
  dag_ = tjeneste::dagtypeForSpel(spel);
}

void Hovedvindu::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!forsteVisning_) return;
  forsteVisning_ = false;
  nullstillInfolinje();
  VisNivaa();
}

void Hovedvindu::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowTitleChange) return;
  // The title's name is shown as "System: name", elided on the right to the label's width, with
  // the full name as tooltip; an empty name hides the label.
  const QString navn = navnITittel(windowTitle());
  systemnavn_->setText(systemnavn_->fontMetrics().elidedText(QStringLiteral("System: %1").arg(navn), Qt::ElideRight,
                                                             systemnavn_->contentsRect().width()));
  systemnavn_->setToolTip(navn);
  systemnavn_->setVisible(!navn.isEmpty());
}

void Hovedvindu::skrivPosisjoner() {
  const platform::IniFil oppsett = platform::kovantaIni();
  platform::loggFeil(ini::MainTop.skriv(oppsett, y()));
  platform::loggFeil(ini::MainLeft.skriv(oppsett, x()));
  platform::loggFeil(ini::InfoTop.skriv(oppsett, infoForm_->y()));
  platform::loggFeil(ini::InfoLeft.skriv(oppsett, infoForm_->x()));
  // Dag is written from spel_, not the list, so a game switch still awaiting its answer is not
  // stored.
  platform::loggFeil(ini::Dag.skriv(oppsett, spel_));
}

// The read's status, under the working copy's context text, goes to etterFeil together with the
// continuation videre.
void Hovedvindu::apneArbeidskopi(const std::filesystem::path& fil, std::function<void()> videre) {
  etterFeil(storage::AapneSystemfil(modul().motor, fil).iSammenheng("Arbetskopian kunde inte läsas"), this,
            std::move(videre));
}

// A failure is returned with the working copy's context text added; success returns the status as
// it came.
platform::Status Hovedvindu::skrivArbeidskopi(platform::Dagtype dag) {
  Modul& m = modul();
  platform::Status r = storage::SkrivSystemfil(tjeneste::arbeidskopi(m.modulmappe, dag), m.motor.sys, false);
  if (r) return r;
  return std::move(r).iSammenheng("Arbetskopian kunde inte sparas");
}

void Hovedvindu::closeEvent(QCloseEvent* e) {
  // lukkes_ is set only by the confirmed path below before it calls close(); exchange clears it,
  // so that second request is accepted and any later one asks again.
  if (std::exchange(lukkes_, false)) {
    e->accept();
    return;
  }
  // The event is refused at once because the answer arrives later through the callback.
  e->ignore();
  // A "no" leaves the window open with nothing saved.
  platform::ui().bekreft("Vill du verkligen avsluta Kovanta?", this, [this](bool ja) {
    if (!ja) return;
    skrivPosisjoner();
    samle();
    // Positions and edits are saved first; the remaining shutdown steps follow the working copy's
    // write through etterFeil.
    etterFeil(skrivArbeidskopi(dag_), this, [this] {
      // The row list is emptied only once the working copy is written.
      modul().motor.rekkeliste = engine::Rekkeliste();
      omtale_.skriv(modul().modulmappe / "Omtale.$$$");
      platform::loggFeil(ini::StopKovanti.skriv(platform::kovantaIni(), 1));
      // The flag lets the closeEvent that close() raises accept at once.
      lukkes_ = true;
      close();
    });
  });
}

void Hovedvindu::avvikle() {
  // Set first so that the destructor does not call avvikle again.
  odelagt_ = true;
  // Work on a worker reads the system that is about to be written back: it ends first.
  grensesnitt_->stopp();
  samle();
  skrivPosisjoner();
  const platform::IniFil oppsett = platform::kovantaIni();
  platform::loggFeil(ini::Omgang.skriv(oppsett, sys().Omgang));
  // A game with an empty match-1 start time is not written; otherwise all 13 entries are,
  // including empty ones.
  const auto& starttider = modul().kupong.Matchstart;
  for (int spel = 0; spel < 2; ++spel) {
    if (starttider[spel][0].empty()) continue;
    for (int kamp = 1; kamp <= 13; ++kamp)
      platform::loggFeil(ini::Status(spel, kamp).skriv(oppsett, platform::fraCp1252(starttider[spel][kamp - 1])));
  }
  // The game the system belongs to: while the question of a game switch is open the list already
  // shows the other game.
  const int spel = spel_;
  // The system is stamped with that game and the coupon's omgang for it before being saved under
  // that game's day type.
  modell().settSpel(spel);
  modell().settOmgang(modul().kupong.info.Omgang[spel == 1 ? 1 : 0]);
  // Unloading may come from the host's watch for close requests, on its timer: the failure is told
  // without waiting there, and the box belongs to the program rather than to this window.
  if (const platform::Status r = skrivArbeidskopi(tjeneste::dagtypeForSpel(spel)); !r)
    platform::ui().feil(r.tekst(), QCoreApplication::instance(), {});
  // The row list is cleared after the final write.
  modul().motor.rekkeliste = engine::Rekkeliste();
  // The info window is deleted and nulled here, not left to Qt's child cleanup.
  delete infoForm_;
  infoForm_ = nullptr;
}

}  // namespace kovanta
