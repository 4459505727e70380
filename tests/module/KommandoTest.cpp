// The game choice with its working copies, the guarantee choice, the manual chooser, the
// game-information page and the information window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "Vert.h"
#include "module/Eksport.h"
#include "module/dialoger/Infovindu.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"
#include "module/hovedvindu/Nivaavelger.h"
#include "platform/qt/Dialogkjoring.h"
#include "storage/Systemfil.h"
#include "platform/IniFil.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

// The player picks a game in the list with the keyboard.
void velgSpel(Vert& v, int spel) {
  auto* liste = v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
  liste->setFocus();
  QTest::keyClick(liste, spel == 1 ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
}

engine::SystemRec arbeidskopi(const Vert& v, const char* navn) {
  engine::SystemRec s{};
  (void)storage::LesSystemfil(v.mappe() / "Kovanta" / navn, s);
  return s;
}

// What a question asks leaves everything as it was until the player has answered it, from the event
// loop, and then follows as before; unloading the module with the question open ends the flow
// there, and the copy written then is the game's the window held.
TEST(Kommando, EtterSporsmaaletFolgerSvaretUtenAaVente) {
  struct Tilfelle {
    const char* hva;
    std::function<void(Vert&)> klikk;
    std::function<bool(Vert&)> fulgt;
  };
  const Tilfelle tilfeller[] = {
      {"clearing the system", [](Vert& v) { v.klikkSidefelt(10); }, [](Vert&) { return sys().Tegn[0][0] == 0; }},
      {"leaving for a lower level",
       [](Vert& v) {
         auto* velger = v.finn<Nivaavelger>(komp::hovedvindu::Nivaavelger);
         QTest::mouseClick(velger, Qt::LeftButton, Qt::NoModifier, velger->omraade(Nivaa::Enkel).center());
       },
       [](Vert& v) { return v.form()->nivaa() == Nivaa::Enkel; }},
      {"switching the game",
       [](Vert& v) {
         auto* liste = v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
         liste->setFocus();
         QTest::keyClick(liste, Qt::Key_Down);
       },
       [](Vert& v) { return v.form()->dagtype() == platform::Dagtype::Sondag; }},
      {"quitting", [](Vert& v) { v.klikkSidefelt(12); },
       [](Vert& v) { return platform::IniFil(v.mappe() / "Inifiler" / "Kovanta.ini").lesHeltall("Stop", "Kovanti", 0) == 1; }},
      {"closing the window", [](Vert& v) { v.form()->close(); }, [](Vert& v) { return !v.form()->isVisible(); }},
  };
  for (const auto& t : tilfeller) {
    for (const bool lossFra : {false, true}) {
      SCOPED_TRACE(std::string(t.hva) + (lossFra ? ", unloaded" : ""));
      Vert v;
      v.niva(2);
      v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
      v.skript.tom();
      v.skript.svarJa();
      v.skript.holdSvar = true;
      t.klikk(v);
      ASSERT_EQ(v.skript.holdte(), 1U);
      EXPECT_EQ(v.skript.dialoger().size(), 1U);
      EXPECT_FALSE(t.fulgt(v));
      EXPECT_EQ(sys().Tegn[0][0], 1);
      EXPECT_TRUE(KovantiOpptatt());
      if (lossFra) v.lossFra();
      v.skript.slipp();
      ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
      EXPECT_FALSE(KovantiOpptatt());
      if (lossFra) {
        EXPECT_EQ(arbeidskopi(v, "LTippX.$$$").Tegn[0][0], 1);
        EXPECT_EQ(arbeidskopi(v, "STippX.$$$").Tegn[0][0], 0);
      } else {
        EXPECT_TRUE(t.fulgt(v));
      }
    }
  }
}

TEST(Kommando, SpelbytteMedJaLagrerOgHenterArbeidskopier) {
  Vert v;
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  v.skript.svarJa();
  velgSpel(v, 1);
  const auto d = v.skript.dialoger();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].tittel, "Bekräfta ");
  EXPECT_EQ(d[0].tekst, "Vill du öppna senast sparade system för Europatipset?");
  EXPECT_TRUE(std::filesystem::exists(v.mappe() / "Kovanta" / "LTippX.$$$"));
  EXPECT_EQ(v.form()->dagtype(), platform::Dagtype::Sondag);
  EXPECT_TRUE(v.form()->windowTitle().startsWith("Kovanta   -  vecka "));
  EXPECT_EQ(v.finn<QLabel>(komp::hovedvindu::Spelstopp)->text(), "Spelstopp: ");
  // No Europatipset copy yet: the system stays; mark it and go back.
  v.klikk(komp::hovedvindu::Tegnramme, 1, 1);
  v.skript.svarJa();
  velgSpel(v, 0);
  EXPECT_EQ(v.skript.dialoger().back().tekst, "Vill du öppna senast sparade system för Stryktipset?");
  EXPECT_TRUE(std::filesystem::exists(v.mappe() / "Kovanta" / "STippX.$$$"));
  EXPECT_EQ(sys().Tegn[0][0], 1);
  EXPECT_EQ(sys().Tegn[1][1], 0);
  EXPECT_EQ(sys().Spel, 0);
  v.skript.svarJa();
  velgSpel(v, 1);
  EXPECT_EQ(sys().Tegn[1][1], 1);
  EXPECT_EQ(sys().Spel, 1);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 1, 1), "X");
}

