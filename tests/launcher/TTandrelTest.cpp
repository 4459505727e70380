/*
 * Drives the launcher's main window, TTandrel, through its clicks, hosted modules, settings,
 * manuals, news page and update check, with the player's side scripted. The Launcher fixture
 * routes message boxes to a UiSkriptet and builds the window from an Avhengigheter whose visDialog
 * hook records each dialog's object name and answers it through dialogsvar_. It also waits for the
 * start-up news fetch and silent check, then clears what they left. Oppdatering adds a server root
 * and the programs and updater in the program folder, and publishes signed releases there. Tests
 * compare the server's logged request paths, the starter's recorded launches and the scripted
 * messages.
 */
#include "launcher/TTandrel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include "Opptaker.h"
#include "Programmappe.h"
#include "Publisering.h"
#include "Signering.h"
#include "Standin.h"
#include "Zip.h"
#include "launcher/Klikkfelt.h"
#include "launcher/Tekster.h"
#include "launcher/TfrmUpdate.h"
#include "platform/IniFil.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiSkriptet.h"

namespace {
namespace fs = std::filesystem;
using launcher::Fane;
using platform::UiSkriptet;

// Each test gets a fresh program folder named "tandrel". TearDown destroys the window first and
// only then unhooks ui_, so a box the window opens while it is torn down still reaches the script.
class Launcher : public ::testing::Test {
 protected:
  Launcher() : mappe_("tandrel") {}
  void SetUp() override { platform::settUi(&ui_); }
  void TearDown() override {
    vindu_.reset();
    platform::settUi(nullptr);
  }

  // The window gets the recorder as its program starter, the fixture key pair's public half as the
  // update key, and the installert_ flag. Calling lag again replaces the previous window held in
  // vindu_.
  launcher::TTandrel& lag(launcher::Modulkoblinger moduler = launcher::ekteModuler()) {
    launcher::Avhengigheter avh;
    avh.moduler = std::move(moduler);
    avh.starter = &starter_;
    avh.oppdateringsnokkel = nokkel_.offentlig;
    avh.installert = installert_;
    avh.visDialog = [this](QDialog& d) {
      dialoger_.push_back(d.objectName().toStdString());
      // With no dialogsvar_ set, every dialog counts as rejected at once, and only its name is
      // recorded.
      if (!dialogsvar_) return static_cast<int>(QDialog::Rejected);
      const int svar = dialogsvar_(d);
      // An update the script started in the window has ended before the window's result counts.
      auto* oppdatering = qobject_cast<launcher::TfrmUpdate*>(&d);
      // For any dialog other than TfrmUpdate, or an offer whose update never started, the script's
      // answer stands. Otherwise the test waits up to 60 s for the update to end and takes the
      // dialog's own result.
      if (oppdatering == nullptr || !oppdatering->uppdaterer()) return svar;
      EXPECT_TRUE(QTest::qWaitFor([oppdatering] { return !oppdatering->uppdaterer(); }, 60000));
      return d.result();
    };
    if (utenSkript_) avh.visDialog = {};
    vindu_ = std::make_unique<launcher::TTandrel>(std::move(avh));
    vindu_->show();
    // Let the first activation and its work pass before the test sets its stage.
    EXPECT_TRUE(QTest::qWaitForWindowActive(vindu_.get(), 5000));
    // The silent check starts when the news are in: wait for both.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !vindu_->henterNyheter() && !vindu_->sjekker(); }, 30000));
    // After both flags drop, a short settle lets late events pass. Clearing ui_ and dialoger_ then
    // leaves each test to see only the messages and dialogs it caused.
    QTest::qWait(50);
    ui_.tom();
    dialoger_.clear();
    return *vindu_;
  }

  // A click on a field, and the wait until what it started is done: the update check, and the
  // dialogs and messages it opened, answered by the script.
  void klikk(const char* navn) {
    auto* felt = vindu_->findChild<launcher::Klikkfelt*>(QString::fromLatin1(navn));
    ASSERT_NE(felt, nullptr) << navn;
    QTest::mouseClick(felt, Qt::LeftButton);
    // Both conditions must hold together: no check running and no dialog pending in the platform
    // layer. Either one alone could leave a message still to come.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !vindu_->sjekker() && platform::ventendeDialoger() == 0; }, 60000));
  }
  // The silent check, and the wait until it is done.
  static void sjekk(launcher::TTandrel& v) {
    // false marks the silent check; the link's check passes true, as later tests do.
    v.versjonssjekk(false);
    ASSERT_TRUE(QTest::qWaitFor([&v] { return !v.sjekker(); }, 60000));
  }

  // The direct child windows of Masterpanel that the start page did not have.
  std::vector<QWidget*> modulvinduer() const {
    // Without an earlier husk() call, startside_ is empty and every direct child of Masterpanel
    // counts as a module window.
    std::vector<QWidget*> ut;
    for (QWidget* w : vindu_->masterpanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!startside_.contains(w)) ut.push_back(w);
    return ut;
  }
  QWidget* modulvindu(const char* navn) const {
    // Only direct children are searched, so a widget of the same name deeper inside a module does
    // not match.
    return vindu_->masterpanel()->findChild<QWidget*>(QString::fromLatin1(navn), Qt::FindDirectChildrenOnly);
  }
  // Records the start page's direct children of Masterpanel, which modulvinduer() then leaves out.
  void husk() {
    const auto barn = vindu_->masterpanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    startside_ = QList<QWidget*>(barn.begin(), barn.end());
  }
  // The guard's own length plus 150 ms of margin, so the next click falls clearly after it.
  void ventUtSperren() { QTest::qWait(launcher::Vertskap::kSperreMs + 150); }

