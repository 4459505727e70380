// The count of "&Beräkna": rights per row, coupon and row numbers of the winners, the total from
// the payouts, the hints in the sign cells, the frame note and the overview list.
#include "prize/Vinsttelling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Hjelp.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"

namespace prizetest {
namespace {

const std::string kResultat = "1111111111111";

// A system whose frame holds every sign; its conditions are those of a reset.
class Telling : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::NullstillSystem(motor_, engine::Nullstilling::Alt);
    for (auto& m : motor_.sys.Tegn) m[0] = m[1] = m[2] = 1;
    engine::MerkAktive(motor_);
  }
  prize::Telling tell(prize::Resultattabell& t, const engine::Rekkeliste& rader) {
    return prize::tell(t, motor_.sys, motor_.avledet, rader);
  }
  engine::Motor motor_;
};

TEST_F(Telling, WinnersAreNumberedByPlayedRowsTenToACoupon) {
  // 25 played rows, 5 right except the rows played as numbers 1, 10, 11 and 20; rows taken out
  // by a reduction (Merke 1..100) are not numbered, rows a guarantee kept (101..1000) are.
  engine::Rekkeliste rader;
  for (int nummer = 1; nummer <= 25; ++nummer) {
    const bool vinner = nummer == 1 || nummer == 10 || nummer == 11 || nummer == 20;
    rader.push_back(engine::RekkeNode{rekke(vinner ? kResultat : med(kResultat, 8))});
    if (nummer == 12) rader.back().Merke = 101;
    if (nummer == 5 || nummer == 15) rader.push_back(engine::RekkeNode{rekke(kResultat), 7});
  }
  auto t = resultat(kResultat);
  const prize::Telling ut = tell(t, rader);
  ASSERT_EQ(ut.vinnere.size(), 4U);
  const int forventet[4][2] = {{1, 1}, {1, 10}, {2, 1}, {2, 10}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ut.vinnere[i].kupong, forventet[i][0]) << i;
    EXPECT_EQ(ut.vinnere[i].rad, forventet[i][1]) << i;
    EXPECT_EQ(ut.vinnere[i].ratt, 13);
  }
  EXPECT_EQ(prize::vinstlinje(ut.vinnere[3]), "    2      10      13");
  EXPECT_EQ(ut.antall[13], 4);
  EXPECT_EQ(ut.antall[5], 21);
  EXPECT_TRUE(ut.vinstkuponger());
}

TEST_F(Telling, TotalWinIsTheRowsOfEachClassTimesItsPayout) {
  // Two rows with 11 right, five with 10, one with 9 (listed, not paid) and one with 12 unpaid.
  std::vector<std::string> r{med(kResultat, 2), med(kResultat, 2, 5), med(kResultat, 4), med(kResultat, 1, 13)};
  for (int i = 0; i < 5; ++i) r.push_back(med(kResultat, 3, i + 1));
  auto t = resultat(kResultat);
  t.utbetaling = {"0", "", "150", "40"};
  const prize::Telling ut = tell(t, liste(r));
  EXPECT_EQ(ut.antall[11], 2);
  EXPECT_EQ(ut.antall[10], 5);
  EXPECT_EQ(ut.totalVinst, 500);
  EXPECT_EQ(ut.vinnere.size(), 9U);
  EXPECT_EQ(prize::vinsttekst(ut.totalVinst), "500");
  EXPECT_EQ(prize::vinsttekst(1234567), "1 234 567");
}

TEST_F(Telling, PayoutFieldsKeepOnlyTheirDigits) {
  const struct {
    const char* felt;
    std::int64_t verdi;
  } fall[] = {{"", 0},         {"0", 0},  {"1 234 567", 1234567},
              {"12,50", 1250}, {"kr", 0}, {"99999999999999999999", 999999999999}};
  for (const auto& f : fall) EXPECT_EQ(prize::utbetaling(f.felt), f.verdi) << f.felt;
}

