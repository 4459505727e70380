#pragma once
#include <cstddef>

#include "Motor.h"
#include "Rekkeliste.h"

namespace engine {

// Removes the rows of [start, end) that break some category in use: fewer fulfilled members than
// its Min or more than its Max. Categories not in use are ignored.
void Kategorifilter(Kontekst& k, Rekkeliste& liste, std::size_t start, const Avledet& avledet);

}  // namespace engine
