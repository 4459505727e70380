#pragma once
// The condition evaluator. It walks the rows [start, end) of a list in order: a row that fails
// a condition with Kat 0 is removed (the list is compacted in order), a row that fulfils a
// condition with Kat k in 1..9 gets 1 more in KatTeller[k]. The measured value of the last
// failing row goes to Feilverdi. After every row the walk tests "Avbryt" and stops at once;
// the rows it did not reach stay as they were. A Kat above 9 (only a damaged file holds one)
// neither removes nor counts. Feilverdi byte 1 holds a single value; the three-code measures put
// codes 1, 2, 3 in bytes 1..3. Olika and Olika2 read a Min of 1 as 0 and a Max of 0 as 1.
// The measures themselves, for explaining one row, are in Maal.h.
#include <array>
#include <cstddef>
#include <cstdint>

#include "Betingelser.h"
#include "Motor.h"
#include "Rekkeliste.h"

namespace engine {

// One condition of the table with its triple, through the evaluator its measure names.
void SjekkBetingelse(Kontekst& k, Rekkeliste& liste, std::size_t start, const Betingelse& b, const Reduksjon& r);

// Per entry: failed flag, value, min, max (entry 0 rights, 1..11 the additions as the panel lists them).
using Utgangsfeil = std::array<std::array<std::uint8_t, 4>, 12>;

// The base-row evaluator; uses the base row's own Kat.
void SjekkUtgang(Kontekst& k, Rekkeliste& liste, std::size_t start, const UtgangRec& utgang, Utgangsfeil& feil);

}  // namespace engine
