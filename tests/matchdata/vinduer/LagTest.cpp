// The team editor, opened from the update dialog's second choice: its team lists, the choice
// between list names and free text, the sorting after editing, and the 26 names it stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <sstream>

#include "Hjelp.h"
#include "Runde.h"
#include "matchdata/qt/Lag.h"
#include "module/hovedvindu/Modul.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiSkriptet.h"

namespace matchtest {
namespace {

using kovanta::test::barn;
using kovanta::test::trykk;
using matchdata::TLag;

// "Lägg in kuponglagen manuellt" and "OK" in the update dialog, then the script for the editor.
void apneLag(Runde& r, const std::function<void(TLag&)>& skript) {
  r.dialoger.neste(QStringLiteral("LastNEd"), [](QDialog& d) {
    barn<QRadioButton>(d, QStringLiteral("Manuelt"))->click();
    EXPECT_FALSE(barn<QCheckBox>(d, QStringLiteral("CheckBox1"))->isVisible());
    trykk(d, QStringLiteral("BitBtn1"));
  });
  r.dialoger.neste(QStringLiteral("Lag"), [skript](QDialog& d) { skript(static_cast<TLag&>(d)); });
  r.v.sidefelt(1);
  ASSERT_EQ(r.dialoger.viste, (std::vector<QString>{QStringLiteral("LastNEd"), QStringLiteral("Lag")}));
}

QTableWidget* tabell(TLag& lag) { return barn<QTableWidget>(lag, QStringLiteral("tsGrid1")); }

// Where a key goes, as from the keyboard: into an open list of completions, else the field.
QWidget* mottaker(QWidget* felt) {
  QWidget* liste = QApplication::activePopupWidget();
  return liste ? liste : felt;
}

// Types a name into a team cell, then the keys (Enter unless told).
void skriv(TLag& lag, int rad, int kol, const QString& tekst, const std::vector<Qt::Key>& taster = {Qt::Key_Return}) {
  QTableWidget* t = tabell(lag);
  // The player types into the editor's window (the test platform leaves no window active once a
  // list of completions has closed).
  lag.activateWindow();
  t->setFocus();
  t->setCurrentCell(rad, kol);  // a team cell opens its list when it becomes current
  QApplication::processEvents();
  // The cell's own editor (the ones of cells edited before may not be gone yet).
  auto* liste = qobject_cast<QComboBox*>(t->indexWidget(t->model()->index(rad, kol)));
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->objectName(), "Lagliste");
  QLineEdit* felt = liste->lineEdit();
  felt->selectAll();
  for (const QChar c : tekst) QTest::keyClick(mottaker(felt), c.toLatin1());
  for (const Qt::Key k : taster) QTest::keyClick(mottaker(felt), k);
  QApplication::processEvents();
}

// Clicks the choice with this text.
void velgSort(TLag& lag, const char* valg) {
  for (QRadioButton* b : lag.findChildren<QRadioButton*>())
    if (b->text() == QString::fromUtf8(valg)) b->click();
}

TEST(Lag, OpensWithTheMainWindowsTeamsAndStoresTheGrid) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  r.v.form()->oppdaterKamp(false);
  apneLag(r, [&](TLag& lag) {
    EXPECT_EQ(lag.windowTitle(), "Uppdatera laginformation");
    QTableWidget* t = tabell(lag);
    EXPECT_EQ(t->rowCount(), 13);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "M.");
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), "Hemmalag");
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Bortalag");
    EXPECT_EQ(t->columnWidth(1), 110);
    EXPECT_EQ(t->columnWidth(2), 110);
    EXPECT_EQ(t->item(12, 0)->text(), "13");
    EXPECT_FALSE(t->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(t->item(0, 1)->text(), "FilH1");
    EXPECT_EQ(t->item(12, 2)->text(), "FilB13");
    // The English list is offered first, its file created with its one name.
    EXPECT_EQ(lag.tLagoppsett(), QStringList{QStringLiteral("Arsenal")});
    EXPECT_EQ(lesFil(r.v.mappe() / "Stat" / "england.txt"), "Arsenal\r\n");
    skriv(lag, 0, 1, QStringLiteral("Arsenal"));
    trykk(lag, QStringLiteral("BitBtn1"));
  });
  // The 26 names in section "Lag", H1, B1, H2, B2, ... in that order.
  std::vector<std::string> nokler;
  std::istringstream ini(lesFil(r.v.mappe() / "Inifiler" / "Kovanta.ini"));
  bool iLag = false;
  for (std::string linje; std::getline(ini, linje);) {
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    if (linje.starts_with('['))
      iLag = linje == "[Lag]";
    else if (iLag && linje.find('=') != std::string::npos)
      nokler.push_back(linje);
  }
  ASSERT_EQ(nokler.size(), 26U);
  EXPECT_EQ(nokler[0], "H1=Arsenal");
  EXPECT_EQ(nokler[1], "B1=FilB1");
  EXPECT_EQ(nokler[2], "H2=FilH2");
  EXPECT_EQ(nokler[25], "B13=FilB13");
  // The main window goes on showing the coupon information.
  EXPECT_EQ(r.lag(1, 1), "FilH1");
  EXPECT_TRUE(r.foresporsler().empty());
}

