// Saving under a description, the list of saved systems with delete and win entry, opening a
// saved system, and distribution files.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "Dialogskript.h"
#include "Vert.h"
#include "engine/Modell.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/Eksport.h"
#include "module/hovedvindu/Aapne.h"
#include "module/hovedvindu/Lagre.h"
#include "module/hovedvindu/Sidefelt.h"
#include "module/hovedvindu/Systemtittel.h"
#include "platform/Cp1252.h"
#include "storage/Systemfil.h"
#include "storage/Varsel.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

namespace fs = std::filesystem;

// Expected text of the information box after every successful save, whether to the system folder
// or to a distribution file. Several tests compare against this one string.
constexpr const char* kSparat = "Systemet är sparat - välj \"Inlämning av spel\" för att spela.";

// Expected preset description for game 0 in the current week. It matches beskrivelseForslag(0,
// week) as checked in the first test, so week 7 gives the text ending in "vecka 7".
std::string forslag() { return "Stryktipset vecka " + std::to_string(engine::Ukenummer()); }

// Expected main window caption: the current week, then the system's name in brackets. A system
// with no name gives empty brackets, which the unreadable-file case checks with tittel("").
QString tittel(const std::string& navn) {
  return QStringLiteral("Kovanta   -  vecka %1  [%2]").arg(engine::Ukenummer()).arg(QString::fromStdString(navn));
}

// Folder where saved systems are written, below the folder the Vert reports. Tests check it for
// file names and for emptiness.
fs::path systemmappe(const Vert& v) { return v.mappe() / "Kovanta" / "System"; }

// Returns the bare file names in sorted order. std::filesystem leaves the order of directory
// iteration unspecified, and sorting makes the vector comparisons below independent of it.
// directory_iterator throws if the folder does not exist.
std::vector<std::string> filer(const fs::path& mappe) {
  std::vector<std::string> navn;
  for (const auto& e : fs::directory_iterator(mappe)) navn.push_back(e.path().filename().string());
  std::sort(navn.begin(), navn.end());
  return navn;
}

// A failed read is recorded as a non-fatal failure that names the file. The zero-initialised
// record is still returned, so the test goes on and the field checks that follow fail visibly
// instead of reading garbage.
engine::SystemRec les(const fs::path& fil) {
  engine::SystemRec s{};
  EXPECT_TRUE(storage::LesSystemfil(fil, s).ok()) << fil;
  return s;
}

// Converts the stored Cp1252 name bytes back to a std::string, so names with non-ASCII letters
// such as "Måndagssystem" can be compared with literals.
std::string navn(const engine::SystemRec& s) { return platform::fraCp1252(s.Navn.bytes()); }

// The save dialog: a description (or the preset), then "Spara".
Dialogskript::Handling spara(std::optional<QString> beskrivelse = std::nullopt) {
  // The optional description is captured by value. With nullopt the field is left untouched, so
  // the dialog's preset description is what gets saved.
  return [beskrivelse](QDialog& l) {
    if (beskrivelse) skrivFelt(l, komp::lagredialog::Beskrivning, *beskrivelse);
    trykk(l, komp::lagredialog::Spara);
  };
}

// Handler that only presses the named button, for dialogs whose contents the test does not need to
// change.
Dialogskript::Handling knapp(const QString& navn) {
  return [navn](QDialog& d) { trykk(d, navn); };
}

// The game index picks the prefix, 0 and 1 giving different ones. The week number is inserted
// exactly as passed, 7 or 52.
TEST(Lagre, BeskrivelsesforslagEtterSpelOgUke) {
  EXPECT_EQ(beskrivelseForslag(0, 7), "Stryktipset vecka 7");
  EXPECT_EQ(beskrivelseForslag(1, 52), "Europatipset vecka 52");
}

