#include "engine/Info.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

std::array<int, kInfoRader> verdier(const SystemRec& s) {
  std::array<int, kInfoRader> v{};
  const auto rader = infoRader(s);
  for (int i = 0; i < kInfoRader; ++i) v[i] = rader[i].verdi;
  return v;
}

void settPoeng(SystemRec& s, int m, int en, int x, int to) {
  s.Poeng[m - 1][0] = static_cast<std::uint8_t>(en);
  s.Poeng[m - 1][1] = static_cast<std::uint8_t>(x);
  s.Poeng[m - 1][2] = static_cast<std::uint8_t>(to);
}

TEST(Info, CaptionsInWindowOrder) {
  const char* forventet[kInfoRader] = {
      "Max. antal 1 ",     "Max. antal X ",     "Max. antal 2 ",   "Max. antal 1 rad ", "Max. antal X rad ",
      "Max. antal 2 rad ", "Max. antal 1p ",    "Max. antal 2p ",  "Max. antal 3p ",    "Max. antal 1p rad",
      "Max. antal 2p rad", "Max. antal 3p rad", "Min. s:a poäng ", "Max. s:a poäng ",
  };
  const auto rader = infoRader(SystemRec{});
  for (int i = 0; i < kInfoRader; ++i) EXPECT_STREQ(rader[i].tekst, forventet[i]) << i;
}

TEST(Info, FiguresOfSignAndPointsFrames) {
  SystemRec s{};
  for (int m = 1; m <= 13; ++m) {
    if (m <= 5)
      s.Tegn[m - 1][0] = s.Tegn[m - 1][1] = s.Tegn[m - 1][2] = 1;  // full guards
    else if (m <= 8)
      s.Tegn[m - 1][0] = 1;  // "1"
    else
      s.Tegn[m - 1][1] = 1;  // "X"
  }
  s.Tegn[12][2] = 2;  // a damaged byte covers nothing
  settPoeng(s, 1, 1, 2, 3);
  settPoeng(s, 2, 0, 0, 0);
  settPoeng(s, 3, 3, 3, 3);
  settPoeng(s, 4, 1, 0, 0);
  for (int m = 5; m <= 13; ++m) settPoeng(s, m, 2, 1, 0);
  // Smallest covered points: 1 + 0 + 3 + 0 + 0 + 3 x 2 ("1" of 6..8) + 5 x 1 ("X" of 9..13).
  // Largest points: 3 + 0 + 3 + 1 + 9 x 2.
  EXPECT_EQ(verdier(s), (std::array<int, kInfoRader>{8, 10, 5, 8, 5, 5, 11, 10, 2, 10, 9, 1, 15, 25}));
}

TEST(Info, PointsSumLimits) {
  SystemRec s{};
  // No sign covered and no points: the smallest sum reads 3 a match (39), above the largest (0),
  // and is shown as 0.
  EXPECT_EQ(infoRader(s)[12].verdi, 0);
  EXPECT_EQ(infoRader(s)[13].verdi, 0);
  // Points above 3 (a damaged file) count as 3.
  for (auto& kamp : s.Poeng)
    for (auto& p : kamp) p = 9;
  for (auto& kamp : s.Tegn) kamp[0] = 1;
  const auto v = verdier(s);
  EXPECT_EQ(v[8], 13);
  EXPECT_EQ(v[11], 13);
  EXPECT_EQ(v[12], 39);
  EXPECT_EQ(v[13], 39);
}

TEST(Info, ValuesAreRightAlignedInThreeColumns) {
  EXPECT_EQ(infoVerdi(0), "  0");
  EXPECT_EQ(infoVerdi(13), " 13");
  EXPECT_EQ(infoVerdi(39), " 39");
  EXPECT_EQ(infoVerdi(1234), "1234");
}

}  // namespace