TEST(Kommando, SpelbytteMedNeiBytterBareSpelet) {
  Vert v;
  v.klikk(komp::hovedvindu::Tegnramme, 3, 2);
  sys().Systemrekker = 10;
  v.skript.svarNei();
  velgSpel(v, 1);
  EXPECT_EQ(sys().Spel, 1);
  EXPECT_EQ(sys().Tegn[3][2], 1);
  EXPECT_EQ(sys().Systemrekker, 0);
  EXPECT_FALSE(std::filesystem::exists(v.mappe() / "Kovanta" / "LTippX.$$$"));
  // Unloading now writes the copy of the selected game.
  v.lossFra();
  EXPECT_TRUE(std::filesystem::exists(v.mappe() / "Kovanta" / "STippX.$$$"));
  EXPECT_EQ(platform::IniFil(v.mappe() / "Inifiler" / "Kovanta.ini").lesHeltall("Oppsett", "Dag", -1), 1);
  // The next start opens Europatipset with its copy.
  v.last();
  EXPECT_EQ(v.finn<QComboBox>(komp::hovedvindu::Spelvalg)->currentIndex(), 1);
  EXPECT_EQ(sys().Tegn[3][2], 1);
}

TEST(Kommando, GarantivalgetTilbakestillerTilfeldigReduksjon) {
  Vert v;
  sys().RedProsent = 40;
  sys().GarantiValg = 3;
  sys().Systemrekker = 8;
  auto* liste = v.finn<QComboBox>(komp::hovedvindu::Garantivalg);
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Down);
  QTest::keyClick(liste, Qt::Key_Down);
  EXPECT_EQ(sys().Garanti, 11);
  EXPECT_EQ(sys().RedProsent, 100);
  EXPECT_EQ(sys().GarantiValg, 0);
  EXPECT_EQ(sys().Systemrekker, 0);
  // Loading shows GarantiValg when set, else the entry of Garanti.
  sys().Garanti = 9;
  modul().modell.lastet();
  EXPECT_EQ(liste->currentText(), "Kovanta Xtra");
  sys().GarantiValg = 3;
  modul().modell.lastet();
  EXPECT_EQ(liste->currentText(), "Alltid 10 rätt");
}

TEST(Kommando, ManualvelgerenAapnerValgtManualEllerMelderFeil) {
  Vert v;
  v.skript.svarValg(0);
  v.sidefelt(11);
  ASSERT_EQ(v.skript.poster.size(), 2u);
  EXPECT_EQ(v.skript.poster[0].tittel, "Välj manual");
  EXPECT_EQ(v.skript.poster[0].valg, (std::vector<std::string>{"Snabbguide", "Manual"}));
  EXPECT_EQ(v.skript.poster[1].tekst, (v.mappe() / "Manualer" / "SnabbguideKovanta.pdf").string());

  v.skript.tom();
  v.skript.apningLykkes = false;
  v.skript.svarValg(1);
  v.sidefelt(11);
  ASSERT_EQ(v.skript.poster.size(), 3u);
  EXPECT_EQ(v.skript.poster[1].tekst, (v.mappe() / "Manualer" / "Kovanta.pdf").string());
  EXPECT_EQ(v.skript.poster[2].tittel, "OBS");
  EXPECT_TRUE(v.skript.poster[2].tekst.starts_with(
      "Manualen kan inte öppnas, kontrollera att du har Acrobat Reader på din PC. Om inte, så kan du hämta "
      "programmet gratis på "));

  v.skript.tom();
  v.skript.svarValg(std::nullopt);
  v.sidefelt(11);
  EXPECT_EQ(v.skript.poster.size(), 1u);
}

