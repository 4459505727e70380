// The side bar's print command: the chooser "Skriv ut", the schedule as a PDF file in the viewer
// "Spelschema", and the coupon overview with its listing, columns and saving.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "Filer.h"
#include "module/Eksport.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"
#include "output/qt/Kupongvindu.h"
#include "output/qt/Utskrift.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Venting.h"
#include "tests/module/Dialogskript.h"
#include "tests/module/Vert.h"

namespace komp = kovanta::komponent;

namespace {

namespace fs = std::filesystem;
using kovanta::test::barn;
using kovanta::test::Dialogskript;
using kovanta::test::trykk;
using kovanta::test::Vert;
using kovanta::test::vistVindu;

// Twelve rows, played whole: "1" everywhere, "1X" on matches 11 and 12, "1X2" on match 13. The
// per-user data folder is the test's own.
class Utskrift : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((data / "").string()));
    for (int m = 0; m < 13; ++m) v.klikk(komp::hovedvindu::Tegnramme, m, 0);
    v.klikk(komp::hovedvindu::Tegnramme, 10, 1);
    v.klikk(komp::hovedvindu::Tegnramme, 11, 1);
    v.klikk(komp::hovedvindu::Tegnramme, 12, 1);
    v.klikk(komp::hovedvindu::Tegnramme, 12, 2);
  }
  void beregn() {
    d.neste(komp::systemprisdialog::Vindu,
            [](QDialog& a) { QTest::keyClick(barn<QLineEdit>(a, komp::systemprisdialog::SpillFor), Qt::Key_Return); });
    v.sidefelt(2);
    ASSERT_EQ(kovanta::modul().motor.sys.Systemrekker, 12);
    d.viste.clear();
  }
  // The coupon overview's file dialogs and questions do not wait: what follows them runs once
  // they are answered, after the call. The wait until then (the overview itself stays open).
  static void besvart() {
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 1; }, 5000));
  }
  void velg(const char* knapp) {
    d.neste("utskrift", [knapp](QDialog& u) {
      barn<QRadioButton>(u, knapp)->setChecked(true);
      trykk(u, "OK");
    });
  }

  const testhjelp::Mappe data{"utskrift-data"};
  Vert v;
  Dialogskript d;
};

TEST_F(Utskrift, NothingBeforeAComputedPrice) {
  v.sidefelt(8);
  EXPECT_TRUE(d.viste.empty());
}

TEST_F(Utskrift, ScheduleOpensAsPdfInTheViewer) {
  beregn();
  velg("Spelschema");
  int sider = 0;
  QString tittel;
  d.neste("VisSpilleSkjema", [&](QDialog& vis) {
    tittel = vis.windowTitle();
    sider = static_cast<output::TVisSpilleSkjema&>(vis).dokument()->pageCount();
  });
  v.sidefelt(8);
  EXPECT_EQ(d.viste, (std::vector<QString>{"utskrift", "VisSpilleSkjema"}));
  EXPECT_EQ(tittel, "Spelschema");
  EXPECT_EQ(sider, 1);
  const fs::path pdf = data / "Tandrel" / "Rekkoravia i Dezovud" / "Temp" / "spilleskjema.pdf";
  EXPECT_TRUE(testhjelp::lesFil(pdf).starts_with("%PDF"));
  EXPECT_EQ(platform::IniFil(v.mappe() / "Inifiler" / "Kovanta.ini").lesHeltall("Utskrift", "Type", -1), 0);
}