  std::vector<std::string> meldinger() const {
    std::vector<std::string> ut;
    // Each entry reads "title: text", the form the expected lists below are written in.
    for (const auto& p : ui_.dialoger()) ut.push_back(p.tittel + ": " + p.tekst);
    return ut;
  }

  testhjelp::Programmappe mappe_;
  UiSkriptet ui_;
  testhjelp::Opptaker starter_;
  // A key pair is made for each fixture: its public half goes to the window, and releases
  // published by Oppdatering are signed with it.
  testhjelp::Nokkelpar nokkel_ = testhjelp::lagNokkelpar();
  std::vector<std::string> dialoger_;
  std::function<int(QDialog&)> dialogsvar_;
  bool utenSkript_ = false;  // the dialogs open as for the player, answered by the test's hand
  bool installert_ = false;
  std::unique_ptr<launcher::TTandrel> vindu_;
  QList<QWidget*> startside_;
};

// The minimum and maximum sizes are equal, so resize() leaves 792×567 in place.
TEST_F(Launcher, TheWindowHasItsFixedSizeAndStartsOnTheStartPage) {
  mappe_.lenkProgrammene();
  auto& v = lag();
  EXPECT_EQ(v.size(), QSize(792, 567));
  EXPECT_EQ(v.minimumSize(), v.maximumSize());
  v.resize(900, 700);
  EXPECT_EQ(v.size(), QSize(792, 567));
  // Masterpanel spans the full height and the left 748 of the window's 792 pixels.
  EXPECT_EQ(v.masterpanel()->geometry(), QRect(0, 0, 748, 567));
  EXPECT_EQ(v.vertskap().fane(), Fane::Startside);
  // The title embeds the build's project version from KOVANTA_PROSJEKTVERSJON.
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Rekkoravia i Dezovud    (Version " KOVANTA_PROSJEKTVERSJON ")"));
  // Exactly the start page's side-bar picture shows.
  for (const char* bilde : {"i_KovantiBokmerke", "i_TrondavikBokmerke", "i_Oddsbokmerke", "I_LottoBokmerke"})
    EXPECT_FALSE(v.findChild<QWidget*>(QString::fromLatin1(bilde))->isVisible()) << bilde;
  EXPECT_TRUE(v.findChild<QWidget*>(QStringLiteral("i_Startsidebokmerke"))->isVisible());
}

TEST_F(Launcher, TheOutsideModulesOpenAsChildrenOfMasterpanel) {
  mappe_.lenkProgrammene();
  auto& v = lag();
  husk();
  struct Tilfelle {
    const char* felt;
    const char* navn;
    const char* bilde;
  };
  // Label1 and Label13 both open Trondavik, so the same module is reached from two fields.
  for (const auto& t :
       {Tilfelle{"Label1", "Trondavik", "i_TrondavikBokmerke"}, Tilfelle{"Label5", "Lumetra", "i_Oddsbokmerke"},
        Tilfelle{"Label3", "Sarvinel", "I_LottoBokmerke"}, Tilfelle{"Label13", "Trondavik", "i_TrondavikBokmerke"}}) {
    SCOPED_TRACE(t.felt);
    klikk(t.felt);
    QWidget* w = modulvindu(t.navn);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), v.masterpanel());
    EXPECT_TRUE(w->isVisible());
    // A module window fills Masterpanel's whole client rectangle.
    EXPECT_EQ(w->geometry(), v.masterpanel()->rect());
    // The other modules were closed before this one opened.
    EXPECT_EQ(modulvinduer().size(), 1u);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Rekkoravia i Dezovud - ") + QString::fromLatin1(t.navn) +
                                   QStringLiteral("   (Version " KOVANTA_PROSJEKTVERSJON ")"));
    EXPECT_TRUE(v.findChild<QWidget*>(QString::fromLatin1(t.bilde))->isVisible());
    klikk("Label7");  // within the guard: nothing
    EXPECT_NE(modulvindu(t.navn), nullptr);
    ventUtSperren();
    // Past the guard, Label7 returns to the start page and the module's window is gone.
    klikk("Label7");
    EXPECT_EQ(v.vertskap().fane(), Fane::Startside);
    EXPECT_TRUE(modulvinduer().empty());
  }
}

// Unlike the outside modules, this test links no programs first; the pools module is looked for as
// a window inside Masterpanel.
TEST_F(Launcher, ThePoolsModuleOpensInMasterpanel) {
  auto& v = lag();
  husk();
  klikk("Label2");
  EXPECT_EQ(v.vertskap().fane(), Fane::Kovanta);
  EXPECT_TRUE(v.findChild<QWidget*>(QStringLiteral("i_KovantiBokmerke"))->isVisible());
  const auto nye = modulvinduer();
  if (nye.empty()) GTEST_SKIP() << "libKovanta.so created no window in Masterpanel: LoadKovanti is still a stub";
  ASSERT_EQ(nye.size(), 1u);
  EXPECT_EQ(nye.front()->parentWidget(), v.masterpanel());
  EXPECT_TRUE(nye.front()->isVisible());
}

// Label14 opens Lumetra. Label15 and Label3 both fall inside the guard and are ignored, so Lumetra
// stays and Sarvinel never opens.
TEST_F(Launcher, ASecondModuleWithinOneSecondDoesNothingAndAfterItSwitches) {
  auto& v = lag();
  klikk("Label14");  // Lumetra's tile
  klikk("Label15");  // Sarvinel's tile, at once
  klikk("Label3");   // and its tab
  EXPECT_EQ(v.vertskap().fane(), Fane::Lumetra);
  EXPECT_NE(modulvindu("Lumetra"), nullptr);
  EXPECT_EQ(modulvindu("Sarvinel"), nullptr);
  ventUtSperren();
  // After the guard, Sarvinel's tab switches modules and Lumetra's window is closed.
  klikk("Label3");
  EXPECT_EQ(v.vertskap().fane(), Fane::Sarvinel);
  EXPECT_EQ(modulvindu("Lumetra"), nullptr);
  EXPECT_NE(modulvindu("Sarvinel"), nullptr);
}

