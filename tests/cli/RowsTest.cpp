// kovanta rows: the played rows of a computed system as the submission's row file and as the
// coupon overview listing, the same rows compute prints.
#include <sstream>

#include "Kjoring.h"
#include "engine/Modell.h"
#include "platform/IniFil.h"
#include "storage/Systemfil.h"

namespace {

using namespace clitest;

class RowsTest : public CliTest {
 protected:
  // Three full guards and a half guard, the rest "1": 54 rows; the game 0 or 1.
  fs::path system(int spel) {
    engine::Motor motor;
    engine::NullstillSystem(motor, engine::Nullstilling::Alt);
    auto& s = motor.sys;
    for (int m = 0; m < 13; ++m) {
      s.Tegn[m][0] = 1;
      s.Tegn[m][1] = m < 4 ? 1 : 0;
      s.Tegn[m][2] = m < 3 ? 1 : 0;
    }
    s.Spel = static_cast<std::uint8_t>(spel);
    const auto fil = mappe_ / "s.ST2";
    EXPECT_TRUE(storage::SkrivSystemfil(fil, s, false));
    return fil;
  }
};

TEST_F(RowsTest, RowFileHoldsTheComputedRows) {
  for (const int spel : {0, 1}) {
    SCOPED_TRACE(spel);
    const auto fil = system(spel);
    for (const std::vector<std::string>& spill : {std::vector<std::string>{}, {"--play", "20"}}) {
      std::vector<std::string> args = {"compute", fil.string()};
      args.insert(args.end(), spill.begin(), spill.end());
      const auto rader = jsonRader(kjor(args).ut);
      ASSERT_FALSE(rader.empty());

      args[0] = "rows";
      const Utfall u = kjor(args);
      EXPECT_EQ(u.status, 0) << u.feil;
      std::string forventet = spel == 0 ? "Stryktipset\r\n" : "Europatipset\r\n";
      for (const std::string& r : rader) {
        forventet += "E";
        for (const char t : r) forventet += std::string(",") + t;
        forventet += "\r\n";
      }
      EXPECT_EQ(u.ut, forventet);
      args.insert(args.end(), {"--format", "egna"});
      EXPECT_EQ(kjor(args).ut, forventet);
    }
  }
}

TEST_F(RowsTest, CouponOverviewInTheStoredLayout) {
  const auto fil = system(0);
  const auto rader = jsonRader(kjor({"compute", fil.string()}).ut);
  ASSERT_EQ(rader.size(), 54u);
  // Three columns of four blocks, as last chosen in the window.
  const platform::IniFil ini(mappe_ / "program" / "Inifiler" / "Kovanta.ini");
  EXPECT_TRUE(ini.skrivHeltall("Utskrift", "Cols", 0).ok());
  EXPECT_TRUE(ini.skrivHeltall("Utskrift", "Rows", 0).ok());
  const Utfall u = kjor({"rows", fil.string(), "--format", "coupons"});
  EXPECT_EQ(u.status, 0) << u.feil;
  std::vector<std::string> linjer;
  std::istringstream inn(u.ut);
  for (std::string l; std::getline(inn, l);) linjer.push_back(l);
  ASSERT_EQ(linjer.size(), 4u + 44u);
  EXPECT_TRUE(linjer[0].starts_with("Kupongöversikt Kovanta - Stryktipset - vecka ")) << linjer[0];
  EXPECT_EQ(linjer[2], "Antal rader: 54   Antal kuponger: 6");
  const auto rad = [&rader](std::size_t i) {
    const std::string& r = rader[i];
    return r.substr(0, 3) + " " + r.substr(3, 3) + " " + r.substr(6, 3) + " " + r.substr(9);
  };
  // Column 2 holds rows 41 to 54; its coupon line 54 and the total stand beside column 1.
  EXPECT_EQ(linjer[4], rad(0) + "   " + rad(40));
  EXPECT_EQ(linjer[4 + 10], "------------- 10   ------------- 50");
  EXPECT_EQ(linjer[4 + 14], rad(13) + "   " + rad(53));
  EXPECT_EQ(linjer[4 + 15], rad(14) + "   ------------- 54");
  EXPECT_EQ(linjer[4 + 16], rad(15));
  EXPECT_EQ(linjer[4 + 17], rad(16) + "   Antal");
  EXPECT_EQ(linjer[4 + 18], rad(17) + "   kuponger: 6");
  EXPECT_EQ(linjer[4 + 43], "------------- 40");
}

TEST_F(RowsTest, RefusedInput) {
  const auto fil = system(0).string();
  forventAvvist({
      {{"rows"}, "no system file given"},
      {{"rows", fil, "--format", "pdf"}, "--format takes egna or coupons, not 'pdf'"},
      {{"rows", fil, "--format"}, "--format takes egna or coupons"},
      {{"rows", fil, "--play", "x"}, "--play needs the number of rows"},
      {{"rows", fil, "--stats"}, "unknown option '--stats'"},
      {{"rows", (mappe_ / "saknas.ST2").string()}, "saknas.ST2"},
  });
}

}  // namespace
