/*
 * Tests the price fitting. bekreftSpillFor fits a typed number of rows into range, startSpillFor
 * picks the value a dialog starts from, settPris derives the percentage, coupons and play-all
 * flag, and spillProsent rounds the gauge value.
 */
#include "engine/Prisfit.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Prisfit, ConfirmingClampsToTheSystemAndRaisesToTheMinimum) {
  struct Fall {
    std::int64_t verdi, systemrekker, forventet;
    bool melding;
  };
  // Values above the system are clamped to it, and zero or negative values are raised. The raised
  // cases fit a minimum of one percent of the system rows, rounded half to even and never below 1:
  // 350 gives 4, 250 gives 2 and 49 gives 1. An empty system stays at 0 without a message.
  const Fall fall[] = {
      {333, 1000, 333, false}, {0, 500, 5, true},  {2180, 2187, 2180, false}, {5000, 2187, 2187, false},
      {31, 200, 31, false},    {5, 500, 5, false}, {4, 500, 5, true},         {1, 49, 1, false},
      {0, 50, 1, true},        {0, 250, 2, true},  {0, 350, 4, true},         {-3, 1000, 10, true},
      {0, 49, 1, true},        {1, 1, 1, false},   {0, 0, 0, false},
  };
  for (const auto& f : fall) {
    const auto svar = bekreftSpillFor(f.verdi, f.systemrekker);
    EXPECT_EQ(svar.spillFor, f.forventet) << f.verdi << " av " << f.systemrekker;
    EXPECT_EQ(svar.minimum, f.melding) << f.verdi << " av " << f.systemrekker;
  }
}

// The start falls back to the system rows when nothing is chosen, when the choice exceeds the
// rows, or when every row was played last time.
TEST(Prisfit, StartsAtTheSystemRowsWhenNeeded) {
  struct Tilfelle {
    std::int32_t spillFor, systemrekker;
    std::uint8_t spillAlle;
    std::int32_t start;
  };
  const Tilfelle tilfeller[] = {
      {0, 500, 0, 500},    // nothing chosen yet
      {600, 500, 0, 500},  // the system has fewer rows now
      {300, 500, 1, 500},  // played every row last time
      {300, 500, 0, 300},  // the chosen number stands
      {500, 500, 0, 500},
  };
  for (const auto& t : tilfeller) {
    SystemRec sys{};
    sys.SpillFor = t.spillFor;
    sys.Systemrekker = t.systemrekker;
    sys.SpillAlle = t.spillAlle;
    startSpillFor(sys);
    EXPECT_EQ(sys.SpillFor, t.start) << t.spillFor << " " << t.systemrekker << " " << int{t.spillAlle};
  }
}

TEST(Prisfit, FiguresOfTheConfirmedPrice) {
  struct Fall {
    std::int64_t spill, systemrekker;
    int redProsent, kuponger;
    bool alle, andrePass;
  };
  // The figures fit coupons of ten rows rounded up, so 333 rows need 34 coupons. The percentage is
  // rounded half to even but held at 99 unless every row is played, so 995 of 1000 gives 99. A
  // second pass is needed only when not all rows are played.
  const Fall fall[] = {
      {333, 1000, 33, 34, false, true},    {2180, 2187, 99, 218, false, true}, {31, 200, 16, 4, false, true},
      {2187, 2187, 100, 219, true, false}, {5, 500, 1, 1, false, true},        {25, 1000, 2, 3, false, true},
      {35, 1000, 4, 4, false, true},       {10, 10, 100, 1, true, false},      {995, 1000, 99, 100, false, true},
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
  // More rows than the system caps at 100.
  EXPECT_EQ(spillProsent(2000, 1000), 100);
  EXPECT_EQ(spillProsent(5, 1000), 0);   // 0.5 to the even neighbour
  EXPECT_EQ(spillProsent(15, 1000), 2);  // 1.5 likewise
  // A system with no rows gives 0 rather than dividing by zero.
  EXPECT_EQ(spillProsent(7, 0), 0);
}

}  // namespace
