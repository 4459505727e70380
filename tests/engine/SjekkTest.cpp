#include "engine/Sjekk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "MaalReferanse.h"
#include "engine/Maal.h"
#include "engine/Modell.h"

namespace {

using namespace engine;
using referanse::rekke;

Rekkeliste liste(std::initializer_list<const char*> rader) {
  Rekkeliste l;
  for (const char* r : rader) l.push_back(RekkeNode{rekke(r)});
  return l;
}

std::string tekst(Rekke r) {
  std::string t;
  for (int m = 1; m <= kKamper; ++m) t += "01X2"[tegn(r, m)];
  return t;
}

std::vector<std::string> tekster(const Rekkeliste& l) {
  std::vector<std::string> v;
  for (const auto& n : l) v.push_back(tekst(n.rekke));
  return v;
}

using Tekster = std::vector<std::string>;

// A measure of the conditions table: which one, its code (single-code measures) and whether it
// reads the points row.
struct Maaling {
  Maal maal;
  int kode = 0;
  bool poeng = false;
};

// The condition of the table with that measure, evaluated with limits g and category kat.
void sjekk(Kontekst& k, Rekkeliste& l, std::size_t start, Maaling m, Grenser g, std::uint8_t kat = 0) {
  const auto b = std::find_if(kBetingelser.begin(), kBetingelser.end(), [m](const Betingelse& x) {
    return x.maal == m.maal && x.kode == m.kode && x.poeng == m.poeng;
  });
  ASSERT_NE(b, kBetingelser.end()) << "no condition measures this";
  SjekkBetingelse(k, l, start, *b, Reduksjon{g.min, g.max, kat});
}

class SjekkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NullstillSystem(motor_, Nullstilling::Alt);
    motor_.Feilverdi = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  }

  Motor motor_;
  Kontekst k_{motor_};
};

TEST_F(SjekkTest, AbsoluteConditionRemovesFailingRowsInOrder) {
  auto l = liste({"1111111XXXXXX", "1111112222222", "XXXXXXXXXXXXX", "111111X111111", "1X21X21X21X21"});
  sjekk(k_, l, 0, {Maal::Antall, 1}, {6, 13});  // "Antal 1" 6..13
  EXPECT_EQ(tekster(l), (Tekster{"1111111XXXXXX", "1111112222222", "111111X111111"}));
  // The last failing row had five 1s; bytes 0 and 4 are left alone.
  EXPECT_EQ(motor_.Feilverdi, (std::array<std::uint8_t, 5>{0xEE, 5, 0xEE, 0xEE, 0xEE}));
  for (const auto& n : l) EXPECT_EQ(n.KatTeller, (std::array<std::uint8_t, 9>{}));
}

TEST_F(SjekkTest, CategoryConditionCountsAndRemovesNothing) {
  auto l = liste({"1111111XXXXXX", "XXXXXXXXXXXXX", "111111X111111"});
  l[1].Merke = 7;
  for (int gang = 0; gang < 2; ++gang) sjekk(k_, l, 0, {Maal::Antall, 1}, {6, 13}, 3);
  ASSERT_EQ(tekster(l), (Tekster{"1111111XXXXXX", "XXXXXXXXXXXXX", "111111X111111"}));
  const std::array<int, 3> forventet = {2, 0, 2};
  for (std::size_t i = 0; i < l.size(); ++i) {
    for (int kat = 1; kat <= 9; ++kat)
      EXPECT_EQ(l[i].KatTeller[kat - 1], kat == 3 ? forventet[i] : 0) << i << " " << kat;
  }
  EXPECT_EQ(l[1].Merke, 7);
  EXPECT_EQ(motor_.Feilverdi[1], 0);  // the failing row's count of 1s
}

