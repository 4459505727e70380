// The outside module Sarvinel.
#include "modules/Eksporter.h"
#include "modules/Utemodul.h"

namespace {
constexpr utemodul::Beskrivelse kSarvinel{"Sarvinel", "Lotto", "Sarvinel.INI", "Sarvinel"};
}

extern "C" void Loadlotto(std::uint32_t vindu) { utemodul::apne(kSarvinel, vindu); }
extern "C" void Unloadlotto() { utemodul::lukk(); }
