// The texts of the price computation and the guarantee window.
#include <gtest/gtest.h>

#include "tjeneste/Prisfigurer.h"

namespace tjeneste {
namespace {

TEST(Prisfigurer, InfolinjenMedDesimalkommaOgBredde) {
  struct Tilfelle {
    std::int32_t rader, systemrader, kuponger;
    int garanti;
    const char* vist;
  };
  const Tilfelle tilfeller[] = {
      {1000, 333, 34, 33,
       "Antal rader: 1000  >  Systemrader: 333  >  Kuponger: 34  >  Reduktion: 66,7%  >>  Vinstgaranti: 33%"},
      {81, 81, 9, 100,
       "Antal rader: 81  >  Systemrader: 81  >  Kuponger: 9  >  Reduktion:  0,0%  >>  Vinstgaranti: 100%"},
      {1594323, 1, 1, 1,
       "Antal rader: 1594323  >  Systemrader: 1  >  Kuponger: 1  >  Reduktion: 100,0%  >>  Vinstgaranti: 1%"},
      // 72 of 81: 11.11...
      {81, 72, 8, 100,
       "Antal rader: 81  >  Systemrader: 72  >  Kuponger: 8  >  Reduktion: 11,1%  >>  Vinstgaranti: 100%"},
  };
  for (const auto& t : tilfeller) {
    engine::SystemRec sys{};
    sys.AntallRekker = t.rader;
    sys.Systemrekker = t.systemrader;
    sys.Kuponger = t.kuponger;
    EXPECT_EQ(prisInfotekst(sys, t.garanti), t.vist);
  }
}

TEST(Prisfigurer, GarantilinjerOgVinstchans) {
  const std::array<double, 4> utenReduksjon{0, 0, 0, 100};
  EXPECT_EQ(garantilinjer(utenReduksjon),
            (std::array<std::string, 7>{"13 rätt   100,0%", "-----------------", "12 rätt     0,0%",
                                        "-----------------", "11 rätt     0,0%", "-----------------",
                                        "10 rätt     0,0%"}));
  EXPECT_EQ(vinstchans(utenReduksjon), "100,0 % vinstchans");

  // A third of the rows played with 13 right, the rest 12 right.
  const std::array<double, 4> tolv{0, 0, 200.0 / 3, 100.0 / 3};
  EXPECT_EQ(garantilinjer(tolv)[0], "13 rätt    33,3%");
  EXPECT_EQ(garantilinjer(tolv)[2], "12 rätt    66,7%");
  EXPECT_EQ(vinstchans(tolv), "100,0 % vinstchans");

  // Below one percent the text starts with the comma; halves go to the even tenth.
  EXPECT_EQ(vinstchans({0.5, 0, 0, 0}), ",5 % vinstchans");
  EXPECT_EQ(vinstchans({0.25, 0, 0, 0}), ",2 % vinstchans");
  EXPECT_EQ(vinstchans({0.75, 0, 0, 0}), ",8 % vinstchans");
  EXPECT_EQ(vinstchans({0, 0, 0, 0}), ",0 % vinstchans");
  EXPECT_EQ(vinstchans({12.0, 30.0, 20.54, 0}), "62,5 % vinstchans");
}

}  // namespace
}  // namespace tjeneste