TEST_F(SjekkTest, ThreeSignConditionKeepsRowWhenOneSignIsInside) {
  // "Antal 1/X/2" 3..6: 9 1s, 1 X and 3 2s passes through the 2s alone.
  auto l = liste({"1111111112X22", "1111111111111", "1XXXXXXXXXXXX"});
  sjekk(k_, l, 0, {Maal::AntallAlle}, {3, 6});
  EXPECT_EQ(tekster(l), (Tekster{"1111111112X22"}));
  // The last failing row's three values, codes 1, X, 2 in bytes 1..3.
  EXPECT_EQ(motor_.Feilverdi, (std::array<std::uint8_t, 5>{0xEE, 1, 12, 0, 0xEE}));
}

TEST_F(SjekkTest, StartLeavesEarlierRowsAlone) {
  auto l = liste({"XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "1111111111111", "XXXXXXXXXXXXX"});
  sjekk(k_, l, 2, {Maal::Antall, 1}, {1, 13});
  EXPECT_EQ(tekster(l), (Tekster{"XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "1111111111111"}));
  sjekk(k_, l, 3, {Maal::Antall, 1}, {1, 13});  // start at the end: nothing to walk
  EXPECT_EQ(l.size(), 3u);
}

TEST_F(SjekkTest, CancelStopsAfterTheCurrentRow) {
  auto l = liste({"XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "1111111111111", "XXXXXXXXXXXXX"});
  motor_.Avbryt = true;
  sjekk(k_, l, 0, {Maal::Antall, 1}, {1, 13});
  // Only the first row was walked; the rest stays, failing or not.
  EXPECT_EQ(tekster(l), (Tekster{"XXXXXXXXXXXXX", "1111111111111", "XXXXXXXXXXXXX"}));
}

TEST_F(SjekkTest, CancelInTheMiddleKeepsTheRowsNotReached) {
  std::atomic<bool> avbryt{false};
  std::atomic<int> steg{0};
  std::array<std::uint8_t, 5> feilverdi{};
  // The pulse ticks after row 1024 once 30 ms have passed; the tick presses "Avbryt".
  Kontekst k(motor_.sys, feilverdi, Puls(avbryt, [&avbryt] { avbryt = true; }), steg, {});
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  Rekkeliste l;
  for (int i = 0; i < 3000; ++i) {
    RekkeNode n{i % 2 ? rekke("1111111111111") : rekke("XXXXXXXXXXXXX")};
    n.Merke = static_cast<std::uint16_t>(i);
    l.push_back(n);
  }
  sjekk(k, l, 0, {Maal::Antall, 1}, {1, 13});
  ASSERT_TRUE(avbryt);
  // Of the first 1024 rows the 512 with 1s are left, then rows 1024..2999 untouched and in order.
  ASSERT_EQ(l.size(), 512u + 1976u);
  for (std::size_t i = 0; i < 512; ++i) EXPECT_EQ(l[i].Merke, 2 * i + 1);
  for (std::size_t i = 512; i < l.size(); ++i) ASSERT_EQ(l[i].Merke, 1024 + (i - 512));
}

TEST_F(SjekkTest, KatAboveNineNeitherRemovesNorCounts) {
  auto l = liste({"XXXXXXXXXXXXX", "1111111111111"});
  const auto for_ = l;
  sjekk(k_, l, 0, {Maal::Antall, 1}, {1, 13}, 10);
  sjekk(k_, l, 0, {Maal::Antall, 1}, {1, 13}, 255);
  ASSERT_EQ(l.size(), 2u);
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].rekke, for_[i].rekke);
    EXPECT_EQ(l[i].KatTeller, for_[i].KatTeller);
  }
}

TEST_F(SjekkTest, CategoryCounterStopsAt255) {
  auto l = liste({"1111111111111"});
  l[0].KatTeller[8] = 254;
  sjekk(k_, l, 0, {Maal::Antall, 1}, {0, 13}, 9);
  sjekk(k_, l, 0, {Maal::Antall, 1}, {0, 13}, 9);
  EXPECT_EQ(l[0].KatTeller[8], 255);
}

// The edge cases a player meets, each as condition, limits, rows kept.
TEST_F(SjekkTest, EdgeCasesOfSingleConditions) {
  struct Fall {
    const char* navn;
    Maaling maaling;
    Grenser grenser;
    Tekster rader, beholdt;
  };
  const Fall fall[] = {
      {"Ant. 1 rad 0..2",
       {Maal::Rad, 1},
       {0, 2},
       {"11X11X11X11X1", "X111XXXXXXXXX", "XXXXXXXXXX111", "2222222222222"},
       {"11X11X11X11X1", "2222222222222"}},
      {"Antal olika Min 1 is Min 0",
       {Maal::Olika},
       {1, 3},
       {"1111111111111", "1111111XXXXXX", "1X11111111111", "1X2X111111111"},
       {"1111111111111", "1111111XXXXXX", "1X11111111111"}},
      {"Antal olika Max 0 is Max 1",
       {Maal::Olika},
       {0, 0},
       {"1111111111111", "1X11111111111", "XXXXXXXXXXXXX"},
       {"1111111111111", "XXXXXXXXXXXXX"}},
      {"Antal olika 2nd Min 1 is Min 0",
       {Maal::Olika2},
       {1, 2},
       {"1X11111111111", "111111XXXXXX1", "1X2111X211111"},
       {"1X11111111111", "111111XXXXXX1"}},
      {"Avstånd X Min 1",
       {Maal::Avstand, 2},
       {1, 12},
       {"1111111111111", "X111111111111", "X11111111111X", "XX11111111111"},
       {"X11111111111X", "XX11111111111"}},
      {"Gruppsplit 4..4 needs the last group of four split",
       {Maal::Gruppsplit},
       {4, 4},
       {"1X21X21X21X21", "1X21X21X21X22", "1X21X21X21XX1"},
       {"1X21X21X21X21"}},
      {"Ensam 1/X/2 4..4", {Maal::EnsamAlle}, {4, 4}, {"1X21X21X21X21", "11XX22111XX22"}, {"1X21X21X21X21"}},
  };
  for (const auto& f : fall) {
    Rekkeliste l;
    for (const auto& r : f.rader) l.push_back(RekkeNode{rekke(r)});
    sjekk(k_, l, 0, f.maaling, f.grenser);
    EXPECT_EQ(tekster(l), f.beholdt) << f.navn;
  }
}

TEST_F(SjekkTest, PointsConditionsSeeThePointsRow) {
  // 1 gives 1 point, X 2 points, 2 nothing; match 1 gives nothing at all.
  for (int m = 0; m < 13; ++m) {
    motor_.sys.Poeng[m][0] = m == 0 ? 0 : 1;
    motor_.sys.Poeng[m][1] = m == 0 ? 0 : 2;
    motor_.sys.Poeng[m][2] = 0;
  }
  auto l = liste({"1X1X1X1X1X1X1", "X1X1X1X1X1X1X", "2X1X1X1X1X1X1", "11X2221XX1211"});
  // "Gruppsplit p" 1..4: the first group opens with 0 points in every row and so is never split.
  auto kopi = l;
  sjekk(k_, kopi, 0, {Maal::Gruppsplit, 0, true}, {4, 4});
  EXPECT_TRUE(kopi.empty());
  kopi = l;
  sjekk(k_, kopi, 0, {Maal::Gruppsplit, 0, true}, {3, 3});
  EXPECT_EQ(tekster(kopi), (Tekster{"1X1X1X1X1X1X1", "X1X1X1X1X1X1X", "2X1X1X1X1X1X1"}));
  // "Antal 1p rad" 3..13: 2s carry no points and break the runs of 1 point.
  kopi = l;
  sjekk(k_, kopi, 0, {Maal::Rad, 1, true}, {3, 13});
  EXPECT_TRUE(kopi.empty());
  kopi = l;
  sjekk(k_, kopi, 0, {Maal::Rad, 1, true}, {2, 13});
  EXPECT_EQ(tekster(kopi), (Tekster{"11X2221XX1211"}));  // matches 12, 13
  // Failed value of a points measure is the points-row value.
  kopi = l;
  sjekk(k_, kopi, 0, {Maal::Antall, 2, true}, {6, 13});  // "Antal 2p" 6..13
  EXPECT_EQ(tekster(kopi), (Tekster{"1X1X1X1X1X1X1", "X1X1X1X1X1X1X", "2X1X1X1X1X1X1"}));
  EXPECT_EQ(motor_.Feilverdi[1], 3);
}

TEST_F(SjekkTest, PointsFrameOfZerosReadsCodeZeroOnly) {
  auto l = liste({"1X21X21X21X21", "1111111111111"});
  auto kopi = l;
  sjekk(k_, kopi, 0, {Maal::Antall, 1, true}, {0, 0});  // "Antal 1p" 0..0 keeps every row
  EXPECT_EQ(kopi.size(), 2u);
  sjekk(k_, kopi, 0, {Maal::Antall, 1, true}, {1, 13});  // and 1..13 none
  EXPECT_TRUE(kopi.empty());
  kopi = l;
  sjekk(k_, kopi, 0, {Maal::Olika, 0, true}, {0, 0});  // all 0: no two neighbours differ
  EXPECT_EQ(kopi.size(), 2u);
}

// Each of the 54 conditions through SjekkBetingelse against the plain measures: random limits,
// random points frames (once with any byte values), absolute and category.
TEST_F(SjekkTest, EveryConditionOfTheTableMatchesThePlainForm) {
  std::mt19937 g(1304);
  Rekkeliste rader;
  for (int i = 0; i < 1500; ++i) {
    rader.push_back(RekkeNode{i % 2 ? referanse::tilfeldig(g) : referanse::tilfeldigKlumpet(g)});
  }
  for (int runde = 0; runde < 6; ++runde) {
    const bool skadet = runde == 5;  // bytes as a damaged file may hold them
    std::uniform_int_distribution<int> p(0, skadet ? 255 : 3);
    for (auto& kamp : motor_.sys.Poeng)
      for (auto& v : kamp) v = static_cast<std::uint8_t>(p(g));
    for (const Betingelse& b : kBetingelser) {
      std::uniform_int_distribution<int> grense(0, skadet ? 255 : b.topp);
      int min = grense(g), max = grense(g);
      if (min > max && !skadet) std::swap(min, max);
      if (runde == 0) min = 1;  // Olika reads it as 0
      if (runde == 1) max = 0;  // and this as 1
      const Reduksjon r{static_cast<std::uint8_t>(min), static_cast<std::uint8_t>(max), 0};

      Rekkeliste venter;
      std::vector<int> sisteFeil;
      for (const auto& n : rader) {
        const Rekke maalt = b.poeng ? TilPoengrekke(motor_.sys, n.rekke) : n.rekke;
        const auto v = referanse::verdier(b.maal, referanse::pakkUt(maalt), b.kode);
        if (referanse::oppfylt(b.maal, v, min, max)) {
          venter.push_back(n);
        } else {
          sisteFeil = v;
        }
      }

      Rekkeliste l = rader;
      SjekkBetingelse(k_, l, 0, b, r);
      ASSERT_EQ(l.size(), venter.size()) << b.tekst << " " << min << ".." << max;
      for (std::size_t i = 0; i < l.size(); ++i) ASSERT_EQ(l[i].rekke, venter[i].rekke) << b.tekst << " " << i;
      for (std::size_t i = 0; i < sisteFeil.size(); ++i)
        EXPECT_EQ(motor_.Feilverdi[1 + i], sisteFeil[i]) << b.tekst << " " << min << ".." << max;

      // As a category condition the same rows are counted and none removed.
      l = rader;
      SjekkBetingelse(k_, l, 0, b, Reduksjon{r.Min, r.Max, 6});
      ASSERT_EQ(l.size(), rader.size());
      std::size_t talt = 0, j = 0;
      for (std::size_t i = 0; i < l.size(); ++i) {
        const bool ok = j < venter.size() && venter[j].rekke == l[i].rekke && l[i].KatTeller[5] == 1;
        if (ok) ++j;
        talt += l[i].KatTeller[5];
      }
      EXPECT_EQ(talt, venter.size()) << b.tekst;
      EXPECT_EQ(j, venter.size()) << b.tekst;
    }
  }
}

}  // namespace