// The schedule's viewer opens at the end of the walk on a worker without waiting there: it is up,
// modal to the player, while the test's own loop runs; the work and its hourglass are over, and the
// module counts as busy for its host until the viewer closes. Unloading the module with the viewer
// open takes the viewer with it and leaves nothing pending.
TEST_F(Utskrift, TheViewerOpensAfterTheWalkWithoutWaitingInIt) {
  beregn();
  for (const bool lossFra : {false, true}) {
    SCOPED_TRACE(lossFra);
    // Answered by hand below, not by a script.
    platform::settDialogkjorer({});
    output::Spilleskjema(v.form()->grensesnitt());
    const QPointer<QWidget> vindu = vistVindu(QStringLiteral("VisSpilleSkjema"));
    ASSERT_FALSE(vindu.isNull());
    EXPECT_NE(vindu->windowModality(), Qt::NonModal);
    EXPECT_EQ(static_cast<output::TVisSpilleSkjema*>(vindu.data())->dokument()->pageCount(), 1);
    EXPECT_FALSE(platform::ventetilstand().venter());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(KovantiOpptatt());
    if (lossFra)
      v.lossFra();
    else
      static_cast<QDialog*>(vindu.data())->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vindu.isNull(); }, 5000));
    EXPECT_FALSE(KovantiOpptatt());
  }
}

// A per-user folder that cannot be made sends the file to the documents folder; when that fails
// too, the schedule shows in the print preview.
TEST_F(Utskrift, ScheduleFallsBackToDocumentsThenPreview) {
  const QByteArray hjem = qgetenv("HOME");
  qputenv("HOME", QByteArray::fromStdString(data.sti().string()));
  testhjelp::skrivFil(data / "Tandrel", "a file where the folder should be");
  beregn();
  velg("Spelschema");
  d.neste("VisSpilleSkjema", [](QDialog&) {});
  v.sidefelt(8);
  EXPECT_EQ(d.viste, (std::vector<QString>{"utskrift", "VisSpilleSkjema"}));
  EXPECT_TRUE(testhjelp::lesFil(data / "Documents" / "Temp" / "spilleskjema.pdf").starts_with("%PDF"));

  fs::remove_all(data / "Documents");
  testhjelp::skrivFil(data / "Documents", "a file where the folder should be");
  d.viste.clear();
  velg("Spelschema");
  d.neste("Forhandsvisning", [](QDialog&) {});
  v.sidefelt(8);
  qputenv("HOME", hjem);
  EXPECT_EQ(d.viste, (std::vector<QString>{"utskrift", "Forhandsvisning"}));
}

TEST_F(Utskrift, CouponOverviewListsSavesAndRemembersItsLayout) {
  beregn();
  velg("Kuponger");
  const fs::path fil = data / "oversikt.txt";
  QString forst, tre;
  d.neste("MainForm", [&](QDialog& f) {
    auto& vindu = static_cast<output::TMainForm&>(f);
    forst = vindu.Editor()->toPlainText();
    EXPECT_TRUE(barn<QComboBox>(f, "cbCol")->isVisible());
    EXPECT_TRUE(barn<QComboBox>(f, "cbRow")->isVisible());
    EXPECT_EQ(barn<QComboBox>(f, "cbCol")->currentText(), "5 kolumner");
    EXPECT_EQ(barn<QComboBox>(f, "cbRow")->currentText(), "60 rader");
    vindu.Editor()->clear();
    barn<QComboBox>(f, "cbCol")->setCurrentIndex(0);  // a change of columns builds the listing again
    tre = vindu.Editor()->toPlainText();
    v.skript.svarFil(fil);
    vindu.lagre();  // not saved under a name yet: "Spara som"
    besvart();
    EXPECT_TRUE(testhjelp::lesFil(fil).starts_with("Kupong\xf6versikt Kovanta - Stryktipset"));
    EXPECT_TRUE(f.windowTitle().startsWith("oversikt.txt - ")) << f.windowTitle().toStdString();
    // Saving under an existing name asks first, once; No keeps the file.
    testhjelp::skrivFil(fil, "gammal");
    v.skript.svarFil(fil);
    v.skript.svarNei();
    vindu.lagreSom();
    besvart();
    // A name typed without an extension gets the chosen file type's.
    v.skript.svarLagring(data / "som-text", 1);
    vindu.lagreSom();
    besvart();
    v.skript.svarLagring(data / "som-rtf", 0);
    vindu.lagreSom();
    besvart();
    barn<QAction>(f, "FileExit")->trigger();  // "Stän&g"
  });
  v.sidefelt(8);
  EXPECT_EQ(d.viste, (std::vector<QString>{"utskrift", "MainForm"}));
  const QStringList linjer = forst.split('\n');
  ASSERT_EQ(linjer.size(), 4 + 17);
  EXPECT_EQ(linjer[2], "Antal rader: 12   Antal kuponger: 2");
  EXPECT_EQ(linjer[4].size(), 16);
  EXPECT_TRUE(linjer[4].startsWith("111 111 111 ")) << linjer[4].toStdString();
  EXPECT_EQ(linjer[14], "------------- 10");
  EXPECT_EQ(linjer[17], "------------- 12");
  EXPECT_EQ(linjer[18], " ");
  EXPECT_EQ(linjer[19], "Antal");
  EXPECT_EQ(linjer[20], "kuponger: 2");
  EXPECT_EQ(tre, forst);  // twelve rows fit in the first column either way
  EXPECT_EQ(testhjelp::lesFil(fil), "gammal");
  const auto sporsmal = v.skript.dialoger();
  ASSERT_EQ(sporsmal.size(), 1u);
  EXPECT_EQ(sporsmal[0].tittel, "Bekräfta");
  EXPECT_EQ(sporsmal[0].tekst, "oversikt.txt finns redan.\nVill du ersätta den?");
  EXPECT_TRUE(testhjelp::lesFil(data / "som-text.txt").starts_with("Kupong\xf6versikt Kovanta - Stryktipset"));
  EXPECT_TRUE(testhjelp::lesFil(data / "som-rtf.rtf").starts_with("{\\rtf1"));
  EXPECT_FALSE(fs::exists(data / "som-text"));
  const platform::IniFil ini(v.mappe() / "Inifiler" / "Kovanta.ini");
  EXPECT_EQ(ini.lesHeltall("Utskrift", "Cols", -1), 0);
  EXPECT_EQ(ini.lesHeltall("Utskrift", "Type", -1), 1);
}

