#pragma once
// Several processes doing one job at once, as two copies of the program would: each child runs the
// job with its own number, all released together so their work overlaps.
#include <functional>

namespace testhjelp {

// Runs `jobb(0)` .. `jobb(antall - 1)` in as many child processes, started together; true when
// every child's job returned true.
bool kjorSamtidig(int antall, const std::function<bool(int nummer)>& jobb);

}  // namespace testhjelp