// Saves three times. The second save uses the same description as the first and rewrites
// p0000001.ST2. The third uses a new description and gets p0000002.ST2.
TEST(Lagre, SammeSystemSammeUkeSkriverOverAnnenBeskrivelseGirNesteNummer) {
  Vert v;
  Dialogskript d;
  // Thirteen matches: 1, X, 2 and eight more 1s are 11 single signs, "1X" is one half cover and
  // "1X2" is one full cover. These are the 11 / 1 / 1 figures the dialog labels must show.
  v.merk("1 X 2 1X 1 1 1 1 1 1 1 1 1X2");
  d.neste(komp::lagredialog::Vindu, [](QDialog& l) {
    EXPECT_EQ(l.windowTitle(), "Spara som");
    EXPECT_EQ(barn<QLineEdit>(l, komp::lagredialog::Beskrivning)->text().toStdString(), forslag());
    EXPECT_EQ(barn<QLineEdit>(l, komp::lagredialog::Beskrivning)->maxLength(), 30);
    EXPECT_EQ(barn<QComboBox>(l, komp::lagredialog::Inlamnat)->currentText(), "Ja");
    // No price has been computed before this save, so the system-rows figure is 0.
    EXPECT_EQ(barn<QLabel>(l, komp::lagredialog::verdi(1))->text(), "0");   // system rows
    EXPECT_EQ(barn<QLabel>(l, komp::lagredialog::verdi(2))->text(), "11");  // sure
    EXPECT_EQ(barn<QLabel>(l, komp::lagredialog::verdi(3))->text(), "1");   // half
    EXPECT_EQ(barn<QLabel>(l, komp::lagredialog::verdi(4))->text(), "1");   // full
    trykk(l, komp::lagredialog::Spara);
  });
  // Side bar area 7 brings up the save dialog. The handler queued above runs when that dialog
  // appears.
  v.sidefelt(7);
  // The first save in an empty folder is numbered p0000001.
  EXPECT_EQ(filer(systemmappe(v)), std::vector<std::string>{"p0000001.ST2"});
  engine::SystemRec s = les(systemmappe(v) / "p0000001.ST2");
  EXPECT_EQ(navn(s), forslag());
  EXPECT_EQ(s.Uke, 60);
  EXPECT_EQ(s.Innlevert, 1);
  EXPECT_EQ(s.AntallUker, 1);
  EXPECT_EQ(s.Radpris, 1);
  EXPECT_EQ(s.Spel, 0);
  // Filnavn holds the full path of the saved file, not only its name.
  EXPECT_EQ(platform::fraCp1252(s.Filnavn.bytes()), (systemmappe(v) / "p0000001.ST2").string());
  const auto meldinger = v.skript.dialoger();
  ASSERT_EQ(meldinger.size(), 1u);
  // A note, not a question.
  EXPECT_EQ(meldinger[0].tittel, "OBS");
  EXPECT_EQ(meldinger[0].tekst, kSparat);
  EXPECT_EQ(meldinger[0].ikon, platform::Ikon::Informasjon);
  EXPECT_EQ(v.form()->windowTitle(), tittel(forslag()));

  // The same description again, after an edit: the same file, with the edit.
  v.klikk(komp::hovedvindu::Tegnramme, 0, 1);
  d.neste(komp::lagredialog::Vindu, [](QDialog& l) {
    // "Nej" under "Inlämnat spel".
    auto* inlamnat = barn<QComboBox>(l, komp::lagredialog::Inlamnat);
    inlamnat->setFocus();
    // One step down from the preset "Ja" selects the other answer, which is stored as Innlevert 0.
    QTest::keyClick(inlamnat, Qt::Key_Down);
    trykk(l, komp::lagredialog::Spara);
  });
  v.sidefelt(7);
  // Still a single file: the same description in the same session rewrote p0000001 instead of
  // adding a file.
  EXPECT_EQ(filer(systemmappe(v)), std::vector<std::string>{"p0000001.ST2"});
  s = les(systemmappe(v) / "p0000001.ST2");
  EXPECT_EQ(s.Tegn[0][1], 1);
  EXPECT_EQ(s.Innlevert, 0);

  // A new description takes the next free number, and the first file keeps its original name.
  d.neste(komp::lagredialog::Vindu, spara(QStringLiteral("Måndagssystem")));
  v.sidefelt(7);
  EXPECT_EQ(filer(systemmappe(v)), (std::vector<std::string>{"p0000001.ST2", "p0000002.ST2"}));
  EXPECT_EQ(navn(les(systemmappe(v) / "p0000002.ST2")), "Måndagssystem");
  EXPECT_EQ(navn(les(systemmappe(v) / "p0000001.ST2")), forslag());
  EXPECT_EQ(v.form()->windowTitle(), tittel("Måndagssystem"));
}

// Unloading with lossFra and loading again with last breaks the link to the earlier file. Saving
// under the same preset description then creates p0000002 instead of rewriting p0000001, unlike
// the same-session case above.
TEST(Lagre, EtterOmstartLagerForsteLagringEnNyFil) {
  Vert v;
  Dialogskript d;
  v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
  d.neste(komp::lagredialog::Vindu, spara());
  v.sidefelt(7);
  v.lossFra();
  v.last();
  d.neste(komp::lagredialog::Vindu, spara());
  v.sidefelt(7);
  EXPECT_EQ(filer(systemmappe(v)), (std::vector<std::string>{"p0000001.ST2", "p0000002.ST2"}));
}

TEST(Lagre, TomBeskrivelseAvvisesOgDialogenBlirStaaende) {
  Vert v;
  Dialogskript d;
  // Captures v by reference so the recorded boxes can be checked while the dialog is still open.
  d.neste(komp::lagredialog::Vindu, [&](QDialog& l) {
    skrivFelt(l, komp::lagredialog::Beskrivning, "");
    trykk(l, komp::lagredialog::Spara);
    // The empty name is rejected with an error box. The dialog stays open and focus goes back to
    // the description field, so the player can type a name.
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(l.focusWidget(), barn<QLineEdit>(l, komp::lagredialog::Beskrivning));
    const auto meldinger = v.skript.dialoger();
    ASSERT_EQ(meldinger.size(), 1u);
    EXPECT_EQ(meldinger[0].tittel, "Fel");
    EXPECT_EQ(meldinger[0].tekst, "Du måste spara systemet med ett namn!");
    // Avbryt closes the dialog without saving anything.
    trykk(l, komp::lagredialog::Avbryt);
  });
  v.sidefelt(7);
  // Escape closes it without a result too.
  d.neste(komp::lagredialog::Vindu, [](QDialog& l) { QTest::keyClick(&l, Qt::Key_Escape); });
  v.sidefelt(7);
  // Both the Avbryt case and the Escape case showed the dialog. The folder stays empty and only
  // the single error box was recorded.
  EXPECT_EQ(d.viste.size(), 2u);
  EXPECT_TRUE(fs::is_empty(systemmappe(v)));
  EXPECT_EQ(v.skript.dialoger().size(), 1u);
}

