#include "engine/Prisfit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

TEST(Prisfit, ConfirmingClampsToTheSystemAndRaisesToTheMinimum) {
  struct Fall {
    std::int64_t verdi, systemrekker, forventet;
    bool melding;
  };
  const Fall fall[] = {
      {333, 1000, 333, false},   {0, 500, 5, true},       {2180, 2187, 2180, false}, {5000, 2187, 2187, false},
      {31, 200, 31, false},      {5, 500, 5, false},      {4, 500, 5, true},         {1, 49, 1, false},
      {0, 50, 1, true},          {0, 250, 2, true},       {0, 350, 4, true},         {-3, 1000, 10, true},
      {0, 49, 1, true},          {1, 1, 1, false},          {0, 0, 0, false},
  };
  for (const auto& f : fall) {
    std::vector<std::string> sett;
    const auto svar = bekreftSpillFor(f.verdi, f.systemrekker, [&](std::string_view t, std::string_view x) {
      EXPECT_EQ(t, "OBS");
      sett.emplace_back(x);
    });
    EXPECT_EQ(svar, f.forventet) << f.verdi << " av " << f.systemrekker;
    EXPECT_EQ(sett.size(), f.melding ? 1u : 0u) << f.verdi << " av " << f.systemrekker;
    for (const auto& t : sett) EXPECT_EQ(t, "Du har överskridit maximal garantireduktion - systempriset sätts till minimum!");
  }
}

TEST(Prisfit, FiguresOfTheConfirmedPrice) {
  struct Fall {
    std::int64_t spill, systemrekker;
    int redProsent, kuponger;
    bool alle, andrePass;
  };
  const Fall fall[] = {
      {333, 1000, 33, 34, false, true},  {2180, 2187, 99, 218, false, true}, {31, 200, 16, 4, false, true},
      {2187, 2187, 100, 219, true, false}, {5, 500, 1, 1, false, true},      {25, 1000, 2, 3, false, true},
      {35, 1000, 4, 4, false, true},     {10, 10, 100, 1, true, false},      {995, 1000, 99, 100, false, true},
  };
  for (const auto& f : fall) {
    SystemRec sys{};
    sys.Systemrekker = static_cast<std::int32_t>(f.systemrekker);
    settPris(sys, f.spill, 3);
    EXPECT_EQ(sys.SpillFor, f.spill);
    EXPECT_EQ(sys.GarantiValg, 3);
    EXPECT_EQ(sys.RedProsent, f.redProsent) << f.spill << " av " << f.systemrekker;
    EXPECT_EQ(sys.Kuponger, f.kuponger) << f.spill;
    EXPECT_EQ(sys.SpillAlle, f.alle ? 1 : 0);
    EXPECT_EQ(andrePassTrengs(sys), f.andrePass) << f.spill << " av " << f.systemrekker;
  }
}

TEST(Prisfit, GaugeShowsThePercentPlayed) {
  EXPECT_EQ(spillProsent(333, 1000), 33);
  EXPECT_EQ(spillProsent(2000, 1000), 100);
  EXPECT_EQ(spillProsent(5, 1000), 0);   // 0.5 to the even neighbour
  EXPECT_EQ(spillProsent(15, 1000), 2);  // 1.5 likewise
  EXPECT_EQ(spillProsent(7, 0), 0);
}

}  // namespace