// The columns and rows boxes lay out a listing longer than one column of 40 rows.
TEST_F(Utskrift, CouponOverviewColumnsAndRowsBoxesLayOutTheListing) {
  v.klikk(komp::hovedvindu::Tegnramme, 10, 2);
  v.klikk(komp::hovedvindu::Tegnramme, 11, 2);
  v.klikk(komp::hovedvindu::Tegnramme, 9, 1);
  d.neste(komp::systemprisdialog::Vindu,
          [](QDialog& a) { QTest::keyClick(barn<QLineEdit>(a, komp::systemprisdialog::SpillFor), Qt::Key_Return); });
  v.sidefelt(2);
  ASSERT_EQ(kovanta::modul().motor.sys.Systemrekker, 54);
  velg("Kuponger");
  QStringList sextio, fyrtio;
  d.neste("MainForm", [&](QDialog& f) {
    auto& vindu = static_cast<output::TMainForm&>(f);
    sextio = vindu.Editor()->toPlainText().split('\n');
    auto* rader = barn<QComboBox>(f, "cbRow");
    ASSERT_TRUE(rader->isVisible());
    rader->setFocus();
    QTest::keyClick(rader, Qt::Key_Home);  // "40 rader"
    fyrtio = vindu.Editor()->toPlainText().split('\n');
    barn<QAction>(f, "FileExit")->trigger();
  });
  v.sidefelt(8);
  ASSERT_GT(sextio.size(), 4);
  ASSERT_GT(fyrtio.size(), 4);
  EXPECT_EQ(sextio[4].size(), 16);                                      // 54 rows fit in the first column of 60
  EXPECT_EQ(fyrtio[4].size(), 16 + 3 + 16) << fyrtio[4].toStdString();  // a second column after 40
  EXPECT_TRUE(fyrtio.contains("------------- 10   ------------- 50")) << fyrtio.join('\n').toStdString();
  EXPECT_EQ(platform::IniFil(v.mappe() / "Inifiler" / "Kovanta.ini").lesHeltall("Utskrift", "Rows", -1), 0);
}