// Team names the player typed that could not be stored were dropped without a word.
TEST(Lag, NamesThatCannotBeStoredAreTold) {
  Runde r;
  const fs::path ini = r.v.mappe() / "Inifiler" / "Kovanta.ini";
  apneLag(r, [&](TLag& lag) {
    skriv(lag, 0, 1, QStringLiteral("Arsenal"));
    fs::remove(ini);
    fs::create_directories(ini / "hinder");  // a folder where the file should be
    trykk(lag, QStringLiteral("BitBtn1"));
  });
  std::vector<std::pair<std::string, std::string>> viste;
  for (const auto& p : r.v.skript.dialoger()) viste.emplace_back(p.tittel, p.tekst);
  EXPECT_EQ(viste, (std::vector<std::pair<std::string, std::string>>{
                       {"Fel", "Inställningarna kunde inte sparas i " + ini.string() +
                                   ": där filen ska ligga finns en mapp."}}));
}

TEST(Lag, AvbrytStoresNothing) {
  Runde r;
  apneLag(r, [](TLag& lag) { trykk(lag, QStringLiteral("BitBtn2")); });
  EXPECT_EQ(platform::IniFil(r.v.mappe() / "Inifiler" / "Kovanta.ini").lesTekst("Lag", "H1", "ingen"), "ingen");
}

TEST(Lag, EachKindReadsItsFile) {
  Runde r;
  testhjelp::skrivFil(r.v.mappe() / "Stat" / "divlag.txt", "Dezovud\r\n\r\nLumetra IF\r\n\r\n\r\nSarvinel BK\r\n");
  apneLag(r, [&](TLag& lag) {
    velgSort(lag, "Svenska lag");
    EXPECT_EQ(lag.tLagoppsett(), QStringList{QStringLiteral("AIK")});
    EXPECT_EQ(lesFil(r.v.mappe() / "Stat" / "sverige.txt"), "AIK\r\n");
    EXPECT_EQ(QApplication::focusWidget(), tabell(lag));
    velgSort(lag, "Andra lag");
    EXPECT_EQ(lag.tLagoppsett(),
              (QStringList{QStringLiteral("Dezovud"), QStringLiteral("Lumetra IF"), QStringLiteral("Sarvinel BK")}));
  });
}

// What a team cell holds after typing and Enter: with "Auto" a name of the list, the one the list
// of completions shows, or the old name; with "Manuellt" also the text as typed. Enter ends the
// edit either way.
TEST(Lag, AutoTakesOnlyListNamesManuelltAnyName) {
  Runde r;
  testhjelp::skrivFil(r.v.mappe() / "Stat" / "england.txt", "Arsenal\r\nBolton\r\nBournemouth\r\nChelsea\r\n");
  const struct {
    const char* redigera;
    QString skrevet;
    std::vector<Qt::Key> taster;
    QString cellen;
  } kTilfeller[] = {
      {"Auto", "Okant FC", {Qt::Key_Return}, "*"},
      {"Auto", "chelsea", {Qt::Key_Return}, "Chelsea"},
      {"Auto", "bo", {Qt::Key_Return}, "Bolton"},
      {"Auto", "BOU", {Qt::Key_Enter}, "Bournemouth"},
      {"Auto", "bo", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "Bournemouth"},
      {"Manuellt", "Okant FC", {Qt::Key_Return}, "Okant FC"},
      {"Manuellt", "bo", {Qt::Key_Return}, "bo"},
      {"Manuellt", "bo", {Qt::Key_Down, Qt::Key_Return}, "Bolton"},
  };
  apneLag(r, [&](TLag& lag) {
    QTableWidget* t = tabell(lag);
    int rad = 0;
    for (const auto& k : kTilfeller) {
      SCOPED_TRACE(std::string(k.redigera) + " " + k.skrevet.toStdString());
      velgSort(lag, k.redigera);
      EXPECT_EQ(lag.baraFraListe(), std::string(k.redigera) == "Auto");
      skriv(lag, rad, 1, k.skrevet, k.taster);
      EXPECT_EQ(t->item(rad, 1)->text(), k.cellen);
      EXPECT_EQ(t->indexWidget(t->model()->index(rad, 1)), nullptr);  // the edit has ended
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      ++rad;
    }
  });
}