// The caption of the embedded main window is not seen: the system's name shows in the window.
TEST(Lagre, SystemetsNavnSynesIVinduet) {
  Vert v;
  Dialogskript d;
  auto* navnet = v.finn<QLabel>(komp::hovedvindu::Systemnavn);
  // Before any save the name line is hidden.
  EXPECT_FALSE(navnet->isVisibleTo(v.form()));
  v.merk("1 X 2 1X 1 1 1 1 1 1 1 1 1X2");
  // Returns true only when the label shows the full name. The expectations inside still check, on
  // every call, that the label is visible, that its tooltip holds the whole name and that its text
  // fits the label's width.
  const auto fullt = [&](const QString& navn) {
    EXPECT_TRUE(navnet->isVisibleTo(v.form()));
    EXPECT_EQ(navnet->toolTip(), navn);
    // Never past the label: a name too long for it ends in an ellipsis.
    EXPECT_LE(navnet->fontMetrics().horizontalAdvance(navnet->text()), navnet->contentsRect().width());
    return navnet->text() == "System: " + navn;
  };

  // Saved under a description of the most characters it may have.
  const QString beskrivelse = QStringLiteral("Ett system med ett mycket lång");
  d.neste(komp::lagredialog::Vindu, spara(beskrivelse));
  v.sidefelt(7);
  EXPECT_EQ(v.form()->windowTitle(), tittel(beskrivelse.toStdString()));
  EXPECT_TRUE(fullt(beskrivelse)) << navnet->text().toStdString();
  // It stands in the free strip above the game choice, clear of the level choice.
  EXPECT_TRUE(v.form()->rect().contains(navnet->geometry()));
  EXPECT_FALSE(navnet->geometry().intersects(v.finn<QWidget>(komp::hovedvindu::Nivaavelger)->geometry()));
  EXPECT_FALSE(navnet->geometry().intersects(v.finn<QWidget>(komp::hovedvindu::Spelvalg)->geometry()));
  bilde(*v.vindu(), "hovedvindu_systemnavn");

  // A distribution file's name has no such limit.
  const QString fil = QStringLiteral("Omgång 12 från klubbens gemensamma system, version tre.gj4");
  // Sets a file name longer than any description directly. The label must then be elided: it keeps
  // the "System: " prefix and ends in U+2026, so fullt returns false.
  settSystemtittel(*v.form(), fil);
  EXPECT_FALSE(fullt(fil));
  EXPECT_TRUE(navnet->text().startsWith(QStringLiteral("System: Omgång 12"))) << navnet->text().toStdString();
  EXPECT_TRUE(navnet->text().endsWith(QChar(0x2026))) << navnet->text().toStdString();

  // Opening the other game's copy gives the caption without a name: the name goes too.
  v.skript.svarJa();
  auto* spel = v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
  spel->setFocus();
  // Key_Down on the game combo switches to the next game. The caption loses its bracketed name and
  // the name line is hidden.
  QTest::keyClick(spel, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_FALSE(v.form()->windowTitle().contains(QLatin1Char('[')));
  EXPECT_FALSE(navnet->isVisibleTo(v.form()));
}

// The side bar's price field and the name line above the game choice follow the system shown:
// an opened system shows the rows it was saved with, "Nytt system" neither price nor name.
TEST(Lagre, PrisfeltOgNavnFolgerSystemetSomVises) {
  Vert v;
  Dialogskript d;
  QLineEdit* pris = v.form()->sidefelt()->ValPris();
  auto* navnet = v.finn<QLabel>(komp::hovedvindu::Systemnavn);
  // Marks a frame, then runs the price dialog from side bar area 2 by typing the row count and
  // pressing Return. ASSERT_EQ inside the lambda returns only from the lambda.
  const auto beregn = [&](const std::string& rammen, const QString& rader) {
    v.merk(rammen);
    d.neste(komp::systemprisdialog::Vindu, [rader](QDialog& a) {
      skrivFelt(a, komp::systemprisdialog::SpillFor, rader);
      QTest::keyClick(barn<QLineEdit>(a, komp::systemprisdialog::SpillFor), Qt::Key_Return);
    });
    v.sidefelt(2);
    ASSERT_EQ(pris->text(), rader);
  };

  // Four full covers times nine singles give 3^4 = 81 rows, the figure typed in. The frame with
  // five full covers below gives 3^5 = 243.
  beregn("1X2 1X2 1X2 1X2 X X X X X X X X X", "81");
  d.neste(komp::lagredialog::Vindu, spara(QStringLiteral("Åttioett")));
  v.sidefelt(7);
  // The computed row count is stored with the saved system.
  ASSERT_EQ(les(systemmappe(v) / "p0000001.ST2").Systemrekker, 81);
  EXPECT_TRUE(navnet->isVisibleTo(v.form()));

  v.skript.svarJa();
  // With the yes answer queued, side bar area 10 replaces the system. The price reads "0", the
  // name line is hidden and the caption has no brackets.
  v.sidefelt(10);
  EXPECT_EQ(pris->text(), "0");
  EXPECT_FALSE(navnet->isVisibleTo(v.form()));
  EXPECT_FALSE(v.form()->windowTitle().contains(QLatin1Char('[')));

  // A different price, 243, is computed after the save. Opening the saved system must then show
  // its stored 81 rather than the current 243.
  beregn("1X2 1X2 1X2 1X2 1X2 X X X X X X X X", "243");
  d.neste(komp::apnedialog::Vindu, knapp(komp::apnedialog::OppnaSystem));
  v.sidefelt(6);
  EXPECT_EQ(pris->text(), "81");
  // Bold type marks a computed price. A price restored from a file is shown in normal weight.
  EXPECT_FALSE(pris->font().bold());  // saved with, not computed
  EXPECT_EQ(navnet->text(), QStringLiteral("System: Åttioett"));
}

TEST(Lagre, SystemLagretPaaAvanceradAapnesPaaAvancerad) {
  Vert v;
  Dialogskript d;
  // Level 3 is the one the checks below call Avancerad.
  v.niva(3);
  v.merk("1X 2 X 1 1 1 1 1 1 1 1 1 1");
  d.neste(komp::lagredialog::Vindu, spara(QStringLiteral("Avancerat")));
  v.sidefelt(7);
  // Two yes answers, one for the level change and one for the new system, queued in the order the
  // boxes come.
  v.skript.svarJa();
  v.niva(1);
  v.skript.svarJa();
  v.sidefelt(10);
  ASSERT_EQ(v.form()->nivaa(), Nivaa::Enkel);
  // The new system cleared the mark that was saved at row 0, column 0.
  ASSERT_EQ(sys().Tegn[0][0], 0);
  // Clears the recorded boxes so the count below covers only the opening.
  v.skript.tom();

  d.neste(komp::apnedialog::Vindu, [&](QDialog& o) {
    EXPECT_EQ(o.windowTitle(), "Redigera system");
    auto* t = barn<QTableWidget>(o, komp::apnedialog::Tabell);
    ASSERT_EQ(t->rowCount(), 1);
    // Thirteen columns. The last, "Filnamn", shows only the file name p0000001.ST2, although the
    // record stores the full path.
    ASSERT_EQ(t->columnCount(), 13);
    EXPECT_EQ(t->horizontalHeaderItem(12)->text(), "Filnamn");
    EXPECT_EQ(t->item(0, 0)->text(), "Avancerat");
    EXPECT_EQ(t->item(0, 1)->text(), "60");
    EXPECT_EQ(t->item(0, 6)->text(), "Ja");
    EXPECT_EQ(t->item(0, 9)->text(), "V");
    EXPECT_EQ(t->item(0, 12)->text(), "p0000001.ST2");
    // One submitted round with no price and no win gives zeros for price, win and result.
    EXPECT_EQ(barn<QLabel>(o, komp::apnedialog::Sammendrag)->text(),
              "Antal inlämnade omgångar: 1    -    Inlämningspris: 0    -    Vinst: 0    -    Resultat: 0");
    for (const char* k : {komp::apnedialog::TaBort, komp::apnedialog::UppdateraVinst, komp::apnedialog::OppnaSystem,
                          komp::apnedialog::Stang, komp::apnedialog::OppnaDistribusjon})
      EXPECT_TRUE(barn<QPushButton>(o, k)->isEnabled()) << k;
    trykk(o, komp::apnedialog::OppnaSystem);
  });
  v.sidefelt(6);
  // Opening the system restores the level it was saved at, even though the window was switched to
  // level 1.
  EXPECT_EQ(v.form()->nivaa(), Nivaa::Avancerad);
  EXPECT_TRUE(v.finn<QWidget>(komp::hovedvindu::Poengbetingelser1)->isVisibleTo(v.form()));
  EXPECT_EQ(sys().Tegn[0][0], 1);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 0, 1), "X");
  EXPECT_EQ(v.form()->windowTitle(), tittel("Avancerat"));
  // The system was saved before any price was computed, so Systemrekker is 0.
  EXPECT_EQ(sys().Systemrekker, 0);
  // The notice about draw numbers came first, once per opening, while Varsel is below 3.
  const auto meldinger = v.skript.dialoger();
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].tittel, "OBS");
  EXPECT_EQ(meldinger[0].tekst, storage::kVarselOmgang);
  const platform::IniFil ini(v.mappe() / "Inifiler" / "Kovanta.ini");
  // The first opening raised the notice and set Varsel to 1. Openings two and three each raise it
  // again, taking Varsel to 2 and then 3. The fourth finds Varsel no longer below 3 and raises
  // nothing, so three boxes in total.
  EXPECT_EQ(ini.lesHeltall("Oppsett", "Varsel", -1), 1);
  for (int i = 0; i < 3; ++i) v.sidefelt(6);
  EXPECT_EQ(v.skript.dialoger().size(), 3u);
  EXPECT_EQ(ini.lesHeltall("Oppsett", "Varsel", -1), 3);
}