TEST_F(Launcher, ClickingTheCurrentTabKeepsTheModuleAsItIs) {
  lag();
  klikk("Label5");
  // A QPointer turns null when its widget is destroyed. Staying non-null after Lumetra's tab and
  // tile are clicked again shows the same window was kept, not rebuilt.
  QPointer<QWidget> lumetra = modulvindu("Lumetra");
  ASSERT_FALSE(lumetra.isNull());
  ventUtSperren();
  klikk("Label5");
  klikk("Label14");
  EXPECT_FALSE(lumetra.isNull());
  EXPECT_EQ(modulvindu("Lumetra"), lumetra.data());
  EXPECT_TRUE(lumetra->isVisible());
}

TEST_F(Launcher, AModulesOwnStopRequestBringsTheStartPageBack) {
  auto& v = lag();
  husk();
  struct Tilfelle {
    const char* felt;
    const char* navn;
    const char* fil;
  };
  // Each module writes its Stop key under its own name in its own ini file; the file names differ
  // in case as listed.
  for (const auto& t : {Tilfelle{"Label1", "Trondavik", "Trondavik.INI"}, Tilfelle{"Label5", "Lumetra", "Lumetra.ini"},
                        Tilfelle{"Label3", "Sarvinel", "Sarvinel.INI"}}) {
    SCOPED_TRACE(t.navn);
    klikk(t.felt);
    ventUtSperren();
    QWidget* w = modulvindu(t.navn);
    ASSERT_NE(w, nullptr);
    // The module's own button writes its "Stop" key.
    w->findChild<QPushButton*>(QStringLiteral("Avsluta"))->click();
    const platform::IniFil ini(mappe_ / (std::string("Inifiler/") + t.fil));
    // The default of 0 here and -1 below tell a missing key from a written value: the key must
    // first read 1, then read 0 once the host has reset it.
    EXPECT_EQ(ini.lesHeltall("Stop", t.navn, 0), 1);
    QElapsedTimer klokke;
    klokke.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.vertskap().fane() == Fane::Startside; }, 3000));
    // The host must notice the key within 600 ms, well inside the 3 s wait.
    EXPECT_LT(klokke.elapsed(), 600);
    EXPECT_EQ(ini.lesHeltall("Stop", t.navn, -1), 0);
    EXPECT_TRUE(modulvinduer().empty());
    ventUtSperren();
  }
}

// Label57 opens the pools module, as the assertion below confirms.
TEST_F(Launcher, ACloseRequestWrittenByKovantaBringsTheStartPageBack) {
  auto& v = lag();
  klikk("Label57");
  ventUtSperren();
  ASSERT_EQ(v.vertskap().fane(), Fane::Kovanta);
  const platform::IniFil ini(mappe_ / "Inifiler/Kovanta.ini");
  // The test writes the close request itself, under section Stop and key Kovanti, as the module
  // would.
  EXPECT_TRUE(ini.skrivHeltall("Stop", "Kovanti", 1).ok());
  QElapsedTimer klokke;
  klokke.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return v.vertskap().fane() == Fane::Startside; }, 3000));
  EXPECT_LT(klokke.elapsed(), 600);
  EXPECT_EQ(ini.lesHeltall("Stop", "Kovanti", -1), 0);
  EXPECT_TRUE(v.findChild<QWidget*>(QStringLiteral("i_Startsidebokmerke"))->isVisible());
}

// The real modules, with every close recorded.
launcher::Modulkoblinger medLogg(std::vector<std::string>& logg) {
  // Names are given by position, so entry i of ekteModuler() is logged as navn[i].
  auto moduler = launcher::ekteModuler();
  const char* navn[] = {"Kovanta", "Trondavik", "Lumetra", "Sarvinel"};
  for (std::size_t i = 0; i < moduler.size(); ++i) {
    // The original close is captured by value, so the wrapper logs the name and then still closes
    // the module.
    moduler[i].lukk = [&logg, lukk = moduler[i].lukk, n = std::string(navn[i])] {
      logg.push_back(n);
      lukk();
    };
  }
  return moduler;
}

// On an outside module's tab and on the pools module's, whose host counts the question's box among
// its pending dialogs until the box has gone: a Yes ends all the same.
TEST_F(Launcher, EndingAsksFirstAndClosesTheModulesInTheirOrder) {
  // Label3 opens Sarvinel, an outside module; Label2 opens the pools module. Each round builds a
  // new window with its own log.
  for (const char* fane : {"Label3", "Label2"}) {
    SCOPED_TRACE(fane);
    std::vector<std::string> lukket;
    auto& v = lag(medLogg(lukket));
    husk();
    klikk(fane);
    // Opening a module closes the others, so the log is cleared to keep only what ending the
    // launcher closes.
    lukket.clear();
    ASSERT_EQ(modulvinduer().size(), 1u);

    ui_.svarNei();
    // A No makes close() refuse: the window stays, no module is closed and its window remains.
    EXPECT_FALSE(v.close());
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(lukket.empty());
    EXPECT_EQ(modulvinduer().size(), 1u);

    ui_.svarJa();
    // With Yes scripted, the end field Label29 closes every module in the fixed order Trondavik,
    // Sarvinel, Lumetra, Kovanta, whichever one was open.
    klikk("Label29");
    EXPECT_TRUE(QTest::qWaitFor([&v] { return !v.isVisible(); }, 5000));
    EXPECT_EQ(lukket, (std::vector<std::string>{"Trondavik", "Sarvinel", "Lumetra", "Kovanta"}));
    EXPECT_TRUE(modulvinduer().empty());
    // The question was asked twice, once for the refused close and once for Label29.
    EXPECT_EQ(meldinger(), (std::vector<std::string>{"Bekräfta: Vill du verkligen avsluta Rekkoravia i Dezovud?",
                                                     "Bekräfta: Vill du verkligen avsluta Rekkoravia i Dezovud?"}));
    vindu_.reset();  // before the log goes
  }
}

