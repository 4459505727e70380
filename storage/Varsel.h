#pragma once
// The notice about draw numbers that the list of saved systems and the prize control show the
// first few times they open.
#include <string_view>

#include "platform/IniFil.h"

namespace storage {

inline constexpr std::string_view kVarselOmgang =
    "Notera! Svenska Spel har sedan 18-02-19 ändrat resultathämtning från år/vecka till omgångs "
    "nummer. Om du söker rättning för äldre sparade system kan du kan själv bläddra dig tilbaks i "
    "vinstkontrollen med pilknapparna för att kolla dom olika omgångarna.";

// Call once per opening: true when the notice is to be shown this time (Varsel below 3), and then
// Varsel is raised by one (never above 4).
bool TaVarsel(const platform::IniFil& kovantaIni);

}  // namespace storage