TEST(Lagre, DistribusjonsfilenMittBlirMittGJ4OgBeholderUke) {
  Vert v;
  Dialogskript d;
  v.niva(2);
  v.merk("1 X 2 1 1X 1 1 1 1 1 1 1 1");
  // Captured before saving, so the week stored in the file can be compared with it afterwards.
  const std::uint8_t uke = sys().Uke;
  ASSERT_LT(uke, 55);
  d.neste(komp::lagredialog::Vindu, knapp(komp::lagredialog::Distribusjon));
  // The path is given without an extension. The saved file appears as "mitt.GJ4", with the
  // extension in upper case.
  v.skript.svarFil(v.mappe() / "mitt");
  v.sidefelt(7);
  const fs::path mitt = v.mappe() / "mitt.GJ4";
  ASSERT_TRUE(fs::exists(mitt));
  // A distribution file holds exactly one record, and nothing is written to the system folder.
  EXPECT_EQ(fs::file_size(mitt), engine::kSystemRecStorrelse);
  EXPECT_TRUE(fs::is_empty(systemmappe(v)));
  const engine::SystemRec s = les(mitt);
  EXPECT_EQ(s.Uke, uke);
  EXPECT_EQ(s.Spel, 0);
  EXPECT_EQ(platform::fraCp1252(s.Filnavn.bytes()), mitt.string());
  // Exactly two entries: the save-file dialog, opened in the program folder with the single .gj4
  // filter, and then the saved notice.
  ASSERT_EQ(v.skript.poster.size(), 2u);
  EXPECT_EQ(v.skript.poster[0].art, platform::UiSkriptet::Art::LagreFil);
  EXPECT_EQ(v.skript.poster[0].tekst, (v.mappe() / "Kovanta").string());
  EXPECT_EQ(v.skript.poster[0].valg, std::vector<std::string>{"Distributionsfil Kovanta (*.gj4)"});
  EXPECT_EQ(v.skript.poster[1].tittel, "OBS");
  EXPECT_EQ(v.skript.poster[1].tekst, kSparat);
  EXPECT_EQ(v.skript.poster[1].ikon, platform::Ikon::Informasjon);

  // The same name again: asked before the file is replaced; "Nej" leaves it.
  v.klikk(komp::hovedvindu::Tegnramme, 0, 2);
  v.skript.tom();
  d.neste(komp::lagredialog::Vindu, knapp(komp::lagredialog::Distribusjon));
  v.skript.svarFil(v.mappe() / "mitt");
  v.skript.svarNei();
  v.sidefelt(7);
  ASSERT_EQ(v.skript.dialoger().size(), 1u);
  EXPECT_EQ(v.skript.dialoger()[0].tekst, "mitt.GJ4 finns redan.\nVill du ersätta den?");
  EXPECT_EQ(les(mitt).Tegn[0][2], 0);
  // The name typed whole is asked about the same way (the file dialog itself asks nothing).
  v.skript.tom();
  d.neste(komp::lagredialog::Vindu, knapp(komp::lagredialog::Distribusjon));
  // The full name with its extension raises the same replace question as the bare name did.
  v.skript.svarFil(mitt);
  v.skript.svarNei();
  v.sidefelt(7);
  ASSERT_EQ(v.skript.dialoger().size(), 1u);
  EXPECT_EQ(v.skript.dialoger()[0].tekst, "mitt.GJ4 finns redan.\nVill du ersätta den?");
  EXPECT_EQ(les(mitt).Tegn[0][2], 0);

  // Opened from the list: the system comes back at its level with the file's name in the caption.
  v.skript.svarJa();
  v.niva(1);
  v.skript.svarJa();
  v.sidefelt(10);
  v.skript.tom();
  d.neste(komp::apnedialog::Vindu, knapp(komp::apnedialog::OppnaDistribusjon));
  v.skript.svarFil(v.mappe() / "mitt");
  v.sidefelt(6);
  // The file restores level 2 and the week it was saved with, and the caption shows the file name
  // instead of a description.
  EXPECT_EQ(v.form()->nivaa(), Nivaa::Medel);
  EXPECT_EQ(sys().Tegn[0][0], 1);
  EXPECT_EQ(sys().Tegn[0][2], 0);
  EXPECT_EQ(sys().Uke, uke);
  EXPECT_EQ(v.form()->windowTitle(), tittel("mitt.GJ4"));
  // Searched for, not indexed, because other boxes are recorded before the open-file dialog.
  const auto apne = std::find_if(v.skript.poster.begin(), v.skript.poster.end(),
                                 [](const auto& p) { return p.art == platform::UiSkriptet::Art::ApneFil; });
  ASSERT_NE(apne, v.skript.poster.end());
  EXPECT_EQ(apne->tekst, (v.mappe() / "Kovanta").string());
  EXPECT_EQ(apne->valg, std::vector<std::string>{"Distributionsfil Kovanta (*.gj4)"});
}

