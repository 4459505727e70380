#pragma once
// What the three outside modules share: a plain child window with the module's name that fills
// the host window, and an "Avsluta" button that asks the launcher to close the module through
// the module's own "Stop" key. Each library builds its own copy (hidden symbols), so each keeps
// its own window.
#include <cstdint>

namespace utemodul {

struct Beskrivelse {
  const char* navn;         // shown in the window, and the window's object name
  const char* undertittel;  // what kind of game the module is for
  const char* inifil;       // settings file under Inifiler
  const char* stoppnokkel;  // key in section "Stop" of that file
};

// Opens the window inside the host window with this id; nothing when it is open already or no
// such window exists.
void apne(const Beskrivelse& modul, std::uint32_t vindu);
// Hides and frees the window; nothing when it is not open.
void lukk();
// Writes 1 to the module's "Stop" key: the launcher's request to close it.
void beOmStopp(const Beskrivelse& modul);

}  // namespace utemodul
