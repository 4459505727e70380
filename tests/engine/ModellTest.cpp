/*
 * Tests the engine's system model: ISO week numbers, the reset levels of NullstillSystem, the
 * counts that totpris, MerkAktive, TellUtgang, OppdaterKategorier and TellRekker derive, the
 * packing of a row, and the condition table. Most tests share a fixture whose SetUp runs a full
 * reset, so each test starts from the table values and not from what an earlier test left behind.
 */
#include "engine/Modell.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/Betingelser.h"

namespace {

using namespace engine;
using std::chrono::year_month_day;
using std::chrono::year;
using std::chrono::month;
using std::chrono::day;

// Builds a date from plain numbers so the week cases read as year, month, day.
year_month_day dato(int a, unsigned m, unsigned d) { return year_month_day{year{a}, month{m}, day{d}}; }

// ISO 8601 weeks start on Monday and week 1 holds the year's first Thursday. So Friday 1 January
// 2021 still falls in week 53 of 2020, and Wednesday 31 December 2025 already falls in week 1 of
// 2026.
TEST(Ukenummer, FollowsIso8601AtYearEnds) {
  struct Fall {
    year_month_day dato;
    int uke;
  };
  const Fall fall[] = {
      {dato(2021, 1, 1), 53},    // Friday: last week of 2020
      {dato(2021, 1, 3), 53},    // Sunday
      {dato(2021, 1, 4), 1},     // Monday
      {dato(2025, 12, 31), 1},   // Wednesday: week 1 of 2026
      {dato(2024, 12, 30), 1},   // Monday
      {dato(2026, 12, 31), 53},  // Thursday: 2026 has 53 weeks
      {dato(2027, 1, 1), 53},    // Friday
      {dato(2022, 1, 2), 52},    // Sunday after a 52-week year
      {dato(2026, 12, 13), 50},
  };
  // The year is streamed so that a failing case names its date's year.
  for (const auto& f : fall) EXPECT_EQ(Ukenummer(f.dato), f.uke) << static_cast<int>(f.dato.year());
}

class ModellTest : public ::testing::Test {
 protected:
  void SetUp() override { NullstillSystem(motor_, Nullstilling::Alt); }
  Motor motor_;
  // Declared after motor_, so it binds to a member that is already constructed; it aliases
  // motor_.sys only to keep the tests short.
  SystemRec& s_ = motor_.sys;
};

TEST_F(ModellTest, FullResetGivesTheTableValues) {
  // Filling every byte with 0xAB means any field the reset does not write keeps that junk and
  // fails its check. SpillFor and Nivaa are then set to show that a full reset leaves them as they
  // were.
  std::memset(&s_, 0xAB, sizeof s_);
  s_.SpillFor = 77;
  s_.Nivaa = 2;
  NullstillSystem(motor_, Nullstilling::Alt);
  EXPECT_EQ(s_.PoengMax, 39);
  EXPECT_EQ(s_.RedProsent, 100);
  EXPECT_EQ(s_.Omgang, 99999);
  EXPECT_EQ(s_.SpillAlle, 1);
  EXPECT_EQ(s_.AntallUker, 1);
  EXPECT_EQ(s_.Radpris, 1);
  EXPECT_EQ(s_.Navn.lengde, 0);
  EXPECT_EQ(s_.Vinst, 0);
  EXPECT_EQ(s_.Rekkeliste, 0u);
  EXPECT_EQ(s_.Uke, Ukenummer());
  EXPECT_EQ(s_.SpillFor, 77);  // left as it was
  EXPECT_EQ(s_.Nivaa, 2);      // unchanged by reset
  // Each condition's range opens to its whole span, 0 to its topp, and belongs to no category.
  for (const auto& b : kBetingelser) {
    const auto& r = red(s_, b);
    EXPECT_EQ(r.Min, 0);
    EXPECT_EQ(r.Max, b.topp) << b.tekst;
    EXPECT_EQ(r.Kat, 0);
  }
  for (const auto& k : s_.Kategori) EXPECT_EQ(k.Max, 49);
  EXPECT_EQ(s_.Utgang[239].MaxRatt, 13);
  EXPECT_EQ(s_.Utgang[0].Tillegg[11].Max, 39);
  EXPECT_EQ(s_.Utgang[0].Tillegg[10].Max, 13);
}

// The lower-level reset keeps the signs and right limits of base rows 0 to 4 only. From row 5 on
// they fall back to no signs and 0..13. Categories clear on base rows and condition rows alike,
// and the main sign frame is left alone.
TEST_F(ModellTest, LowerLevelResetKeepsSignsAndRightsOfTheFirstFiveBaseRowsOnly) {
  for (int j = 0; j < kUtganger; ++j) {
    auto& u = s_.Utgang[j];
    u.Tegn[0][0] = 1;
    u.MinRatt = 10;
    u.MaxRatt = 12;
    u.Kat = 3;
    u.Tillegg[0] = {2, 5, 0};
  }
  s_.Red[0].Kat = 4;
  s_.Red[53].Kat = 9;
  s_.Tegn[0][1] = 1;
  NullstillSystem(motor_, Nullstilling::LavereNivaa);
  for (int j = 0; j < 5; ++j) {
    const auto& u = s_.Utgang[j];
    EXPECT_EQ(u.Tegn[0][0], 1);
    EXPECT_EQ(u.MinRatt, 10);
    EXPECT_EQ(u.MaxRatt, 12);
    EXPECT_EQ(u.Kat, 0);
    EXPECT_EQ(u.Tillegg[0].Min, 0);
    EXPECT_EQ(u.Tillegg[0].Max, 13);
  }
  for (int j = 5; j < kUtganger; ++j) {
    const auto& u = s_.Utgang[j];
    EXPECT_EQ(u.Tegn[0][0], 0);
    EXPECT_EQ(u.MinRatt, 0);
    EXPECT_EQ(u.MaxRatt, 13);
    EXPECT_EQ(u.Kat, 0);
  }
  EXPECT_EQ(s_.Red[0].Kat, 0);
  EXPECT_EQ(s_.Red[53].Kat, 0);
  EXPECT_EQ(s_.Tegn[0][1], 1);  // the sign frame is not part of it
}

TEST_F(ModellTest, EveryResetClearsTheBaseRowClipboard) {
  motor_.utklipp.MinRatt = 9;
  motor_.utklipp.Tegn[3][2] = 1;
  NullstillSystem(motor_, Nullstilling::Tegn);
  EXPECT_EQ(motor_.utklipp.MinRatt, 0);
  EXPECT_EQ(motor_.utklipp.MaxRatt, 13);
  EXPECT_EQ(motor_.utklipp.Tegn[3][2], 0);
}

// Every match gets sign 1, match 0 gets a second sign and match 1 all three. That makes 11 single,
// 1 half and 1 full guard, for 1 * 2 * 3 = 6 rows.
TEST_F(ModellTest, TotprisCountsSignKindsAndRows) {
  for (int m = 0; m < kKamper; ++m) s_.Tegn[m][0] = 1;
  s_.Tegn[0][1] = 1;
  s_.Tegn[1][1] = s_.Tegn[1][2] = 1;
  totpris(s_);
  EXPECT_EQ(s_.AntallSikre, 11);
  EXPECT_EQ(s_.AntallHalv, 1);
  EXPECT_EQ(s_.AntallHel, 1);
  EXPECT_EQ(s_.AntallRekker, 6);

  // One match without a sign makes the row product zero, and the guard counts then read zero as
  // well.
  s_.Tegn[12][0] = 0;  // a match without a sign
  totpris(s_);
  EXPECT_EQ(s_.AntallRekker, 0);
  EXPECT_EQ(s_.AntallSikre + s_.AntallHalv + s_.AntallHel, 0);
}

// A condition becomes active only once its limits cut into its full range, so a Max of 12 on a
// 0..12 range leaves it inactive.
TEST_F(ModellTest, ActiveStateFollowsLimitsAndRanges) {
  EXPECT_FALSE(MerkAktive(motor_));
  const auto& b = kBetingelser[9];  // "Avstånd 1", full range 0..12
  red(s_, b).Max = 12;
  EXPECT_FALSE(MerkAktive(motor_));
  red(s_, b).Max = 11;
  EXPECT_TRUE(MerkAktive(motor_));
  EXPECT_TRUE(motor_.avledet.Aktiv[b.indeks()]);
  red(s_, b).Max = 12;

  s_.Utgang[7].Tillegg[11].Max = 38;  // "S:a poäng" below 39
  EXPECT_TRUE(MerkAktive(motor_));
  EXPECT_EQ(s_.Utgang[7].TilleggAktiv, 1);
  EXPECT_TRUE(motor_.avledet.UtgangAktiv[7]);
  s_.Utgang[7].Tillegg[11].Max = 39;
  // With Tillegg[11] back at 39, narrowing Tillegg[3] must not make the base row active again.
  s_.Utgang[7].Tillegg[3].Max = 0;  // the reserved addition is never read
  EXPECT_FALSE(MerkAktive(motor_));

  s_.Utgang[2].MinRatt = 1;
  s_.Utgang[2].Kat = 4;
  s_.Utgang[3].MaxRatt = 12;
  EXPECT_EQ(TellUtgang(motor_), 1);
  EXPECT_EQ(s_.HardeUtganger, 1);
  EXPECT_TRUE(motor_.avledet.KatIBruk[4]);

  s_.PoengKat = 6;
  // An out-of-range category number must be tolerated, and the points category still shows as in
  // use.
  s_.Red[5].Kat = 200;  // damaged: belongs to no category
  MerkAktive(motor_);
  EXPECT_TRUE(motor_.avledet.KatIBruk[6]);
  // Any percentage below 100 turns on random thinning.
  s_.RedProsent = 99;
  MerkAktive(motor_);
  EXPECT_TRUE(motor_.avledet.TilfeldigAktiv);
}

// Kategori[1] collects the members marked Kat 2, here two condition rows and one base row, so
// Antall is 3. A Max above 3 is lowered to 3 unless it is 49, which stays. A Min above 3 is
// lowered to 3, so 4..49 becomes 3..49.
TEST_F(ModellTest, CategoryLimitsAreClampedToTheirMembers) {
  struct Fall {
    std::uint8_t min, max, forventetMin, forventetMax;
  };
  const Fall fall[] = {{0, 49, 0, 49}, {0, 5, 0, 3}, {4, 49, 3, 49}, {2, 2, 2, 2}, {0, 48, 0, 3}};
  s_.Red[0].Kat = 2;
  s_.Red[30].Kat = 2;
  s_.Utgang[100].Kat = 2;
  for (const auto& f : fall) {
    s_.Kategori[1] = {f.min, f.max, 0};
    OppdaterKategorier(s_);
    EXPECT_EQ(s_.Kategori[1].Antall, 3);
    EXPECT_EQ(s_.Kategori[1].Min, f.forventetMin);
    EXPECT_EQ(s_.Kategori[1].Max, f.forventetMax);
  }
  s_.Kategori[4] = {3, 7, 0};  // no members: Min falls to 0, Max stays
  OppdaterKategorier(s_);
  EXPECT_EQ(s_.Kategori[4].Min, 0);
  EXPECT_EQ(s_.Kategori[4].Max, 7);
}

TEST_F(ModellTest, TellRekkerCountsByMarkAndCoupons) {
  Rekkeliste l(23);
  l[0].Merke = 1;
  l[1].Merke = 100;
  l[2].Merke = 101;
  l[3].Merke = 1000;
  l[4].Merke = 1001;
  TellRekker(motor_, l);
  EXPECT_EQ(s_.Systemrekker, 20);
  EXPECT_EQ(s_.Kuponger, 2);
  TellRekker(motor_, l, 15);
  EXPECT_EQ(s_.Systemrekker, 8);
  EXPECT_EQ(s_.Kuponger, 1);
}

// Sign values 1, 2 and 3 stand for 1, X and 2, so 1 + m % 3 gives match 1 an X, match 2 a 2 and
// match 3 a 1. Poeng is indexed by match minus one and sign minus one.
TEST_F(ModellTest, PointsRowAndDamagedPoints) {
  Rekke r = 0;
  for (int m = 1; m <= kKamper; ++m) r = medTegn(r, m, 1 + (m % 3));
  s_.Poeng[0][1] = 3;    // match 1 carries X: 3 points
  s_.Poeng[1][2] = 2;    // match 2 carries 2: 2 points
  s_.Poeng[2][0] = 250;  // match 3 carries 1: damaged, counts as 3
  const Rekke p = TilPoengrekke(s_, r);
  EXPECT_EQ(tegn(p, 1), 3);
  EXPECT_EQ(tegn(p, 2), 2);
  EXPECT_EQ(tegn(p, 3), 3);
  // Match 4 carries X and has no points set for it, so its value is 0.
  EXPECT_EQ(tegn(p, 4), 0);
  // The points row must keep no bits outside kRekkeMaske.
  EXPECT_EQ(p & ~kRekkeMaske, 0u);
}

// Each match takes two bits, four matches to a byte. Match 1 sits in bits 0-1 and match 4 in bits
// 6-7 of byte 0, match 5 in byte 1 and match 13 in byte 3.
TEST(Rekke, PackingFollowsTheByteLayout) {
  Rekke r = 0;
  r = medTegn(r, 1, 1);
  r = medTegn(r, 4, 3);
  r = medTegn(r, 5, 2);
  r = medTegn(r, 13, 3);
  unsigned char b[4];
  std::memcpy(b, &r, 4);
  EXPECT_EQ(b[0], 1 | (3 << 6));
  EXPECT_EQ(b[1], 2);
  EXPECT_EQ(b[3], 3);
  EXPECT_EQ(Potens(4, 3), 64);
  EXPECT_EQ(Potens(7, 0), 1);
  // avstand counts the matches whose signs differ: changing match 13 gives 1, and changing match 2
  // as well gives 2.
  EXPECT_EQ(avstand(r, medTegn(r, 13, 1)), 1);
  EXPECT_EQ(avstand(r, medTegn(medTegn(r, 2, 2), 13, 1)), 2);
}

}  // namespace