TEST(Lagre, OdelagtDistribusjonsfilGirTomtSystem) {
  Vert v;
  Dialogskript d;
  v.niva(2);
  v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
  // 100 bytes of 'x' cannot be a valid record. Opening them must give the format error and an
  // empty system.
  std::ofstream(v.mappe() / "trasig.gj4") << std::string(100, 'x');
  v.skript.tom();
  d.neste(komp::apnedialog::Vindu, knapp(komp::apnedialog::OppnaDistribusjon));
  v.skript.svarFil(v.mappe() / "trasig.gj4");
  v.sidefelt(6);
  const auto meldinger = v.skript.dialoger();
  ASSERT_FALSE(meldinger.empty());
  EXPECT_EQ(meldinger.back().tittel, "Fel");
  EXPECT_EQ(meldinger.back().tekst, kFeilFilformat);
  EXPECT_EQ(sys().Tegn[0][0], 0);
  EXPECT_EQ(sys().AntallRekker, 0);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 0, 0), "");
  // Cancelling the file dialog changes nothing.
  v.merk("1");
  d.neste(komp::apnedialog::Vindu, knapp(komp::apnedialog::OppnaDistribusjon));
  v.sidefelt(6);
  EXPECT_EQ(sys().Tegn[0][0], 1);
}

TEST(Lagre, EnDistribusjonsfilsStiSkrivesAldriOverVedLagring) {
  Vert v;
  Dialogskript d;
  v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
  d.neste(komp::lagredialog::Vindu, [](QDialog& l) {
    skrivFelt(l, komp::lagredialog::Beskrivning, "Delat");
    trykk(l, komp::lagredialog::Distribusjon);
  });
  v.skript.svarFil(v.mappe() / "delat.gj4");
  v.sidefelt(7);
  d.neste(komp::apnedialog::Vindu, knapp(komp::apnedialog::OppnaDistribusjon));
  v.skript.svarFil(v.mappe() / "delat.gj4");
  v.sidefelt(6);
  // Snapshot of the distribution file after opening it. Saving to the system folder must leave
  // every byte of it as it was.
  const auto foer = les(v.mappe() / "delat.gj4");
  d.neste(komp::lagredialog::Vindu, spara(QStringLiteral("Delat")));
  v.sidefelt(7);
  // The save goes to a new numbered file in the system folder, never back to the opened .gj4 path.
  EXPECT_EQ(filer(systemmappe(v)), std::vector<std::string>{"p0000001.ST2"});
  const auto etter = les(v.mappe() / "delat.gj4");
  EXPECT_EQ(std::memcmp(&foer, &etter, sizeof foer), 0);
}

