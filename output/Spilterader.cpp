/*
 * Collects the rows a computed system actually plays, in list order, and turns a row into its 13
 * signs, plus the product's game name.
 */
#include "Spilterader.h"

namespace output {

std::vector<engine::Rekke> spilteRader(std::span<const engine::RekkeNode> liste) {
  std::vector<engine::Rekke> ut;
  for (const engine::RekkeNode& n : liste)
    if (engine::teller(n)) ut.push_back(n.rekke);
  return ut;
}

std::string tegnene(engine::Rekke rad) {
  // Indexed by the sign engine::tegn gives for a match: 0 is a blank, then '1', 'X' and '2'.
  static constexpr char kTegn[4] = {' ', '1', 'X', '2'};
  std::string ut(engine::kKamper, ' ');
  for (int m = 1; m <= engine::kKamper; ++m) ut[static_cast<std::size_t>(m - 1)] = kTegn[engine::tegn(rad, m)];
  return ut;
}

const char* spelnavn(int produkt) { return produkt == 1 ? "Stryktipset" : "Europatipset"; }

}  // namespace output
