#include "Eksport.h"

// The main window arrives with the module shell; until then loading shows nothing.
extern "C" void LoadKovanti(std::uint32_t /*vindu*/) {}
extern "C" void UnLoadKovanti() {}