TEST(Lagre, SletteSisteSystemSlaarAvFilknappene) {
  Vert v;
  Dialogskript d;
  v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
  d.neste(komp::lagredialog::Vindu, spara());
  v.sidefelt(7);
  v.skript.tom();
  // The answers are used in order: "Nej" for the first delete question, which keeps the row, and
  // "Ja" for the second, which removes it.
  v.skript.svarNei();
  v.skript.svarJa();
  d.neste(komp::apnedialog::Vindu, [&](QDialog& o) {
    trykk(o, komp::apnedialog::TaBort);
    EXPECT_EQ(barn<QTableWidget>(o, komp::apnedialog::Tabell)->rowCount(), 1);
    trykk(o, komp::apnedialog::TaBort);
    EXPECT_EQ(barn<QTableWidget>(o, komp::apnedialog::Tabell)->rowCount(), 0);
    // With no rows left, buttons that need a selected row are disabled, while closing and opening
    // a distribution file stay enabled.
    for (const char* k : {komp::apnedialog::TaBort, komp::apnedialog::UppdateraVinst, komp::apnedialog::OppnaSystem})
      EXPECT_FALSE(barn<QPushButton>(o, k)->isEnabled()) << k;
    for (const char* k : {komp::apnedialog::Stang, komp::apnedialog::OppnaDistribusjon})
      EXPECT_TRUE(barn<QPushButton>(o, k)->isEnabled()) << k;
    trykk(o, komp::apnedialog::Stang);
  });
  v.sidefelt(6);
  const auto spm = v.skript.dialoger();
  // Index 0 is the draw-number notice raised on opening the list. Indexes 1 and 2 are the two
  // delete questions.
  ASSERT_EQ(spm.size(), 3u);  // the notice and two questions
  EXPECT_EQ(spm[1].tittel, "Bekräfta");
  EXPECT_EQ(spm[1].tekst, "Vill du verkligen ta bort systemet?");
  EXPECT_TRUE(fs::is_empty(systemmappe(v)));
}

TEST(Lagre, VinstenFyllesInnMedBareSiffer) {
  Vert v;
  Dialogskript d;
  v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
  d.neste(komp::lagredialog::Vindu, spara());
  v.sidefelt(7);
  // Each press of UppdateraVinst opens the win dialog, which takes the next queued handler in
  // order: first the one that saves 1500, then the one that cancels.
  d.neste(komp::apnedialog::Vindu, [&](QDialog& o) {
    trykk(o, komp::apnedialog::UppdateraVinst);
    trykk(o, komp::apnedialog::UppdateraVinst);
    EXPECT_EQ(barn<QTableWidget>(o, komp::apnedialog::Tabell)->item(0, 11)->text(), "1500");
    // A win of 1500 with price 0 gives a result of 1500.
    EXPECT_EQ(barn<QLabel>(o, komp::apnedialog::Sammendrag)->text(),
              "Antal inlämnade omgångar: 1    -    Inlämningspris: 0    -    Vinst: 1500    -    Resultat: 1500");
  });
  d.neste(komp::vinstdialog::Vindu, [](QDialog& p) {
    EXPECT_EQ(p.windowTitle(), "Uppdatera vinst");
    EXPECT_EQ(barn<QLineEdit>(p, komp::vinstdialog::Vinst)->text(), "0");
    skrivFelt(p, komp::vinstdialog::Vinst, "15x00");
    // Typing "15x00" leaves "1500": the field does not keep the non-digit.
    EXPECT_EQ(barn<QLineEdit>(p, komp::vinstdialog::Vinst)->text(), "1500");
    trykk(p, komp::vinstdialog::Spara);
  });
  d.neste(komp::vinstdialog::Vindu, [](QDialog& p) {
    EXPECT_EQ(barn<QLineEdit>(p, komp::vinstdialog::Vinst)->text(), "1500");
    skrivFelt(p, komp::vinstdialog::Vinst, "7");
    // Avbryt drops the typed 7, so the stored win stays 1500.
    trykk(p, komp::vinstdialog::Avbryt);
  });
  v.sidefelt(6);
  const engine::SystemRec s = les(systemmappe(v) / "p0000001.ST2");
  EXPECT_EQ(s.Vinst, 1500);
  // Updating the win does not change the stored week.
  EXPECT_EQ(s.Uke, 60);
  EXPECT_EQ(d.viste, (std::vector<QString>{komp::lagredialog::Vindu, komp::apnedialog::Vindu, komp::vinstdialog::Vindu,
                                           komp::vinstdialog::Vindu}));
}

