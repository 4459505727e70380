#pragma once
// The undecorated exports of the pools module.
#include <cstdint>

extern "C" {
// Opens the module's main window inside the host window with this id.
__attribute__((visibility("default"))) void LoadKovanti(std::uint32_t vindu);
// Hides and frees the main window; does nothing when the module is not loaded.
__attribute__((visibility("default"))) void UnLoadKovanti();
// Whether the module waits for work it started (an engine pass, a network call, a table read) or
// for the answer to a dialog it opened without waiting; the host must then neither unload it nor
// take its place.
__attribute__((visibility("default"))) bool KovantiOpptatt();
}
