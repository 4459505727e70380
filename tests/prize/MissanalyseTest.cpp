// "Vad missar du på?": the lines for each kind of test the correct row fails, and, over random
// systems, that the analysis finds a reason exactly for the rows the engine pass leaves out.
#include "prize/Missanalyse.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Hjelp.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "tests/stotte/Referanse.h"
#include "tests/stotte/Stillevert.h"

namespace prizetest {
namespace {

class Missanalyse : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::NullstillSystem(motor_, engine::Nullstilling::Alt);
    for (auto& m : motor_.sys.Tegn) m[0] = m[1] = m[2] = 1;
  }
  engine::Reduksjon& betingelse(engine::Gruppe g, int rad) {
    return engine::red(motor_.sys, engine::gruppe(g)[rad - 1]);
  }
  std::vector<std::string> analyser(const std::string& rad) {
    engine::OppdaterKategorier(motor_.sys);
    engine::MerkAktive(motor_);
    return prize::missanalyse(motor_.sys, motor_.avledet, rekke(rad));
  }
  engine::Motor motor_;
};

TEST_F(Missanalyse, AbsoluteConditionsInTheOrderOfTheirTables) {
  auto& s = motor_.sys;
  for (int m = 0; m < 13; ++m) s.Poeng[m][0] = 1;  // one point per "1"
  s.PoengMax = 4;
  betingelse(engine::Gruppe::TegnRed1, 1) = {0, 3, 0};   // Antal 1
  betingelse(engine::Gruppe::TegnRed1, 4) = {6, 13, 0};  // Antal 1/X/2
  betingelse(engine::Gruppe::TegnRed2, 1) = {0, 1, 0};   // Antal 1 rad, second run
  betingelse(engine::Gruppe::PoengRed1, 1) = {0, 2, 0};  // Antal 1p
  betingelse(engine::Gruppe::TegnRed1, 2) = {0, 13, 0};  // inactive: full range
  EXPECT_EQ(analyser("11X1112X22XXX"),
            (std::vector<std::string>{"Summa poäng: 5 (0-4)", "Antal 1: 5 (0-3)", "Antal 1/X/2: 5/5/3 (6-13)",
                                      "Antal 1p: 5 (0-2)", "Antal 1 rad 2: 2 (0-1)"}));
  EXPECT_EQ(analyser("XXX2X2XX2XX22"), (std::vector<std::string>{}));
}

TEST_F(Missanalyse, BaseRowsAndCategoriesWithTheirNotes) {
  auto& s = motor_.sys;
  // Base row 2: every match "1", at least 10 right, at most 3 right "1"s in a row as an addition.
  auto& u = s.Utgang[1];
  for (auto& m : u.Tegn) m[0] = 1;
  u.MinRatt = 10;
  u.Tillegg[4] = {0, 3, 0};  // addition 5, "Antal 1 rad"
  // Category 1: "Antal X" 0..1, "Antal 2" 0..1 and base row 5 ("X" everywhere, 5 right at least);
  // all three must hold.
  betingelse(engine::Gruppe::TegnRed1, 2) = {0, 1, 1};
  betingelse(engine::Gruppe::TegnRed1, 3) = {0, 1, 1};
  auto& v = s.Utgang[4];
  for (auto& m : v.Tegn) m[1] = 1;
  v.MinRatt = 5;
  v.Kat = 1;
  s.Kategori[0] = {3, 49, 0};
  EXPECT_EQ(analyser("1111XX2222111"),
            (std::vector<std::string>{"Utgångsrad 2:", "  Min. - max.: 7 (10-13)", "  Antal 1 rad: 4 (0-3)",
                                      "Kategori 1 (3-49):", "  - Antal X", "  - Antal 2", "  - Utgångsrad 5",
                                      "      Min. - max.: 2 (5-13)"}));
  // A row that fulfils enough members: no category line.
  s.Kategori[0].Min = 2;
  EXPECT_EQ(analyser("1112111111111"), (std::vector<std::string>{"Utgångsrad 2:", "  Antal 1 rad: 9 (0-3)"}));
}

// Over random systems without guarantee, the analysis explains a row exactly when the engine pass
// leaves it out of the system.
TEST_F(Missanalyse, FindsAReasonExactlyForTheRowsThePassLeavesOut) {
  std::mt19937 rng(4632);
  int utenfor = 0, inne = 0;
  for (int system = 0; system < 30; ++system) {
    motor_.sys = referanse::tilfeldigSystem(rng, 3000);
    const auto beregnet = testhjelp::beregnAlle(motor_);
    std::set<engine::Rekke> rader;
    for (const auto& n : beregnet.rader)
      if (engine::teller(n)) rader.insert(n.rekke);
    // Rows inside the frame, drawn at random.
    for (int i = 0; i < 60; ++i) {
      engine::Rekke r = 0;
      for (int m = 1; m <= 13; ++m) {
        std::vector<int> tegn;
        for (int t = 1; t <= 3; ++t)
          if (engine::dekket(motor_.sys.Tegn, m, t)) tegn.push_back(t);
        if (tegn.empty()) break;
        r = engine::medTegn(r, m, tegn[rng() % tegn.size()]);
      }
      const bool med = rader.count(r) > 0;
      EXPECT_EQ(prize::missanalyse(motor_.sys, motor_.avledet, r).empty(), med)
          << "system " << system << " row " << tekst(r);
      (med ? inne : utenfor)++;
    }
  }
  EXPECT_GT(inne, 100);
  EXPECT_GT(utenfor, 100);
}

}  // namespace
}  // namespace prizetest