// The boxes stay in sight in a window made as narrow as it goes.
TEST_F(Utskrift, CouponOverviewBoxesStayInSight) {
  beregn();
  EXPECT_TRUE(platform::IniFil(v.mappe() / "Inifiler" / "Kovanta.ini").skrivHeltall("Utskrift", "Width", 200).ok());
  velg("Kuponger");
  d.neste("MainForm", [](QDialog& f) {
    for (const char* navn : {"FontName", "FontSize", "cbCol", "cbRow"}) {
      SCOPED_TRACE(navn);
      auto* boks = barn<QComboBox>(f, navn);
      EXPECT_TRUE(boks->isVisible());
      const QRect i = QRect(boks->mapTo(&f, QPoint(0, 0)), boks->size());
      EXPECT_TRUE(f.rect().contains(i)) << i.x() << "+" << i.width() << " in " << f.width();
    }
    barn<QAction>(f, "FileExit")->trigger();
  });
  v.sidefelt(8);
  EXPECT_EQ(d.viste.back(), "MainForm");
}

// The listing lines up in a monospace font: a stored family that is not installed shows in
// Liberation Mono and stays the stored choice. The size box takes whole numbers in range only.
TEST_F(Utskrift, CouponOverviewFontAndSize) {
  ASSERT_FALSE(QFontDatabase::families().contains("Courier New")) << "the case of a missing Courier New";
  beregn();
  const platform::IniFil ini(v.mappe() / "Inifiler" / "Kovanta.ini");
  const struct {
    std::string lagret;  // empty: nothing stored, the default "Courier New"
    QString vist;
    std::string skrevet;  // typed into the size box
    int storrelse;
  } tilfeller[] = {{"", "Liberation Mono", "ab", 8},
                   {"Liberation Mono", "Liberation Mono", "12", 12},
                   {"Ingen sådan font", "Liberation Mono", "3", 12},
                   {"DejaVu Sans Mono", "DejaVu Sans Mono", "16", 16}};
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.lagret + " / " + t.skrevet);
    if (!t.lagret.empty()) {
      EXPECT_TRUE(ini.skrivTekst("Utskrift_2", "Font", t.lagret).ok());
    }
    velg("Kuponger");
    d.neste("MainForm", [&](QDialog& f) {
      auto& vindu = static_cast<output::TMainForm&>(f);
      EXPECT_EQ(barn<QComboBox>(f, "FontName")->currentText(), t.vist);
      EXPECT_EQ(QFontInfo(vindu.Editor()->font()).family(), t.vist);
      EXPECT_TRUE(QFontInfo(vindu.Editor()->font()).fixedPitch());
      QLineEdit* storrelse = barn<QComboBox>(f, "FontSize")->lineEdit();
      storrelse->setFocus();
      storrelse->selectAll();
      QTest::keyClick(storrelse, Qt::Key_Backspace);
      QTest::keyClicks(storrelse, QString::fromStdString(t.skrevet));
      QTest::keyClick(storrelse, Qt::Key_Return);
      EXPECT_EQ(vindu.Editor()->font().pointSize(), t.storrelse);
      EXPECT_EQ(storrelse->text(), QString::number(t.storrelse));
      barn<QAction>(f, "FileExit")->trigger();
    });
    v.sidefelt(8);
    EXPECT_EQ(ini.lesTekst("Utskrift_2", "Font", ""), t.lagret.empty() ? "Courier New" : t.lagret);
    EXPECT_EQ(ini.lesHeltall("Utskrift_2", "Size", -1), t.storrelse);
  }
}