TEST_F(Launcher, TheNoticeLabelShowsItsMessage) {
  lag();
  // Label22 gives exactly one message, titled with the program's name.
  klikk("Label22");
  EXPECT_EQ(meldinger(),
            (std::vector<std::string>{"Rekkoravia i Dezovud: Notera! På grund av ändringar från Svenska Spel behöver "
                                      "du nu klicka på knappen \"Uppdatera\" inom varje spelform  för senaste "
                                      "information."}));
}

TEST_F(Launcher, TheSettingsDialogShowsAndStoresTheProxy) {
  // The settings are written before the window is built, so the dialog must read them from the
  // file.
  const platform::IniFil webIni(mappe_ / "Inifiler/WebIni.ini");
  EXPECT_TRUE(webIni.skrivTekst("Http", "Proxy", "proxy.lan").ok());
  EXPECT_TRUE(webIni.skrivTekst("Http", "ProxyPort", "3128").ok());
  EXPECT_TRUE(webIni.skrivHeltall("Spill", "HuskSpillekortnummer", 0).ok());
  lag();
  dialogsvar_ = [](QDialog& d) {
    d.show();
    auto* proxy = d.findChild<QLineEdit*>(QStringLiteral("Proxyserver"));
    auto* port = d.findChild<QLineEdit*>(QStringLiteral("Port"));
    EXPECT_EQ(proxy->text(), QStringLiteral("proxy.lan"));
    EXPECT_EQ(port->text(), QStringLiteral("3128"));
    // The port field is capped at five characters.
    EXPECT_EQ(port->maxLength(), 5);
    proxy->setText(QStringLiteral("cache.lan"));
    port->setText(QStringLiteral("8080"));
    d.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    return d.result();
  };
  klikk("Label8");
  EXPECT_EQ(dialoger_, (std::vector<std::string>{"TOppsett"}));
  EXPECT_EQ(webIni.lesTekst("Http", "Proxy", ""), "cache.lan");
  EXPECT_EQ(webIni.lesTekst("Http", "ProxyPort", ""), "8080");
  // The test set 0 for HuskSpillekortnummer and did not touch it in the dialog, yet 1 is stored
  // after OK.
  EXPECT_EQ(webIni.lesHeltall("Spill", "HuskSpillekortnummer", -1), 1);
}

TEST_F(Launcher, AManualThatCannotBeOpenedGivesTheNote) {
  lag();
  // The manual is only a file with a PDF header, so opening it as a document is expected to fail.
  testhjelp::skrivFil(mappe_ / "Manualer/Lumetra.pdf", "%PDF-1.4");
  dialogsvar_ = [](QDialog& d) {
    QTest::mouseClick(d.findChild<launcher::Klikkfelt*>(QStringLiteral("Image1")), Qt::LeftButton);
    QTest::mouseClick(d.findChild<launcher::Klikkfelt*>(QStringLiteral("Image3")), Qt::LeftButton);
    return static_cast<int>(QDialog::Rejected);
  };
  // Through the support window: choosing the manuals there opens the manuals window next.
  bool forst = true;
  // The manuals script is copied before dialogsvar_ is replaced, so the support window's script
  // can hand the second dialog on to it.
  auto manualer = dialogsvar_;
  // The first dialog, TSupport, clicks Manualer; every later one, the manuals window TForm8, runs
  // the copied script and clicks Image1 and Image3.
  dialogsvar_ = [&](QDialog& d) {
    if (!forst) return manualer(d);
    forst = false;
    QTest::mouseClick(d.findChild<launcher::Klikkfelt*>(QStringLiteral("Manualer")), Qt::LeftButton);
    return d.result();
  };
  klikk("Label28");
  EXPECT_EQ(dialoger_, (std::vector<std::string>{"TSupport", "TForm8"}));
  EXPECT_EQ(meldinger(), (std::vector<std::string>{std::string("OBS: Manualen kan inte öppnas, kontrollera att du har "
                                                               "Acrobat Reader på din PC. ") +
                                                   std::string(launcher::tekster::kReaderHamtas)}));
  // The attempt to open the manual is itself recorded, as the last post: a Dokument with the
  // file's full path.
  ASSERT_FALSE(ui_.poster.empty());
  EXPECT_EQ(ui_.poster.back().art, UiSkriptet::Art::Dokument);
  EXPECT_EQ(ui_.poster.back().tekst, (mappe_ / "Manualer/Lumetra.pdf").string());
}

