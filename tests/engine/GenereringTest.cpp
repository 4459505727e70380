#include "engine/Generering.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/Kategorifilter.h"
#include "engine/Modell.h"

namespace {

using namespace engine;

class GenereringTest : public ::testing::Test {
 protected:
  void SetUp() override { NullstillSystem(motor_, Nullstilling::Alt); }

  // Marks signs per match from a string of 13 groups like "1", "1X", "1X2".
  void merk(std::initializer_list<const char*> kamper) {
    int m = 0;
    for (const char* k : kamper) {
      for (int s = 0; s < 3; ++s) s_.Tegn[m][s] = 0;
      for (const char* c = k; *c; ++c) s_.Tegn[m][*c == '1' ? 0 : *c == 'X' ? 1 : 2] = 1;
      ++m;
    }
  }
  static std::string tekst(Rekke r) {
    std::string t;
    for (int m = 1; m <= kKamper; ++m) t += " 1X2"[engine::tegn(r, m)];
    return t;
  }
  Rekkeliste generer() {
    Rekkeliste l;
    GenererRekker(s_.Tegn, s_, l);
    return l;
  }

  Motor motor_;
  SystemRec& s_ = motor_.sys;
};

TEST_F(GenereringTest, OrderAlternatesSignsByMatchParity) {
  merk({"1X2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  const auto l = generer();
  ASSERT_EQ(l.size(), 9u);
  const char* forventet[] = {"1211111111111", "1X11111111111", "1111111111111", "X211111111111", "XX11111111111",
                             "X111111111111", "2211111111111", "2X11111111111", "2111111111111"};
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(tekst(l[i].rekke), forventet[i]) << i;
  for (const auto& n : l) {
    EXPECT_EQ(n.Merke, 0);
    EXPECT_EQ(n.rekke & ~kRekkeMaske, 0u);
  }
}

TEST_F(GenereringTest, SkipsUncoveredSignsAndEmptyMatches) {
  merk({"X2", "1", "12", "1", "1", "1", "1", "1", "1", "1", "1", "1", "2"});
  auto l = generer();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(tekst(l[0].rekke), "X111111111112");
  EXPECT_EQ(tekst(l[1].rekke).substr(0, 3), "X12");
  EXPECT_EQ(tekst(l[2].rekke).substr(0, 3), "211");
  s_.Tegn[6][0] = 0;  // match 7 without a sign
  EXPECT_TRUE(generer().empty());
}

TEST_F(GenereringTest, PointsSumLimitsRowsWhileGenerating) {
  merk({"1X2", "1X2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  for (int m = 0; m < 3; ++m) {
    s_.Poeng[m][0] = 1;
    s_.Poeng[m][1] = 2;
    s_.Poeng[m][2] = 3;
  }
  EXPECT_EQ(generer().size(), 27u);  // 0..39 keeps every row
  s_.PoengMin = 9;
  auto l = generer();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(tekst(l[0].rekke).substr(0, 3), "222");
  s_.PoengMin = 4;
  s_.PoengMax = 5;
  // sums of three values 1..3 equal to 4 or 5: 3 + 6 combinations
  EXPECT_EQ(generer().size(), 9u);
  s_.PoengMin = 10;
  s_.PoengMax = 39;
  EXPECT_TRUE(generer().empty());
}

TEST_F(GenereringTest, PartitionPlanSplitsLargeSystems) {
  struct Fall {
    int halve, hele;
    int deler, delt;
  };
  const Fall fall[] = {
      {0, 9, 1, 0},    // 19683
      {4, 7, 2, 1},    // 16 * 2187 = 34992: split in two
      {13, 0, 1, 0},   // 8192, only halves
      {0, 10, 3, 1},   // 59049: three partitions of 19683
      {0, 13, 81, 4},  // 3^13
      {5, 8, 0, 0},    // 32 * 6561 = 209952: checked below
  };
  for (const auto& f : fall) {
    for (int m = 0; m < kKamper; ++m) {
      s_.Tegn[m][0] = 1;
      s_.Tegn[m][1] = m < f.halve + f.hele ? 1 : 0;
      s_.Tegn[m][2] = m >= f.halve && m < f.halve + f.hele ? 1 : 0;
    }
    const auto plan = lagPartisjonsplan(s_.Tegn);
    std::int64_t storrelse = 1;
    for (int i = 0; i < f.halve; ++i) storrelse *= 2;
    for (int i = 0; i < f.hele; ++i) storrelse *= 3;
    if (storrelse <= 30000) {
      EXPECT_EQ(plan.AntallDeler(), 1) << storrelse;
      EXPECT_EQ(plan.AntallDelt, 0);
      continue;
    }
    // Every partition narrows its split matches to one sign; together they are the full system.
    std::set<Rekke> alle;
    std::size_t sum = 0;
    for (int p = 0; p < plan.AntallDeler(); ++p) {
      Tegnramme ramme;
      plan.ramme(s_.Tegn, p, ramme);
      Rekkeliste l;
      GenererRekker(ramme, s_, l);
      EXPECT_GE(l.size(), 10000u);
      EXPECT_LE(l.size(), 30000u);
      sum += l.size();
      for (const auto& n : l) alle.insert(n.rekke);
    }
    EXPECT_EQ(sum, static_cast<std::size_t>(storrelse));
    EXPECT_EQ(alle.size(), static_cast<std::size_t>(storrelse));
    if (f.deler != 0) {
      EXPECT_EQ(plan.AntallDeler(), f.deler) << storrelse;
      EXPECT_EQ(plan.AntallDelt, f.delt);
    }
  }
}

TEST_F(GenereringTest, OrderPutsHalvesFirstAndSmallSplitsHalveTheFirstHalfGuard) {
  merk({"1X2", "1X", "1X2", "X2", "1X2", "1X2", "12", "1X2", "1X2", "1X", "1X2", "1", "1"});
  const auto plan = lagPartisjonsplan(s_.Tegn);
  const std::vector<int> ordning = {2, 4, 7, 10, 1, 3, 5, 6, 8, 9, 11};
  EXPECT_EQ(plan.Ordning, ordning);
  // 16 * 2187 = 34992: q = 3; 3 div 2 = 1, 1 div 2 = 0: k = 1, the first half split in two.
  EXPECT_EQ(plan.AntallDelt, 1);
  ASSERT_EQ(plan.AntallDeler(), 2);
  EXPECT_EQ(plan.Delsystem[0][0], 1);
  EXPECT_EQ(plan.Delsystem[1][0], 2);
}

TEST_F(GenereringTest, PartitionsEnumerateSignsInOrderWithPositionOneSlowest) {
  for (int m = 0; m < kKamper; ++m) s_.Tegn[m][0] = s_.Tegn[m][1] = s_.Tegn[m][2] = 1;
  const auto plan = lagPartisjonsplan(s_.Tegn);
  ASSERT_EQ(plan.AntallDeler(), 81);
  EXPECT_EQ(plan.Ordning.front(), 1);
  EXPECT_EQ((plan.Delsystem[0]), (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ((plan.Delsystem[1]), (std::array<int, 4>{1, 1, 1, 2}));
  EXPECT_EQ((plan.Delsystem[3]), (std::array<int, 4>{1, 1, 2, 1}));
  EXPECT_EQ((plan.Delsystem[80]), (std::array<int, 4>{3, 3, 3, 3}));
}

TEST(RundHalvTilPar, RoundsHalvesToEven) {
  EXPECT_EQ(rundHalvTilPar(31 * 100, 200), 16);  // 15.5
  EXPECT_EQ(rundHalvTilPar(25, 10), 2);
  EXPECT_EQ(rundHalvTilPar(35, 10), 4);
  EXPECT_EQ(rundHalvTilPar(34, 10), 3);
  EXPECT_EQ(rundHalvTilPar(1594323, 10000), 159);
  EXPECT_EQ(rundHalvTilPar(0, 7), 0);
}

TEST_F(GenereringTest, CategoryFilterKeepsRowsWithinEveryCategoryInUse) {
  Rekkeliste l(6);
  for (std::size_t i = 0; i < l.size(); ++i) {
    l[i].rekke = static_cast<Rekke>(i + 1);
    l[i].KatTeller[3] = static_cast<std::uint8_t>(i);  // category 4
    l[i].KatTeller[6] = 1;                             // category 7
  }
  Avledet a;
  a.KatIBruk[4] = true;
  s_.Kategori[3] = {2, 4, 3};
  s_.Kategori[6] = {5, 49, 0};  // not in use: ignored
  Kontekst k(motor_);
  Kategorifilter(k, l, 0, a.KatIBruk);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].rekke, 3u);
  EXPECT_EQ(l[2].rekke, 5u);

  a.KatIBruk[7] = true;  // now nobody reaches Min 5
  Kategorifilter(k, l, 1, a.KatIBruk);
  ASSERT_EQ(l.size(), 1u);  // rows before the start stay
  EXPECT_EQ(l[0].rekke, 3u);
}

TEST_F(GenereringTest, CancelledCategoryFilterStopsAfterOneRowAndKeepsTheRest) {
  Rekkeliste l(4);
  for (std::size_t i = 0; i < l.size(); ++i) l[i].rekke = static_cast<Rekke>(i + 1);
  Avledet a;
  a.KatIBruk[1] = true;
  s_.Kategori[0] = {1, 49, 0};  // every row fails
  motor_.Avbryt = true;
  Kontekst k(motor_);
  Kategorifilter(k, l, 0, a.KatIBruk);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].rekke, 2u);
  EXPECT_EQ(l[2].rekke, 4u);
}

}  // namespace
