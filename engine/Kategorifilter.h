#pragma once
#include <array>
#include <cstddef>

#include "Motor.h"
#include "Rekkeliste.h"

namespace engine {

// Removes the rows of [start, end) that break some category marked in katIBruk (index 1..9): fewer
// fulfilled members than its Min or more than its Max. Other categories are ignored.
void Kategorifilter(Kontekst& k, Rekkeliste& liste, std::size_t start,
                    const std::array<bool, kKategorier + 1>& katIBruk);

}  // namespace engine
