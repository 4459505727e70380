// kovanta prize: the counts, the total, the winning coupons and the miss list of a computed system
// against a result, and the refused inputs.
#include "Kjoring.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "storage/Systemfil.h"

namespace {

using namespace clitest;

class PrizeTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    engine::NullstillSystem(motor_, engine::Nullstilling::Alt);
    // Every match "1", match 2 fully guarded: rows 1211111111111, 1X11111111111, 1111111111111.
    auto& s = motor_.sys;
    for (int m = 0; m < 13; ++m) s.Tegn[m][0] = 1;
    s.Tegn[1][1] = s.Tegn[1][2] = 1;
    engine::red(s, engine::kBetingelser[1]) = {0, 1, 0};  // "Antal X" at most 1
    fil_ = mappe_ / "p.ST2";
    ASSERT_TRUE(storage::SkrivSystemfil(fil_, s, false));
  }
  engine::Motor motor_;
  fs::path fil_;
};

TEST_F(PrizeTest, CountsPaysListsTheWinnersAndExplainsTheMiss) {
  const Utfall u = kjor({"prize", fil_.string(), "--result", "1X1111111111X", "--payout", "12=736,11=49,13=5"});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(
      u.ut,
      "{\"Systemrekker\": 3, \"Ratt\": {\"13\": 0, \"12\": 1, \"11\": 2, \"10\": 0, \"9\": 0, \"8\": 0, \"7\": 0, "
      "\"6\": 0, \"5\": 0, \"4\": 0, \"3\": 0, \"2\": 0, \"1\": 0}, \"Vinst\": 834, \"Vinstkuponger\": "
      "[{\"Kupongnr\": 1, \"Rad\": 1, \"Ratt\": 11}, {\"Kupongnr\": 1, \"Rad\": 2, \"Ratt\": 12}, "
      "{\"Kupongnr\": 1, \"Rad\": 3, \"Ratt\": 11}], \"Missar\": [\"Teckenramen\", \"Antal X: 2 (0-1)\"]}\n");
}

TEST_F(PrizeTest, PlayingFewerRowsCountsOnlyThePlayedOnes) {
  const Utfall u = kjor({"prize", fil_.string(), "--result", "1x11111111111", "--play", "1"});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(jsonTall(u.ut, "Systemrekker"), 1);
  EXPECT_EQ(jsonTall(u.ut, "Vinst"), 0);
  EXPECT_NE(u.ut.find("\"Missar\": []"), std::string::npos) << u.ut;
}

TEST_F(PrizeTest, RefusedInput) {
  const std::string f = fil_.string();
  forventAvvist({
      {{"prize", f}, "no --result given"},
      {{"prize", "--result", "1111111111111"}, "no system file given"},
      {{"prize", f, "--result", "1X2"}, "not '1X2'"},
      {{"prize", f, "--result", "111111111111A"}, "each 1, X or 2"},
      {{"prize", f, "--result", "1111111111111", "--payout", "14=5"}, "not '14=5'"},
      {{"prize", f, "--result", "1111111111111", "--payout", "13=1,5"}, "not '5'"},
      {{"prize", f, "--result", "1111111111111", "--payout", "13=1 000"}, "whole kronor"},
      {{"prize", f, "--result", "1111111111111", "--play", "x"}, "--play needs"},
      {{"prize", f, "--result", "1111111111111", "--stats"}, "unknown option '--stats'"},
      {{"prize", (mappe_ / "saknas.ST2").string(), "--result", "1111111111111"}, "saknas.ST2"},
  });
}

}  // namespace