TEST_F(Telling, TheBestRowsMarkTheirWrongSignsAndTheNextClassOnlyWhereItWouldWinMore) {
  const std::vector<std::string> r{
      "XX1111111111X",  // 10 right: "!" first on matches 1, 2 and 13
      "XX11111111111",  // 11 right, the best: "*" on matches 1 and 2 over the "!"
      "1X11111111XX1",  // 10 right
      "11X1111111X1X",  // 10 right
      "XXX11111111XX",  // 8 right: no hints
  };
  auto t = resultat(kResultat);
  const prize::Telling ut = tell(t, liste(r));
  EXPECT_EQ(ut.beste, 11);
  // X on match 11 or 13 would have given two rows with 11 right instead of one: "!" stays; X on
  // match 3 or 12 would give just one, and the rows with 10 right get fewer: no hint there.
  EXPECT_EQ(celler(t), "X*. X*. X.. X.. X.. X.. X.. X.. X.. X.. X!. X.. X!.");
  // A new count starts from the marks alone.
  t.kamp(5).tegn[2] = "*";
  (void)tell(t, liste({kResultat}));
  EXPECT_EQ(celler(t), "X.. X.. X.. X.. X.. X.. X.. X.. X.. X.. X.. X.. X..");
}

TEST_F(Telling, SeveralMarksOnAMatchTakeTheLastAndNoMarkIsWrongForEveryRow) {
  auto t = resultat("1111111111111");
  t.kamp(2).tegn = {"X", "", "X"};
  t.kamp(13).tegn = {};
  EXPECT_EQ(tekst(prize::resultatrekke(t)), "121111111111 ");
  // The incomplete result is counted but not explained.
  engine::red(motor_.sys, engine::kBetingelser[0]) = {0, 3, 0};  // "Antal 1" at most 3
  engine::MerkAktive(motor_);
  const prize::Telling ut = tell(t, liste({"1211111111111"}));
  EXPECT_EQ(ut.antall[12], 1);
  EXPECT_FALSE(ut.komplett);
  EXPECT_TRUE(ut.miss.empty());
}

TEST_F(Telling, AResultOutsideTheFrameIsNotedFirst) {
  motor_.sys.Tegn[0][2] = 0;                                     // match 1 without "2"
  engine::red(motor_.sys, engine::kBetingelser[1]) = {0, 0, 0};  // "Antal X" 0..0
  engine::MerkAktive(motor_);
  auto t = resultat("2X11111111111");
  const prize::Telling ut = tell(t, liste({kResultat}));
  EXPECT_EQ(ut.miss, (std::vector<std::string>{"Teckenramen", "Antal X: 1 (0-0)"}));
  auto inne = resultat("1111111111111");
  EXPECT_TRUE(tell(inne, liste({kResultat})).miss.empty());
}

TEST_F(Telling, TheOverviewHasThirteenCountLinesAndFourDashLines) {
  auto t = resultat(kResultat);
  const auto linjer = prize::oversikt(tell(t, liste({kResultat, med(kResultat, 3), med(kResultat, 3, 4)})));
  const std::string strek(30, '-');
  ASSERT_EQ(linjer.size(), 17U);
  EXPECT_EQ(linjer[0], "13 rätt:       1");
  EXPECT_EQ(linjer[3], "10 rätt:       2");
  EXPECT_EQ(linjer[4], strek);
  EXPECT_EQ(linjer[8], strek);
  EXPECT_EQ(linjer[12], strek);
  EXPECT_EQ(linjer[15], " 1 rätt:       0");
  EXPECT_EQ(linjer[16], strek);
  EXPECT_EQ(std::count(linjer.begin(), linjer.end(), strek), 4);
}

TEST_F(Telling, NoRowWithTenRightLeavesTheWinningCouponsClosed) {
  auto t = resultat(kResultat);
  const prize::Telling ut = tell(t, liste({med(kResultat, 4)}));
  EXPECT_FALSE(ut.vinstkuponger());
  EXPECT_EQ(ut.vinnere.size(), 1U);  // 9 right is listed all the same
  auto tom = resultat(kResultat);
  EXPECT_EQ(tell(tom, {}).beste, 1);
}

}  // namespace
}  // namespace prizetest
