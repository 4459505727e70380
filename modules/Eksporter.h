#pragma once
// The open and close exports of the three outside modules. Open takes the 32-bit id of the host
// window the module's window goes into; close hides and frees that window and does nothing when
// the module is not open.
#include <cstdint>

#define UTEMODUL_EKSPORT __attribute__((visibility("default")))

extern "C" {
UTEMODUL_EKSPORT void LoadBomben(std::uint32_t vindu);  // Trondavik
UTEMODUL_EKSPORT void UnloadBomben();
UTEMODUL_EKSPORT void LoadOdds(std::uint32_t vindu);  // Lumetra
UTEMODUL_EKSPORT void UnloadOdds();
UTEMODUL_EKSPORT void Loadlotto(std::uint32_t vindu);  // Sarvinel
UTEMODUL_EKSPORT void Unloadlotto();
}