TEST(Lagre, RadUtenBeskrivelseSlaarAvFilknappene) {
  Vert v;
  Dialogskript d;
  // Records written directly, bypassing the save dialog. This one has no Navn, so its row has an
  // empty description.
  engine::SystemRec uten{};
  uten.Uke = 60;
  uten.Omgang = 5;
  uten.Filnavn.sett("p0000001.ST2");
  ASSERT_TRUE(storage::SkrivSystemfil(systemmappe(v) / "p0000001.ST2", uten, true).ok());
  engine::SystemRec med = uten;
  med.Omgang = 4;
  med.Navn.sett("Med namn");
  med.Filnavn.sett("p0000002.ST2");
  ASSERT_TRUE(storage::SkrivSystemfil(systemmappe(v) / "p0000002.ST2", med, true).ok());
  d.neste(komp::apnedialog::Vindu, [](QDialog& o) {
    auto* t = barn<QTableWidget>(o, komp::apnedialog::Tabell);
    // Rows are ordered by Omgang, highest first, so the unnamed draw 5 is row 0. It is current,
    // and OppnaSystem is disabled until a named row is selected.
    ASSERT_EQ(t->rowCount(), 2);
    // Newest first: draw 5 before draw 4.
    EXPECT_EQ(t->item(0, 0)->text(), "");
    EXPECT_FALSE(barn<QPushButton>(o, komp::apnedialog::OppnaSystem)->isEnabled());
    t->setCurrentCell(1, 0);
    EXPECT_EQ(t->item(1, 0)->text(), "Med namn");
    for (const char* k : {komp::apnedialog::TaBort, komp::apnedialog::UppdateraVinst, komp::apnedialog::OppnaSystem})
      EXPECT_TRUE(barn<QPushButton>(o, k)->isEnabled()) << k;
    QTest::keyClick(&o, Qt::Key_Escape);
  });
  v.sidefelt(6);
  EXPECT_EQ(d.viste, std::vector<QString>{komp::apnedialog::Vindu});

  // A double click opens the row's system; on a row without description it does nothing.
  const auto dobbeltklikk = [](QDialog& o, int rad) {
    auto* t = barn<QTableWidget>(o, komp::apnedialog::Tabell);
    const QPoint her = t->visualItemRect(t->item(rad, 1)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, her);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, her);
    QApplication::processEvents();
  };
  d.neste(komp::apnedialog::Vindu, [&](QDialog& o) {
    // Row 0 has no description, so double-clicking it keeps the list open. Row 1 opens its system
    // and closes the list.
    dobbeltklikk(o, 0);
    EXPECT_TRUE(o.isVisible());
    dobbeltklikk(o, 1);
    EXPECT_FALSE(o.isVisible());
  });
  v.sidefelt(6);
  EXPECT_EQ(navn(sys()), "Med namn");
  EXPECT_EQ(v.form()->windowTitle(), tittel("Med namn"));
}

TEST(Lagre, KommandoeneVirkerPaaRadensEgenFil) {
  Vert v;
  Dialogskript d;
  // A file copied in under another name still carries the name it was saved under.
  engine::SystemRec a{};
  a.Uke = 60;
  a.Omgang = 2;
  a.Navn.sett("Original");
  // The stored Filnavn names p0000001.ST2. The copy below inherits it but is written to
  // p0000007.ST2.
  a.Filnavn.sett((systemmappe(v) / "p0000001.ST2").string());
  ASSERT_TRUE(storage::SkrivSystemfil(systemmappe(v) / "p0000001.ST2", a, true).ok());
  engine::SystemRec kopi = a;
  kopi.Omgang = 3;
  kopi.Navn.sett("Kopia");
  ASSERT_TRUE(storage::SkrivSystemfil(systemmappe(v) / "p0000007.ST2", kopi, true).ok());
  // Answers the delete question.
  v.skript.svarJa();
  d.neste(komp::apnedialog::Vindu, [](QDialog& o) {
    auto* t = barn<QTableWidget>(o, komp::apnedialog::Tabell);
    // Omgang 3 sorts the copy above the original. Its file column shows the inherited name
    // p0000001.ST2.
    ASSERT_EQ(t->item(0, 0)->text(), "Kopia");
    EXPECT_EQ(t->item(0, 12)->text(), "p0000001.ST2");
    trykk(o, komp::apnedialog::TaBort);
    trykk(o, komp::apnedialog::Stang);
  });
  v.sidefelt(6);
  // The delete removed p0000007.ST2, the file the row was read from. The file named in its record
  // was not touched, and the original keeps its name.
  EXPECT_EQ(filer(systemmappe(v)), std::vector<std::string>{"p0000001.ST2"});
  EXPECT_EQ(navn(les(systemmappe(v) / "p0000001.ST2")), "Original");
}