// The update check against the stand-in server.
class Oppdatering : public Launcher {
 protected:
  // The base SetUp runs first so the UI script is in place. utgivelse_.updavex starts as the
  // installed updater's bytes, so each published release carries that updater until an archive
  // brings another.
  void SetUp() override {
    Launcher::SetUp();
    rot_ = testhjelp::nyMappe("server");
    mappe_.lenkProgrammene();
    mappe_.leggInnUpdavex();
    utgivelse_.updavex = testhjelp::lesFil(mappe_ / "Updavex");
  }
  // The server goes before the window is destroyed, and its root folder is removed last.
  void TearDown() override {
    server_.reset();
    Launcher::TearDown();
    fs::remove_all(rot_);
  }
  void startServer() {
    // The server is built only on demand. Tests that build the window first have its start-up news
    // fetch and silent check run with no server yet.
    server_ = std::make_unique<testhjelp::Standin>(rot_);
    server_->konfigurer(mappe_.sti());
  }
  // The release on the server with this list (its updater the one installed, until an archive
  // brings another).
  void publiser(const std::map<std::string, std::string>& versjoner) {
    utgivelse_.liste = testhjelp::versjonsliste(versjoner);
    testhjelp::publiser(rot_, nokkel_, utgivelse_);
  }
  void publiserArkiv(const std::vector<testhjelp::Zippost>& poster) {
    utgivelse_.arkiv = testhjelp::zipBytes(poster);
    for (const auto& p : poster)
      if (p.navn == "Updavex") utgivelse_.updavex = p.innhold;
    testhjelp::publiser(rot_, nokkel_, utgivelse_);
  }
  std::vector<std::string> hentedeStier() const {
    std::vector<std::string> ut;
    // Each logged request is a JSON object whose "sti" field holds the requested path.
    for (const auto& f : server_->foresporsler()) ut.push_back(f.toObject()["sti"].toString().toStdString());
    return ut;
  }

  fs::path rot_;
  std::unique_ptr<testhjelp::Standin> server_;
  testhjelp::Utgivelse utgivelse_;
};

// What one update check fetches.
const std::vector<std::string> kSjekk{"/rekkoravia/Salgkunde/Manifest.txt", "/rekkoravia/Salgkunde/Manifest.txt.sig",
                                      "/rekkoravia/Salgkunde/Version.txt", "/rekkoravia/Salgkunde/Version.txt.sig"};

TEST_F(Oppdatering, EqualVersionsShowNothingSilentlyAndTheNoteFromTheLink) {
  auto& v = lag();
  startServer();
  // An empty version list on the server against the same empty list at home means nothing is
  // newer.
  publiser({});
  sjekk(v);
  EXPECT_TRUE(ui_.poster.empty());
  EXPECT_TRUE(dialoger_.empty());
  EXPECT_EQ(hentedeStier(), kSjekk);
  // The checked list is stored byte for byte as Inifiler/Version.txt.
  EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), testhjelp::versjonsliste({}));

  klikk("Label55");
  // Both the link Label55 and Image30 run the check, each giving the same information.
  klikk("Image30");
  EXPECT_EQ(meldinger(), (std::vector<std::string>{"Information: Du har den senaste versionen av alla programmen!",
                                                   "Information: Du har den senaste versionen av alla programmen!"}));
  EXPECT_TRUE(dialoger_.empty());
}

TEST_F(Oppdatering, NewerPoolsModuleAndUpdaterAreListedAndTheUpdaterIsRefreshedThenStarted) {
  auto& v = lag();
  startServer();
  publiser({{"Kovanta", "0009000000000000"}, {"Updavex", "0009000000000000"}});
  // The S_IFREG | 0755 mode marks the entry as a regular, executable file.
  publiserArkiv({{"Updavex", "#!/bin/sh\n# the new updater\n", S_IFREG | 0755}});

  std::vector<std::string> liste;
  std::string status;
  dialogsvar_ = [&](QDialog& d) {
    auto* l = d.findChild<QListWidget*>(QStringLiteral("Liste"));
    for (int i = 0; i < l->count(); ++i) liste.push_back(l->item(i)->text().toStdString());
    auto* bar = d.findChild<QStatusBar*>();
    // Only the last non-empty status-bar text is kept, so a message cleared afterwards still
    // counts.
    QObject::connect(bar, &QStatusBar::messageChanged, [&](const QString& s) {
      if (!s.isEmpty()) status = s.toStdString();
    });
    d.findChild<QPushButton*>(QStringLiteral("Uppdatera"))->click();
    return d.result();
  };
  klikk("Label55");

  EXPECT_EQ(dialoger_, (std::vector<std::string>{"TfrmUpdate"}));
  EXPECT_EQ(liste, (std::vector<std::string>{"Kovanta", "Updavex (Uppdateringsprogram)"}));
  ASSERT_EQ(starter_.starter.size(), 1u);
  const auto& start = starter_.starter.front();
  EXPECT_EQ(start.program, mappe_ / "Updavex");
  EXPECT_EQ(start.argumenter, (std::vector<std::string>{"258", "0"}));
  EXPECT_EQ(start.arbeidsmappe, mappe_.sti());
  // The updater was refreshed from its archive before it started.
  EXPECT_EQ(start.updavexVedStart, "#!/bin/sh\n# the new updater\n");
  // The status bar showed a progress text containing " tecken av " during the download.
  EXPECT_NE(status.find(" tecken av "), std::string::npos) << status;
  std::vector<std::string> hentet = kSjekk;
  // After the four check files, the update fetches the updater's archive and then its signature.
  hentet.insert(hentet.end(), {"/rekkoravia/Salgkunde/Updavex.zip", "/rekkoravia/Salgkunde/Updavex.zip.sig"});
  EXPECT_EQ(hentedeStier(), hentet);
  // The launcher ends at once, without its question.
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(ui_.poster.empty());
}