TEST(Lag, EditedTeamFilesAreSortedWhenTheGridIsBack) {
  Runde r;
  const fs::path stat = r.v.mappe() / "Stat";
  apneLag(r, [&](TLag& lag) {
    trykk(lag, QStringLiteral("BitBtn3"));
    const auto poster = r.v.skript.poster;
    ASSERT_FALSE(poster.empty());
    EXPECT_EQ(poster.back().art, platform::UiSkriptet::Art::Dokument);
    EXPECT_EQ(poster.back().tekst, (stat / "england.txt").string());
    // What the player typed in the editor meanwhile.
    testhjelp::skrivFil(stat / "england.txt", "chelsea\r\nArsenal\r\n\r\nBurnley\r\n");
    testhjelp::skrivFil(stat / "sverige.txt", "\xD6rgryte\r\nAIK\r\nZebra FF\r\n");
    tabell(lag)->clearFocus();
    tabell(lag)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(lesFil(stat / "england.txt"), "\r\nArsenal\r\nBurnley\r\nchelsea\r\n");
    EXPECT_EQ(lesFil(stat / "sverige.txt"), "AIK\r\nZebra FF\r\n\xD6rgryte\r\n");
    EXPECT_EQ(lag.tLagoppsett(),
              (QStringList{QStringLiteral("Arsenal"), QStringLiteral("Burnley"), QStringLiteral("chelsea")}));
    // Once sorted, the grid's focus leaves the files alone.
    testhjelp::skrivFil(stat / "england.txt", "Wolves\r\nArsenal\r\n");
    tabell(lag)->clearFocus();
    tabell(lag)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(lesFil(stat / "england.txt"), "Wolves\r\nArsenal\r\n");
  });
}

// "Redigera lag..." that opens no editor: with the file there, no program could open it; without
// it, the file could not be opened. Either way nothing is sorted afterwards.
TEST(Lag, AnEditorThatDoesNotOpenIsReportedAndNothingIsSorted) {
  const struct {
    const char* navn;
    bool filFinnes;
    const char* tittel;
  } kTilfeller[] = {
      {"no text editor", true, "OBS"},
      {"file gone", false, "Fel"},
  };
  for (const auto& t : kTilfeller) {
    SCOPED_TRACE(t.navn);
    Runde r;
    const fs::path stat = r.v.mappe() / "Stat";
    testhjelp::skrivFil(stat / "sverige.txt", "Zebra FF\r\nAIK\r\n");
    r.v.skript.apningLykkes = false;
    apneLag(r, [&](TLag& lag) {
      if (!t.filFinnes) fs::remove(stat / "england.txt");
      trykk(lag, QStringLiteral("BitBtn3"));
      tabell(lag)->clearFocus();
      tabell(lag)->setFocus();
      QApplication::processEvents();
    });
    EXPECT_EQ(lesFil(stat / "sverige.txt"), "Zebra FF\r\nAIK\r\n");
    const auto d = r.v.skript.dialoger();
    ASSERT_EQ(d.size(), 1U);
    EXPECT_EQ(d[0].tittel, t.tittel);
    EXPECT_EQ(d[0].tekst, t.filFinnes ? "Det finns ingen textredigerare som kan öppna filen \"" +
                                            (stat / "england.txt").string() +
                                            "\". Installera en textredigerare och försök igen."
                                      : std::string("Kan inte öppna filen \"ENGLAND.TXT\"!"));
  }
}

TEST(Lag, AFileThatCannotBeReadIsReported) {
  Runde r;
  fs::create_directories(r.v.mappe() / "Stat" / "england.txt");  // a folder where the file should be
  apneLag(r, [](TLag& lag) { EXPECT_TRUE(lag.tLagoppsett().isEmpty()); });
  const auto d = r.v.skript.dialoger();
  ASSERT_EQ(d.size(), 1U);
  EXPECT_EQ(d[0].tittel, "Fel");
  EXPECT_EQ(d[0].tekst, "Kan inte öppna filen \"ENGLAND.TXT\"!");
}

// A list that cannot be read as the editor is made is told once the editor shows, over it, and
// once only: a box opened before the editor would sit behind it, blocked by it.
TEST(Lag, AListThatCannotBeReadAtOpeningIsToldOnceTheEditorShows) {
  const Mappe m{"lag-apning"};
  fs::create_directories(m / "Stat" / "england.txt");  // a folder where the file should be
  platform::UiSkriptet skript;
  const platform::BrukUi bruk(skript);
  TLag lag(nullptr, m / "Stat", platform::IniFil(m / "Kovanta.ini"), {});
  EXPECT_TRUE(skript.dialoger().empty());
  lag.show();
  ASSERT_EQ(skript.dialoger().size(), 1U);
  EXPECT_EQ(skript.dialoger()[0].tekst, "Kan inte öppna filen \"ENGLAND.TXT\"!");
  lag.hide();
  lag.show();
  EXPECT_EQ(skript.dialoger().size(), 1U);
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
}

}  // namespace
}  // namespace matchtest