// Each step of opening and saving follows the player's answer to the box before it, from the event
// loop: the click returns with the box open and nothing after it done; once the box is answered the
// flow ends as before. Unloading the module with the box open ends the flow there, safely.
TEST(Lagre, StegetEtterEnBoksVenterPaaSvaretUtenAaVenteDer) {
  // Relative to v.mappe(). The folder is only known per Vert, so each case joins the two.
  const fs::path lagret = fs::path("Kovanta") / "System" / "p0000001.ST2";
  // One case: the side bar area clicked, the setup of scripts and files, how many held boxes are
  // released before the one tried, and a check for what should follow that box.
  struct Tilfelle {
    const char* hva;
    int omraade;
    std::function<void(Vert&, Dialogskript&)> forbered;  // scripts and files; the boxes to be held
    int slippFor;                                       // held boxes answered before the one tried
    std::function<bool(Vert&, Dialogskript&)> fulgt;    // what follows the box tried has happened
  };
  const Tilfelle tilfeller[] = {
      {"the notice about draw numbers, then the list", 6,
       [](Vert&, Dialogskript& d) { d.neste(komp::apnedialog::Vindu, knapp(komp::apnedialog::Stang)); }, 0,
       [](Vert&, Dialogskript& d) { return d.viste == std::vector<QString>{komp::apnedialog::Vindu}; }},
      {"the saved notice, then the caption", 7,
       [](Vert&, Dialogskript& d) { d.neste(komp::lagredialog::Vindu, spara(QStringLiteral("Hållet"))); }, 0,
       [](Vert& v, Dialogskript&) { return v.form()->windowTitle() == tittel("Hållet"); }},
      {"the file dialog and the question of replacing, then the write", 7,
       [](Vert& v, Dialogskript& d) {
         // An existing file forces the replace question. Releasing one held box answers the file
         // dialog, so the box tried is the question, and the overwrite to record size is what
         // follows it.
         std::ofstream(v.mappe() / "mitt.GJ4") << "gammal";
         d.neste(komp::lagredialog::Vindu, knapp(komp::lagredialog::Distribusjon));
         v.skript.svarFil(v.mappe() / "mitt");
         v.skript.svarJa();
       },
       1, [](Vert& v, Dialogskript&) { return fs::file_size(v.mappe() / "mitt.GJ4") == engine::kSystemRecStorrelse; }},
      {"a saved system that cannot be read, then the empty system", 6,
       [lagret](Vert& v, Dialogskript& d) {
         engine::SystemRec s{};
         s.Uke = 60;
         s.Navn.sett("Kort");
         // A valid record lets the list be filled. The handler then shortens the file to four
         // bytes before OppnaSystem, so the opening itself fails and one box is released before
         // the failure box is tried.
         ASSERT_TRUE(storage::SkrivSystemfil(v.mappe() / lagret, s, true).ok());
         d.neste(komp::apnedialog::Vindu, [&v, lagret](QDialog& o) {
           std::ofstream(v.mappe() / lagret, std::ios::trunc) << "kort";
           trykk(o, komp::apnedialog::OppnaSystem);
         });
       },
       1, [](Vert& v, Dialogskript&) { return v.form()->windowTitle() == tittel(""); }},
  };
  for (const auto& t : tilfeller) {
    // Every case runs twice: once answered normally, and once with the module unloaded while the
    // box is held.
    for (const bool lossFra : {false, true}) {
      SCOPED_TRACE(std::string(t.hva) + (lossFra ? ", unloaded" : ""));
      Vert v;
      Dialogskript d;
      v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
      t.forbered(v, d);
      // Scripted answers now wait until slipp releases them, so boxes stay open as a player would
      // leave them.
      v.skript.holdSvar = true;
      // Unlike sidefelt, this returns while the box is still open.
      v.klikkSidefelt(t.omraade);
      for (int i = 0; i <= t.slippFor; ++i) {
        // Waits up to 20 seconds for exactly one held box, then releases it unless it is the one
        // being tried.
        ASSERT_TRUE(QTest::qWaitFor([&] { return v.skript.holdte() == 1; }, 20000));
        if (i < t.slippFor) v.skript.slipp();
      }
      // With the box still open, nothing after it has run yet, and KovantiOpptatt reports busy.
      EXPECT_FALSE(t.fulgt(v, d));
      EXPECT_TRUE(KovantiOpptatt());
      const auto meldinger = v.skript.dialoger().size();
      if (lossFra) v.lossFra();
      // The box tried is answered, and so is any that follows it.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            // Releasing once is not enough: answering one box may raise the next, so the loop
            // keeps releasing until none are pending.
            v.skript.slipp();
            return platform::ventendeDialoger() == 0;
          },
          20000));
      EXPECT_FALSE(KovantiOpptatt());
      if (lossFra) {
        // After unloading there is no form, and no box beyond those already recorded appeared.
        EXPECT_EQ(v.form(), nullptr);
        EXPECT_EQ(v.skript.dialoger().size(), meldinger);
      } else {
        EXPECT_TRUE(t.fulgt(v, d));
      }
    }
  }
}

// The list and the win dialog over it are open, modal to the player, when the module is unloaded:
// both go with the main window, nothing they would have done follows, and nothing stays pending.
TEST(Lagre, ListenOgVinstdialogenGaarMedHovedvinduet) {
  Vert v;
  Dialogskript d;
  v.merk("1 X 2 1 1 1 1 1 1 1 1 1 1");
  d.neste(komp::lagredialog::Vindu, spara());
  v.sidefelt(7);
  // Answered by hand below, not by a script.
  platform::settDialogkjorer({});
  v.klikkSidefelt(6);
  // The QPointers become null when their widgets are destroyed, which the wait after lossFra
  // relies on.
  const QPointer<QWidget> liste = vistVindu(komp::apnedialog::Vindu);
  ASSERT_FALSE(liste.isNull());
  EXPECT_NE(liste->windowModality(), Qt::NonModal);
  QTest::mouseClick(liste->findChild<QPushButton*>(komp::apnedialog::UppdateraVinst), Qt::LeftButton);
  const QPointer<QWidget> vinst = vistVindu(komp::vinstdialog::Vindu);
  ASSERT_FALSE(vinst.isNull());
  EXPECT_TRUE(KovantiOpptatt());
  auto* felt = vinst->findChild<QLineEdit*>(komp::vinstdialog::Vinst);
  ASSERT_NE(felt, nullptr);
  // 900 is typed but never confirmed, so the stored win must stay 0 after the unload.
  felt->setText(QStringLiteral("900"));
  v.lossFra();
  EXPECT_TRUE(QTest::qWaitFor([&] { return liste.isNull() && vinst.isNull(); }, 5000));
  EXPECT_EQ(platform::ventendeDialoger(), 0);
  EXPECT_FALSE(KovantiOpptatt());
  EXPECT_EQ(les(systemmappe(v) / "p0000001.ST2").Vinst, 0);
}

}  // namespace
}  // namespace kovanta::test