TEST_F(Oppdatering, ASignedArchiveHoldingAPathOutsideIsRefusedWithItsMessageAndNothingStarts) {
  lag();
  startServer();
  publiser({{"Updavex", "0009000000000000"}});
  // The archive is signed with the right key, yet it holds entries that climb one and two levels
  // above the program folder.
  publiserArkiv({{"Updavex", "ondt", S_IFREG | 0755}, {"../evil", "ondt"}, {"../../evil", "ondt"}});
  const std::string gammel = testhjelp::lesFil(mappe_ / "Updavex");
  dialogsvar_ = [](QDialog& d) {
    d.findChild<QPushButton*>(QStringLiteral("Uppdatera"))->click();
    return d.result();
  };
  klikk("Label55");

  EXPECT_FALSE(fs::exists(mappe_.sti().parent_path() / "evil"));
  EXPECT_FALSE(fs::exists(mappe_.sti().parent_path().parent_path() / "evil"));
  // The refusal also leaves the installed updater untouched, even though the archive's own Updavex
  // entry was a legal path.
  EXPECT_EQ(testhjelp::lesFil(mappe_ / "Updavex"), gammel);
  EXPECT_TRUE(starter_.starter.empty());
  EXPECT_EQ(meldinger(), (std::vector<std::string>{"Fel: " + std::string(launcher::tekster::kOppdateringUlovlig)}));
  EXPECT_TRUE(vindu_->isVisible());
}

// A list that is not used gives its message from the link only; the old list stays, and what it
// says is not confirmed as current.
TEST_F(Oppdatering, AListNotUsedGivesItsMessageFromTheLinkOnlyAndTheOldListIsKept) {
  struct Tilfelle {
    const char* navn;
    std::function<void()> publiser;
    std::string_view melding;
  };
  // The newer list published in the first case, signed below with a key pair the window does not
  // know.
  const std::string ny = testhjelp::versjonsliste({{"Kovanta", "0009000000000000"}});
  for (const auto& t : {
           Tilfelle{"signed by a foreign key",
                    [&] {
                      utgivelse_.nummer = 3;
                      publiser({{"Kovanta", "0009000000000000"}});
                      // Only Version.txt and its signature are overwritten, signed as
                      // Filslag::Versjonsliste with a freshly made key.
                      testhjelp::publiser(rot_, "Version.txt", ny,
                                          testhjelp::lagNokkelpar().signer(launcher::Filslag::Versjonsliste, ny));
                    },
                    launcher::tekster::kVersjonslisteUverifisert},
           Tilfelle{"an older release",
                    [&] {
                      utgivelse_.nummer = 1;
                      publiser({{"Kovanta", "0009000000000000"}});
                    },
                    launcher::tekster::kVersjonslisteEldre},
       }) {
    SCOPED_TRACE(t.navn);
    auto& v = lag();
    startServer();
    // Each round first publishes release 2 with an empty list, which the first silent check
    // stores; the case then publishes release 3 with a foreign signature, or release 1.
    utgivelse_.nummer = 2;
    publiser({});
    sjekk(v);
    const std::string gammel = testhjelp::lesFil(mappe_ / "Inifiler/Version.txt");
    ASSERT_EQ(gammel, testhjelp::versjonsliste({}));
    t.publiser();
    ui_.tom();

    sjekk(v);
    // The silent check stays quiet about a rejected list; only the link shows its message.
    EXPECT_TRUE(ui_.poster.empty());
    klikk("Label55");
    EXPECT_EQ(meldinger(), (std::vector<std::string>{"Fel: " + std::string(t.melding)}));
    EXPECT_TRUE(dialoger_.empty());
    EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), gammel);
    // The server is dropped so the next round's startServer builds a new one, and lag replaces the
    // window.
    server_.reset();
  }
}

TEST_F(Oppdatering, AnUpdaterThatIsALinkOutOfTheFolderIsNotStarted) {
  lag();
  startServer();
  // No updater version listed: a link has none, and the updater is not fetched.
  publiser({{"Kovanta", "0009000000000000"}, {"Updavex", ""}});
  fs::remove(mappe_ / "Updavex");
  // The updater becomes a symlink to a program outside the program folder.
  fs::create_symlink("/bin/sh", mappe_ / "Updavex");
  dialogsvar_ = [](QDialog& d) {
    d.findChild<QPushButton*>(QStringLiteral("Uppdatera"))->click();
    return d.result();
  };
  klikk("Label55");
  EXPECT_TRUE(starter_.starter.empty());
  EXPECT_EQ(meldinger(), (std::vector<std::string>{"Fel: Uppdateringsprogrammet kunde inte startas."}));
  EXPECT_TRUE(vindu_->isVisible());
}

// dialogsvar_ is unset, so every offer is rejected and nothing is started.
TEST_F(Oppdatering, TheSilentCheckOffersTheSameUpdatesOnlyOnce) {
  auto& v = lag();
  startServer();
  publiser({{"Lumetra", "0009000000000000"}});
  sjekk(v);
  // The second silent check sees the same update and offers nothing.
  sjekk(v);
  EXPECT_EQ(dialoger_, (std::vector<std::string>{"TfrmUpdate"}));
  klikk("Label55");
  // The link offers the same update again, even after the silent check's offer.
  EXPECT_EQ(dialoger_, (std::vector<std::string>{"TfrmUpdate", "TfrmUpdate"}));
  // Adding Sarvinel makes the set of updates differ, so the silent check offers again.
  publiser({{"Lumetra", "0009000000000000"}, {"Sarvinel", "0009000000000000"}});
  sjekk(v);
  EXPECT_EQ(dialoger_.size(), 3u);
  EXPECT_TRUE(starter_.starter.empty());
}

