#pragma once
// The played rows of a computed system, as every output reads them: the counted nodes of the row
// list in list order, and a row's signs as text.
#include <span>
#include <string>
#include <vector>

#include "engine/Rekkeliste.h"

namespace output {

// The counted rows of the list, in list order.
std::vector<engine::Rekke> spilteRader(std::span<const engine::RekkeNode> liste);

// The 13 signs of a row, "1", "X" or "2" per match (a blank for a match without a sign).
std::string tegnene(engine::Rekke rad);

// The two products of Svenska Spel: 1 Stryktipset, 2 Europatipset; index 0 of the game box is
// the first.
constexpr int produktForSpel(int spelValg) { return spelValg == 0 ? 1 : 2; }
const char* spelnavn(int produkt);

}  // namespace output
