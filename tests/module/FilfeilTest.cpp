// A working copy or saved system that cannot be written or read reaches the player as a message
// with the reason, and the window goes on with what it has.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <system_error>

#include "Dialogskript.h"
#include "Vert.h"
#include "engine/SystemRec.h"
#include "module/Eksport.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Sidefelt.h"
#include "storage/Systemfil.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

namespace fs = std::filesystem;

const std::string kMangler = std::make_error_code(std::errc::no_such_file_or_directory).message();
const std::string kForKort = "file is shorter than a system image (21596 bytes)";

// The messages with the caption "Fel", as "caption: text".
std::vector<std::string> feil(const Vert& v) {
  std::vector<std::string> ut;
  for (const auto& p : v.skript.dialoger())
    if (p.tittel == "Fel") ut.push_back(p.tittel + ": " + p.tekst);
  return ut;
}

// A file too short to be a system image.
void kortFil(const fs::path& fil) { std::ofstream(fil, std::ios::binary) << "LTippX"; }

// The working copy is written when the window closes and when the module is unloaded; with the
// module folder gone neither write can succeed.
TEST(Filfeil, ArbeidskopiSomIkkeKanSkrivesGirMelding) {
  struct Tilfelle {
    const char* hvordan;
    void (*lukk)(Vert&);
  };
  const Tilfelle tilfeller[] = {
      {"closing the window",
       [](Vert& v) {
         v.skript.svarJa();
         v.form()->close();
         EXPECT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
         EXPECT_FALSE(v.form()->isVisible());
       }},
      {"unloading the module", [](Vert& v) { v.lossFra(); }},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.hvordan);
    Vert v;
    v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
    fs::remove_all(v.mappe() / "Kovanta");
    t.lukk(v);
    EXPECT_EQ(feil(v), std::vector<std::string>{"Fel: Arbetskopian kunde inte sparas: " + kMangler});
    EXPECT_FALSE(fs::exists(v.mappe() / "Kovanta" / "LTippX.$$$"));
  }
}

// Unloading may come from the host's watch for close requests, on its timer: the failed write is
// told without waiting there, the module goes at once, and it counts as busy for its host until the
// player has answered.
TEST(Filfeil, ArbeidskopiSomIkkeKanSkrivesVedUtlastingVenterIkkePaaSvaret) {
  Vert v;
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  fs::remove_all(v.mappe() / "Kovanta");
  v.skript.holdSvar = true;
  v.lossFra();
  EXPECT_EQ(v.form(), nullptr);
  EXPECT_EQ(feil(v), std::vector<std::string>{"Fel: Arbetskopian kunde inte sparas: " + kMangler});
  EXPECT_EQ(v.skript.holdte(), 1U);
  EXPECT_TRUE(KovantiOpptatt());
  v.skript.slipp();
  EXPECT_TRUE(QTest::qWaitFor([] { return !KovantiOpptatt(); }, 5000));
}

TEST(Filfeil, ArbeidskopiSomIkkeKanLesesVedStartGirTomtSystemOgMelding) {
  Vert v;
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  v.lossFra();
  kortFil(v.mappe() / "Kovanta" / "LTippX.$$$");
  v.skript.tom();
  v.last();
  EXPECT_EQ(feil(v), std::vector<std::string>{"Fel: Arbetskopian kunde inte läsas: " + kForKort});
  EXPECT_EQ(sys().Tegn[0][0], 0);
  EXPECT_EQ(sys().AntallRekker, 0);
}

