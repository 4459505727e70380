// The outside module Trondavik.
#include "modules/Eksporter.h"
#include "modules/Utemodul.h"

namespace {
constexpr utemodul::Beskrivelse kTrondavik{"Trondavik", "Resultatspel", "Trondavik.INI", "Trondavik"};
}

extern "C" void LoadBomben(std::uint32_t vindu) { utemodul::apne(kTrondavik, vindu); }
extern "C" void UnloadBomben() { utemodul::lukk(); }