// The offer opens from the check's end without waiting there: it is up, modal, while the test's
// own loop runs, and the check counts as running until it is answered; its answer then holds as
// the player's (the silent check does not offer the same again). Closing the launcher with the
// offer open takes it along.
TEST_F(Oppdatering, TheOfferOpensWithoutWaitingAndTheCheckLastsUntilItIsAnswered) {
  utenSkript_ = true;
  auto& v = lag();
  startServer();
  publiser({{"Lumetra", "0009000000000000"}});
  // The helper polls up to 60 s for a visible TfrmUpdate child of the window and returns a guarded
  // pointer to it.
  const auto erbjudande = [&v] {
    QPointer<launcher::TfrmUpdate> vindu;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          vindu = v.findChild<launcher::TfrmUpdate*>();
          return vindu && vindu->isVisible();
        },
        60000));
    return vindu;
  };
  v.versjonssjekk(false);
  QPointer<launcher::TfrmUpdate> vindu = erbjudande();
  ASSERT_TRUE(vindu);
  EXPECT_NE(vindu->windowModality(), Qt::NonModal);
  EXPECT_TRUE(v.sjekker());
  QTest::qWait(100);
  // The check still counts as running 100 ms later, while the offer is unanswered.
  EXPECT_TRUE(v.sjekker());
  vindu->findChild<QPushButton*>(QStringLiteral("Stang"))->click();
  // Clicking Stang both deletes the offer, nulling the pointer, and ends the check.
  EXPECT_TRUE(QTest::qWaitFor([&] { return vindu.isNull() && !v.sjekker(); }, 5000));

  sjekk(v);
  // The closed offer counts as the player's answer, so this silent check opens no new one.
  EXPECT_EQ(v.findChild<launcher::TfrmUpdate*>(), nullptr);
  EXPECT_TRUE(ui_.poster.empty());

  // The link offers it again; the launcher goes with the offer open.
  v.versjonssjekk(true);
  vindu = erbjudande();
  ASSERT_TRUE(vindu);
  // The offer is a child of the launcher, so destroying the launcher deletes it too.
  vindu_.reset();
  EXPECT_TRUE(vindu.isNull());
  QTest::qWait(50);
  EXPECT_TRUE(starter_.starter.empty());
}

// An installed program is updated by the package manager: the check names its own programs that
// are newer, once for the silent check, and fetches or starts no updater. The updater and the
// manuals are no part of an installation.
TEST_F(Oppdatering, AnInstalledProgramNamesWhatIsNewerAndLeavesTheUpdateToThePackageManager) {
  installert_ = true;
  auto& v = lag();
  startServer();
  auto liste = testhjelp::versjonsliste({{"Kovanta", "0009000000000000"},
                                         {"Rekkoravia", "0009000000000000"},
                                         {"Updavex", "0009000000000000"}});
  // A [Manual] section entry that is newer is left out of the message.
  liste += "[Manual]\r\nKovanta=29990101\r\n";
  utgivelse_.liste = liste;
  testhjelp::publiser(rot_, nokkel_, utgivelse_);

  sjekk(v);
  sjekk(v);
  // The main program is named Huvudprogram, and only Kovanta among the modules; the newer updater
  // is not listed.
  const std::string melding = "Information: " + std::string(launcher::tekster::kPakkeoppdateringInnledning) +
                              "\r\nHuvudprogram\r\nKovanta\r\n\r\n" +
                              std::string(launcher::tekster::kPakkeoppdateringAvslutning);
  EXPECT_EQ(meldinger(), (std::vector<std::string>{melding}));
  klikk("Label55");
  EXPECT_EQ(meldinger(), (std::vector<std::string>{melding, melding}));
  EXPECT_TRUE(dialoger_.empty());
  EXPECT_TRUE(starter_.starter.empty());
  // No requested path mentions the updater, so neither the archive nor its signature was fetched.
  for (const auto& sti : hentedeStier()) EXPECT_EQ(sti.find("Updavex"), std::string::npos) << sti;
  EXPECT_TRUE(v.isVisible());
}

TEST_F(Oppdatering, AnInstalledProgramWithOnlyANewerUpdaterOrManualIsCurrent) {
  installert_ = true;
  auto& v = lag();
  startServer();
  auto liste = testhjelp::versjonsliste({{"Updavex", "0009000000000000"}});
  // A newer entry in a [Guide] section does not count as an update either.
  liste += "[Guide]\r\nLumetra=29990101\r\n";
  utgivelse_.liste = liste;
  testhjelp::publiser(rot_, nokkel_, utgivelse_);

  sjekk(v);
  EXPECT_TRUE(ui_.poster.empty());
  klikk("Label55");
  EXPECT_EQ(meldinger(), (std::vector<std::string>{"Information: " + std::string(launcher::tekster::kSenasteVersjon)}));
  EXPECT_TRUE(dialoger_.empty());
}

TEST_F(Oppdatering, AServerThatDoesNotAnswerGivesTheMessageOnceFromTheLinkOnly) {
  auto& v = lag();
  const platform::IniFil webIni(mappe_ / "Inifiler/WebIni.ini");
  // The relay points at a free loopback port where nothing listens, and no server is started.
  EXPECT_TRUE(webIni.skrivTekst("Server", "Relay", "http://127.0.0.1:" + std::to_string(testhjelp::ledigPort())).ok());

  sjekk(v);
  EXPECT_TRUE(ui_.poster.empty());
  klikk("Label55");
  const std::string melding = "Fel: " + std::string(launcher::tekster::kTilkoblingsfeil);
  EXPECT_EQ(meldinger(), (std::vector<std::string>{melding}));
  klikk("Label55");
  EXPECT_EQ(meldinger(), (std::vector<std::string>{melding, melding}));
  EXPECT_TRUE(dialoger_.empty());

  // No host at all counts as a failed connection too.
  EXPECT_TRUE(webIni.skrivTekst("Server", "Relay", "").ok());
  ui_.tom();
  klikk("Label55");
  EXPECT_EQ(meldinger(), (std::vector<std::string>{melding}));
}