// The coupon overview's save truncated the file before writing: a save that failed half-way (here
// the file size limit, standing in for a full disk) lost the file there was. It is replaced whole.
TEST_F(Utskrift, ACouponOverviewSaveThatFailsKeepsTheFile) {
  beregn();
  velg("Kuponger");
  const fs::path fil = data / "oversikt.txt";
  testhjelp::skrivFil(fil, "gammal");
  d.neste("MainForm", [&](QDialog& f) {
    auto& vindu = static_cast<output::TMainForm&>(f);
    v.skript.svarFil(fil);
    v.skript.svarJa();  // overwrite
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit gammel{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gammel), 0);
    rlimit grense = gammel;
    grense.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grense), 0);
    vindu.lagreSom();
    besvart();
    ::setrlimit(RLIMIT_FSIZE, &gammel);
    barn<QAction>(f, "FileExit")->trigger();
  });
  v.sidefelt(8);
  EXPECT_EQ(testhjelp::lesFil(fil), "gammal");
  const auto viste = v.skript.dialoger();
  ASSERT_FALSE(viste.empty());
  EXPECT_EQ(viste.back().tittel, "Fel");
  EXPECT_EQ(viste.back().tekst, "Kan inte spara " + fil.string());
  for (const auto& e : fs::directory_iterator(data.sti()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".oversikt.txt")) << "left behind: " << e.path();
}

// The chooser opens without waiting: the click returns with it up, modal, and the module busy;
// what was chosen opens once it is answered. The module unloaded with the chooser open takes it
// away, and nothing follows.
TEST_F(Utskrift, TheChooserOpensWithoutWaitingAndTheChoiceFollowsItsAnswer) {
  beregn();
  for (const bool lossFra : {false, true}) {
    SCOPED_TRACE(lossFra);
    // Answered by hand below, not by a script.
    platform::settDialogkjorer({});
    v.klikkSidefelt(8);
    const QPointer<QWidget> valg = vistVindu(QStringLiteral("utskrift"));
    ASSERT_FALSE(valg.isNull());
    EXPECT_NE(valg->windowModality(), Qt::NonModal);
    EXPECT_TRUE(KovantiOpptatt());
    QTest::qWait(100);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "MainForm");
    if (lossFra) {
      v.lossFra();
      ASSERT_TRUE(QTest::qWaitFor([&] { return valg.isNull(); }, 5000));
      EXPECT_EQ(platform::ventendeDialoger(), 0);
      EXPECT_FALSE(KovantiOpptatt());
      continue;
    }
    auto& chooser = static_cast<QDialog&>(*valg);
    barn<QRadioButton>(chooser, "Kuponger")->setChecked(true);
    QTest::mouseClick(barn<QPushButton>(chooser, "OK"), Qt::LeftButton);
    const QPointer<QWidget> oversikt = vistVindu(QStringLiteral("MainForm"));
    ASSERT_FALSE(oversikt.isNull());
    EXPECT_TRUE(KovantiOpptatt());
    barn<QAction>(static_cast<QDialog&>(*oversikt), "FileExit")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oversikt.isNull(); }, 5000));
    EXPECT_EQ(platform::ventendeDialoger(), 0);
    EXPECT_FALSE(KovantiOpptatt());
  }
}

// Printing goes through the print dialog, opened without waiting over the window that prints: an
// accepted dialog prints on the printer it set up (here a PDF file), a cancelled one prints nothing.
TEST_F(Utskrift, TheWindowsPrintOnThePrinterTheirDialogSetUp) {
  beregn();
  const struct {
    const char* vindu;
    const char* valg;   // in the chooser
    const char* knapp;  // the print command, an action or a button
  } vinduer[] = {{"MainForm", "Kuponger", "FilePrint"}, {"VisSpilleSkjema", "Spelschema", "SkrivUt"}};
  for (const auto& w : vinduer) {
    for (const bool godta : {true, false}) {
      SCOPED_TRACE(std::string(w.vindu) + (godta ? " accepted" : " cancelled"));
      const fs::path pdf = data / (std::string(w.vindu) + ".pdf");
      d.viste.clear();
      velg(w.valg);
      d.neste(w.vindu, [&](QDialog& f) {
        if (auto* handling = f.findChild<QAction*>(w.knapp))
          handling->trigger();
        else
          QTest::mouseClick(barn<QPushButton>(f, w.knapp), Qt::LeftButton);
        // Nothing prints inside the click.
        EXPECT_FALSE(fs::exists(pdf));
      });
      d.neste("Utskriftsdialog", [&](QDialog& dialog) {
        QPrinter* skriver = static_cast<QPrintDialog&>(dialog).printer();
        skriver->setOutputFormat(QPrinter::PdfFormat);
        skriver->setOutputFileName(QString::fromStdString(pdf.string()));
        dialog.done(godta ? QDialog::Accepted : QDialog::Rejected);
      });
      v.sidefelt(8);
      EXPECT_EQ(d.viste, (std::vector<QString>{"utskrift", w.vindu, "Utskriftsdialog"}));
      EXPECT_EQ(d.uskriptede, 0);
      if (!godta) {
        EXPECT_FALSE(fs::exists(pdf));
        continue;
      }
      ASSERT_TRUE(fs::exists(pdf));
      EXPECT_TRUE(testhjelp::lesFil(pdf).starts_with("%PDF"));
      QPdfDocument utskrift;
      utskrift.load(QString::fromStdString(pdf.string()));
      EXPECT_EQ(utskrift.pageCount(), 1);
      fs::remove(pdf);
    }
  }
}

