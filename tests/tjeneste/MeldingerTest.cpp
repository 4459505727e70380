// The words of what the engine and the price fit report.
#include "tjeneste/Meldinger.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Melding = std::pair<std::string, std::string>;

TEST(Meldinger, MinimumIsToldOnlyWhenThePriceIsRaised) {
  struct Fall {
    std::int64_t verdi, systemrekker, forventet;
    bool melding;
  };
  const Fall fall[] = {
      {0, 500, 5, true}, {4, 500, 5, true}, {5, 500, 5, false}, {5000, 2187, 2187, false}, {0, 0, 0, false}};
  for (const auto& f : fall) {
    std::vector<Melding> sett;
    const std::int64_t svar = tjeneste::bekreftSpillFor(f.verdi, f.systemrekker,
                                                        [&](std::string_view t, std::string_view x) {
                                                          sett.emplace_back(t, x);
                                                        });
    EXPECT_EQ(svar, f.forventet) << f.verdi << " av " << f.systemrekker;
    const std::vector<Melding> forventet =
        f.melding
            ? std::vector<Melding>{{"OBS",
                                    "Du har överskridit maximal garantireduktion - systempriset sätts till minimum!"}}
            : std::vector<Melding>{};
    EXPECT_EQ(sett, forventet) << f.verdi << " av " << f.systemrekker;
  }
}

TEST(Meldinger, WarningTextNamesTheRowInGroupsOfThree) {
  engine::Rekke r = 0;
  const int tegn[13] = {1, 2, 3, 3, 2, 1, 1, 1, 0, 2, 2, 2, 3};
  for (int m = 1; m <= 13; ++m) r = engine::medTegn(r, m, tegn[m - 1]);
  EXPECT_EQ(tjeneste::ikkeGarantertTekst(r, "hjelp@exempel.se"),
            "Garanti-rutinen slapp gjennom ikke garantert kupong:\r\n"
            "(1x2 2x1 11  xxx 2)\r\n"
            "Lagre systemet, avslutt Kovanta, start det opp igjen,\r\n"
            "åpne systemet og beregn igjen!\r\n"
            "Kommer meldingen igjen, kontakt Tandrel\r\n"
            "(hjelp@exempel.se)\r\n");
}

// An engine notice through the worded hooks: the warning box, caption "Varning".
TEST(Meldinger, HooksWordARowLeftUnguaranteed) {
  struct Opptak : tjeneste::Kroker {
    Opptak() : tjeneste::Kroker("hjelp@exempel.se") {}
    void melding(std::string_view t, std::string_view x) override { sett.emplace_back(t, x); }
    std::vector<Melding> sett;
  } kroker;
  engine::Kroker& motorkroker = kroker;
  motorkroker.ikkeGarantert(engine::medTegn(0, 13, 2));
  ASSERT_EQ(kroker.sett.size(), 1u);
  EXPECT_EQ(kroker.sett[0].first, "Varning");
  EXPECT_EQ(kroker.sett[0].second, tjeneste::ikkeGarantertTekst(engine::medTegn(0, 13, 2), "hjelp@exempel.se"));
  EXPECT_NE(kroker.sett[0].second.find("(" + std::string(16, ' ') + "x)\r\n"), std::string::npos)
      << kroker.sett[0].second;
}

}  // namespace