namespace {

// Offsets run from 81 to 240 in steps of 3, so there are 54 triples and each index must occur
// exactly once. kEvalueringsrekkefolge must name every index exactly once, making it a permutation
// of them.
TEST(Betingelser, TableCoversEveryTripleOnceAndTheOrderEveryCondition) {
  std::array<int, engine::kAntallBetingelser> sett{};
  for (const auto& b : engine::kBetingelser) {
    ASSERT_GE(b.offset, 81);
    ASSERT_LE(b.offset, 240);
    EXPECT_EQ((b.offset - 81) % 3, 0) << b.tekst;
    ++sett[static_cast<std::size_t>(b.indeks())];
  }
  for (int n : sett) EXPECT_EQ(n, 1);
  std::array<int, engine::kAntallBetingelser> ordnet{};
  for (int pos : engine::kEvalueringsrekkefolge) ++ordnet[static_cast<std::size_t>(pos)];
  for (int n : ordnet) EXPECT_EQ(n, 1);
  EXPECT_EQ(engine::gruppe(engine::Gruppe::TegnRed1).antall, 18);
  EXPECT_EQ(engine::gruppe(engine::Gruppe::PoengRed2)[8].offset, 240);
  EXPECT_STREQ(engine::gruppe(engine::Gruppe::TegnRed1)[17].tekst, "Gruppsplit");
  EXPECT_EQ(engine::gruppe(engine::Gruppe::TegnRed1)[17].offset, 177);
}

}  // namespace
