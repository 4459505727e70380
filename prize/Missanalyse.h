#pragma once
// "Vad missar du på?": the correct row alone in a one-row list, run through the system's
// reduction tests exactly as the engine runs them over the system's rows, and put back after each
// test that removed it. Lines for the points sum, the absolute conditions and base rows that
// remove it, and the categories whose count of fulfilled members it misses, with their notes.
#include <string>
#include <vector>

#include "engine/Motor.h"

namespace prize {

std::vector<std::string> missanalyse(const engine::SystemRec& sys, const engine::Avledet& avledet,
                                     engine::Rekke korrekt);

}  // namespace prize
