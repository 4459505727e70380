// The outside module Lumetra.
#include "modules/Eksporter.h"
#include "modules/Utemodul.h"

namespace {
constexpr utemodul::Beskrivelse kLumetra{"Lumetra", "Odds", "Lumetra.ini", "Lumetra"};
}

extern "C" void LoadOdds(std::uint32_t vindu) { utemodul::apne(kLumetra, vindu); }
extern "C" void UnloadOdds() { utemodul::lukk(); }