TEST(Filfeil, ArbeidskopiSomIkkeKanLesesVedSpelbytteGirMelding) {
  Vert v;
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  kortFil(v.mappe() / "Kovanta" / "STippX.$$$");
  v.skript.svarJa();
  auto* liste = v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(feil(v), std::vector<std::string>{"Fel: Arbetskopian kunde inte läsas: " + kForKort});
  EXPECT_EQ(v.form()->dagtype(), platform::Dagtype::Sondag);
  EXPECT_EQ(sys().Tegn[0][0], 0);
  // The game left was written before: its copy holds the mark.
  engine::SystemRec stryk{};
  ASSERT_TRUE(storage::LesSystemfil(v.mappe() / "Kovanta" / "LTippX.$$$", stryk).ok());
  EXPECT_EQ(stryk.Tegn[0][0], 1);
}

// The switch of game goes on once the player has read what failed on its way: until then the
// window shows what it showed, and unloading the module with the box open ends the switch there.
TEST(Filfeil, SpelbyttetFortsetterNaarFeilenErLest) {
  struct Tilfelle {
    const char* hva;
    void (*forbered)(Vert&);
    std::string melding;
  };
  const Tilfelle tilfeller[] = {
      {"the copy left cannot be written", [](Vert& v) { fs::remove_all(v.mappe() / "Kovanta"); },
       "Fel: Arbetskopian kunde inte sparas: " + kMangler},
      {"the copy opened cannot be read", [](Vert& v) { kortFil(v.mappe() / "Kovanta" / "STippX.$$$"); },
       "Fel: Arbetskopian kunde inte läsas: " + kForKort},
  };
  for (const auto& t : tilfeller) {
    for (const bool lossFra : {false, true}) {
      SCOPED_TRACE(std::string(t.hva) + (lossFra ? ", unloaded" : ""));
      Vert v;
      v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
      t.forbered(v);
      QLineEdit* pris = v.form()->sidefelt()->ValPris();
      pris->setText(QStringLiteral("81"));
      v.skript.svarJa();
      v.skript.holdSvar = true;
      auto* liste = v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
      liste->setFocus();
      QTest::keyClick(liste, Qt::Key_Down);
      // The boxes before the failure are answered as they come.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            if (v.skript.holdte() == 0) return false;
            if (v.skript.poster.back().tittel == "Fel") return true;
            v.skript.slipp();
            return false;
          },
          20000));
      EXPECT_EQ(feil(v), std::vector<std::string>{t.melding});
      EXPECT_EQ(pris->text(), "81");
      EXPECT_TRUE(KovantiOpptatt());
      if (lossFra) v.lossFra();
      // Unloading without the module folder tells its own failed write too.
      while (v.skript.holdte() > 0) v.skript.slipp();
      ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 20000));
      EXPECT_FALSE(KovantiOpptatt());
      if (lossFra) continue;
      EXPECT_EQ(feil(v), std::vector<std::string>{t.melding});
      EXPECT_EQ(pris->text(), "0");
      EXPECT_EQ(v.form()->dagtype(), platform::Dagtype::Sondag);
    }
  }
}

// The list shows the file as it was read; by the time it is opened it may no longer be whole.
TEST(Filfeil, SparetSystemSomIkkeKanLesesGirTomtSystemOgMelding) {
  Vert v;
  Dialogskript d;
  engine::SystemRec s{};
  s.Uke = 60;
  s.Navn.sett("Kort om litt");
  s.Tegn[4][2] = 1;
  const fs::path fil = v.mappe() / "Kovanta" / "System" / "p0000001.ST2";
  ASSERT_TRUE(storage::SkrivSystemfil(fil, s, true).ok());
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  d.neste(komp::apnedialog::Vindu, [&fil](QDialog& o) {
    kortFil(fil);
    trykk(o, komp::apnedialog::OppnaSystem);
  });
  v.sidefelt(6);
  EXPECT_EQ(d.viste, std::vector<QString>{komp::apnedialog::Vindu});
  EXPECT_EQ(feil(v), std::vector<std::string>{"Fel: Systemet kunde inte öppnas: " + kForKort});
  EXPECT_EQ(sys().Tegn[0][0], 0);
  EXPECT_EQ(sys().Tegn[4][2], 0);
}

}  // namespace
}  // namespace kovanta::test