TEST(Kommando, SpelinfoBildetAapnerSidenNaarVertenErSatt) {
  Vert v;
  v.sidefelt(13);
  EXPECT_TRUE(v.skript.poster.empty());
  EXPECT_TRUE(
      platform::IniFil(v.mappe() / "Inifiler" / "WebIni.ini").skrivTekst("Server", "Web", "127.0.0.1:8099").ok());
  v.sidefelt(13);
  ASSERT_EQ(v.skript.poster.size(), 1u);
  EXPECT_EQ(v.skript.poster[0].art, platform::UiSkriptet::Art::Adresse);
  EXPECT_EQ(v.skript.poster[0].tekst, "http://127.0.0.1:8099/se/sport/spelinfo/");
}

TEST(Kommando, InformasjonsvinduetHuskerPosisjonen) {
  Vert v;
  v.niva(2);
  QTest::mouseClick(v.finn<QWidget>(komp::hovedvindu::Infoknapp), Qt::LeftButton);
  Infovindu* info = v.form()->infoForm();
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->windowTitle(), "Information");
  EXPECT_EQ(info->grid()->item(13, 0)->text(), "Max. s:a poäng ");
  info->move(210, 120);
  v.lossFra();
  const platform::IniFil ini(v.mappe() / "Inifiler" / "Kovanta.ini");
  EXPECT_EQ(ini.lesHeltall("Oppsett", "InfoLeft", 0), 210);
  EXPECT_EQ(ini.lesHeltall("Oppsett", "InfoTop", 0), 120);
  v.last();
  EXPECT_EQ(v.form()->infoForm()->pos(), QPoint(210, 120));
}

TEST(Kommando, InformasjonsvinduetUtenPosisjonApnesMidtOverHovedvinduet) {
  struct Tilfelle {
    const char* lagret;
    std::optional<QPoint> posisjon;  // what the settings file holds; nothing: no settings file
    bool midt;
  };
  const Tilfelle tilfeller[] = {
      {"never opened (written as 0/0)", QPoint(0, 0), true},
      {"no keys", std::nullopt, true},
      {"moved", QPoint(210, 120), false},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.lagret);
    Vert v;
    // The host stands away from the screen's corner, as the launcher does.
    v.vindu()->move(60, 40);
    v.lossFra();
    const auto fil = v.mappe() / "Inifiler" / "Kovanta.ini";
    if (t.posisjon) {
      const platform::IniFil ini(fil);
      EXPECT_TRUE(ini.skrivHeltall("Oppsett", "InfoLeft", t.posisjon->x()).ok());
      EXPECT_TRUE(ini.skrivHeltall("Oppsett", "InfoTop", t.posisjon->y()).ok());
    } else {
      std::filesystem::remove(fil);
    }
    v.last();
    v.niva(2);
    QTest::mouseClick(v.finn<QWidget>(komp::hovedvindu::Infoknapp), Qt::LeftButton);
    Infovindu* info = v.form()->infoForm();
    ASSERT_TRUE(info->isVisible());
    const QPoint hovedmidt = v.form()->mapToGlobal(v.form()->rect().center());
    if (t.midt) {
      EXPECT_LE((info->frameGeometry().center() - hovedmidt).manhattanLength(), 2)
          << info->frameGeometry().center().x() << "," << info->frameGeometry().center().y();
    } else {
      EXPECT_EQ(info->pos(), *t.posisjon);
    }
    // Once placed, it stays where the player puts it.
    info->hide();
    info->move(300, 200);
    QTest::mouseClick(v.finn<QWidget>(komp::hovedvindu::Infoknapp), Qt::LeftButton);
    EXPECT_EQ(info->pos(), QPoint(300, 200));
  }
}

TEST(Kommando, KampradenBlirRodOgFetMensKnappenHoldes) {
  Vert v;
  auto* hjemme = v.finn<QLabel>(komp::hovedvindu::Hjemmelag[3]);
  auto* borte = v.finn<QLabel>(komp::hovedvindu::Bortelag[3]);
  QTest::mousePress(hjemme, Qt::LeftButton);
  EXPECT_TRUE(borte->font().bold());
  EXPECT_EQ(borte->palette().color(QPalette::WindowText), QColor(Qt::red));
  QTest::mouseRelease(hjemme, Qt::LeftButton);
  EXPECT_FALSE(borte->font().bold());
}

}  // namespace
}  // namespace kovanta::test