// The module unloaded with the print dialog open over the schedule's viewer: both go, nothing
// prints and nothing is left pending.
TEST_F(Utskrift, UnloadingWithThePrintDialogOpenLeavesNothing) {
  beregn();
  platform::settDialogkjorer({});
  output::Spilleskjema(v.form()->grensesnitt());
  const QPointer<QWidget> viser = vistVindu(QStringLiteral("VisSpilleSkjema"));
  ASSERT_FALSE(viser.isNull());
  QTest::mouseClick(barn<QPushButton>(static_cast<QDialog&>(*viser), "SkrivUt"), Qt::LeftButton);
  const QPointer<QWidget> dialog = vistVindu(QStringLiteral("Utskriftsdialog"));
  ASSERT_FALSE(dialog.isNull());
  EXPECT_NE(dialog->windowModality(), Qt::NonModal);
  EXPECT_EQ(platform::ventendeDialoger(), 2);
  v.lossFra();
  ASSERT_TRUE(QTest::qWaitFor([&] { return viser.isNull() && dialog.isNull(); }, 5000));
  EXPECT_EQ(platform::ventendeDialoger(), 0);
  EXPECT_FALSE(KovantiOpptatt());
}

// "Spara som" does not wait: the call returns with the dialog unanswered and nothing written; the
// answer writes. The module unloaded while it is unanswered takes the overview, and the answer
// that comes then writes nothing.
TEST_F(Utskrift, TheSaveDialogDoesNotWaitAndAnAnswerAfterTheModuleWentWritesNothing) {
  beregn();
  const fs::path fil = data / "oversikt.txt";
  for (const bool lossFra : {false, true}) {
    SCOPED_TRACE(lossFra);
    // The overview answered by hand below, not by a script.
    platform::settDialogkjorer({});
    output::visKupongoversikt(v.form()->grensesnitt());
    const QPointer<QWidget> oversikt = vistVindu(QStringLiteral("MainForm"));
    ASSERT_FALSE(oversikt.isNull());
    v.skript.holdSvar = true;
    v.skript.svarFil(fil);
    static_cast<output::TMainForm&>(*oversikt).lagreSom();
    EXPECT_EQ(v.skript.holdte(), 1u);
    QTest::qWait(50);
    EXPECT_FALSE(fs::exists(fil));
    if (lossFra) v.lossFra();
    v.skript.holdSvar = false;
    v.skript.slipp();
    // Left open after the answer: the overview, unless it went with the module.
    const int kvar = lossFra ? 0 : 1;
    ASSERT_TRUE(QTest::qWaitFor([kvar] { return platform::ventendeDialoger() == kvar; }, 5000));
    EXPECT_EQ(fs::exists(fil), !lossFra);
    if (lossFra) {
      EXPECT_TRUE(oversikt.isNull());
      continue;
    }
    barn<QAction>(static_cast<QDialog&>(*oversikt), "FileExit")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
    fs::remove(fil);
  }
}

}  // namespace
