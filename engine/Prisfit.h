#pragma once
// The arithmetic of the price fit ("Systempris"): what the player's number of rows becomes when
// confirmed, the figures it sets in SystemRec, and whether the engine must run its second pass.
#include <cstdint>

#include "SystemRec.h"

namespace engine {

// Before the price fit: SpillFor starts at the system rows when it is 0, when the system has
// fewer rows, or when the player played every row last time.
void startSpillFor(SystemRec& sys);

struct BekreftetPris {
  std::int64_t spillFor;
  bool minimum;  // raised to the minimum: the player is told
};

// Confirming the dialog: the rows entered, against the system's rows. More than the system has
// becomes the system's rows; less than 1 % becomes 1 % (at least one row).
BekreftetPris bekreftSpillFor(std::int64_t verdi, std::int64_t systemrekker);

// RedProsent for playing spillFor of systemrekker rows: the percent rounded half to even, but at
// most 99 while fewer rows than the system's are played (the second pass must then run).
int redProsent(std::int64_t spillFor, std::int64_t systemrekker);

// The dialog's gauge: the percent of the system rows played, at most 100; 0 without rows.
int spillProsent(std::int64_t verdi, std::int64_t systemrekker);

// Hands the confirmed number over: SpillFor, GarantiValg, Kuponger, RedProsent, SpillAlle.
void settPris(SystemRec& sys, std::int64_t spillFor, int garantiValg);

// The engine pass must run again with the random reduction.
bool andrePassTrengs(const SystemRec& sys);

}  // namespace engine