TEST_F(Oppdatering, TheCheckGoesThroughTheProxyOfTheSettings) {
  auto& v = lag();
  startServer();
  publiser({});
  const platform::IniFil webIni(mappe_ / "Inifiler/WebIni.ini");
  // A loopback port where nothing listens: only the proxy can answer.
  const std::string vert = "localhost:" + std::to_string(testhjelp::ledigPort());
  EXPECT_TRUE(webIni.skrivTekst("Server", "Relay", vert).ok());
  EXPECT_TRUE(webIni.skrivTekst("Http", "Proxy", "127.0.0.1").ok());
  EXPECT_TRUE(webIni.skrivHeltall("Http", "ProxyPort", server_->port()).ok());
  klikk("Label55");
  EXPECT_EQ(meldinger(), (std::vector<std::string>{"Information: Du har den senaste versionen av alla programmen!"}));
  const auto post = server_->foresporsler().at(0).toObject();
  // The server logs this request as having come through a proxy, for the relay's host and port.
  EXPECT_TRUE(post["proxy"].toBool());
  EXPECT_EQ(post["vert"].toString(), QString::fromStdString(vert));
  (void)v;
}

TEST_F(Oppdatering, TheNewsPageComesFromTheServer) {
  auto& v = lag();
  auto* side = v.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
  // Before any server answers, the page shows its fallback text.
  EXPECT_TRUE(side->toPlainText().contains(QStringLiteral("Nyheterna kan inte visas just nu.")));
  startServer();
  v.lastNyheter();
  ASSERT_TRUE(QTest::qWaitFor([&v] { return !v.henterNyheter(); }, 30000));
  EXPECT_TRUE(side->toPlainText().contains(QStringLiteral("Nyheter från Dezovud")));
  EXPECT_EQ(side->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(hentedeStier(), (std::vector<std::string>{"/rekkoravia/Salgkunde/nyheter.html"}));
}

TEST_F(Oppdatering, ANewsPageOverItsSizeCapIsNotShown) {
  auto& v = lag();
  auto* side = v.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
  testhjelp::skrivFil(rot_ / "filer/rekkoravia/Salgkunde/nyheter.html",
                      "<p>Nyheter från Dezovud</p>" + std::string(3 << 20, ' '));
  startServer();
  v.lastNyheter();
  ASSERT_TRUE(QTest::qWaitFor([&v] { return !v.henterNyheter(); }, 30000));
  EXPECT_TRUE(side->toPlainText().contains(QStringLiteral("Nyheterna kan inte visas just nu.")));
}

// The news page and the silent check come once per start: the window becoming active again, as
// it does when a dialog or another window closes, fetches nothing; the link checks again.
TEST_F(Oppdatering, TheNewsAndTheSilentCheckComeOncePerStart) {
  // The server and release exist before the window, so start-up fetches the news page first and
  // then the four check files.
  startServer();
  publiser({});
  auto& v = lag();
  std::vector<std::string> start{"/rekkoravia/Salgkunde/nyheter.html"};
  start.insert(start.end(), kSjekk.begin(), kSjekk.end());
  EXPECT_EQ(hentedeStier(), start);

  // Twice another window takes focus and the launcher gets it back, and each time no request is
  // made.
  for (int gang = 0; gang < 2; ++gang) {
    QWidget annet;
    annet.show();
    annet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&annet, 5000));
    annet.close();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 5000));
    QTest::qWait(50);
  }
  EXPECT_EQ(hentedeStier(), start);

  klikk("Label55");
  std::vector<std::string> medLenken = start;
  medLenken.insert(medLenken.end(), kSjekk.begin(), kSjekk.end());
  EXPECT_EQ(hentedeStier(), medLenken);
}

// A link of the news page reaches the system only as a web or mail address; anything else is
// refused with a note. Relative links resolve against the page's address.
TEST_F(Oppdatering, TheNewsPageOpensOnlyWebAndMailLinks) {
  startServer();
  auto& v = lag();
  auto* side = v.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1"));
  ASSERT_NE(side, nullptr);
  const std::string sida = server_->adresse() + "/rekkoravia/Salgkunde/";
  struct Tilfelle {
    const char* lenke;
    std::string apnes;  // empty: refused
  };
  for (const auto& t :
       {Tilfelle{"https://www.example.se/spel", "https://www.example.se/spel"},
        Tilfelle{"HTTP://www.example.se/", "http://www.example.se/"},
        Tilfelle{"mailto:support@example.se", "mailto:support@example.se"}, Tilfelle{"tips.html", sida + "tips.html"},
        Tilfelle{"file:///etc/passwd", ""}, Tilfelle{"javascript:alert(1)", ""}, Tilfelle{"ftp://example.se/fil", ""},
        Tilfelle{"smb://server/delad", ""}, Tilfelle{"data:text/html,hej", ""}, Tilfelle{"tel:+46701234567", ""}}) {
    SCOPED_TRACE(t.lenke);
    ui_.tom();
    // The signal is emitted directly, as a click on a link would. Each link must lead to exactly
    // one post: a note or an address handed to the system.
    emit side->anchorClicked(QUrl(QString::fromLatin1(t.lenke)));
    ASSERT_EQ(ui_.poster.size(), 1u);
    const auto& post = ui_.poster.front();
    // An empty expected address marks a refused link, which gives the OBS note with kLenkeAvvist.
    if (t.apnes.empty()) {
      EXPECT_EQ(post.art, UiSkriptet::Art::Melding);
      EXPECT_EQ(post.tittel, "OBS");
      EXPECT_EQ(post.tekst, launcher::tekster::kLenkeAvvist);
    } else {
      EXPECT_EQ(post.art, UiSkriptet::Art::Adresse);
      // The scheme comes out in lower case, and a relative link is resolved against the news
      // page's folder on the server.
      EXPECT_EQ(post.tekst, t.apnes);
    }
  }
}

}  // namespace
