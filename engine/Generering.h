#pragma once
// The full system of a sign frame, enumerated depth-first, and its split into partitions.
#include <array>
#include <cstdint>
#include <vector>

#include "Rekkeliste.h"
#include "SystemRec.h"

namespace engine {

using Tegnramme = std::uint8_t[kKamper][3];

// Appends every row the frame allows, within the points-sum limit, in generation order:
// match 1 outermost; signs 1, X, 2 at odd matches and 2, X, 1 at even ones.
void GenererRekker(const Tegnramme& tegn, const SystemRec& sys, Rekkeliste& liste);

// How a large system is split: the first AntallDelt matches of Ordning are fixed to one sign
// each, in every combination, position 1 varying slowest.
struct Partisjonsplan {
  std::vector<int> Ordning;                   // guarded matches: halves, then fulls, ascending
  int AntallDelt = 0;                         // k, 0..4
  std::vector<std::array<int, 4>> Delsystem;  // per partition: the sign (1..3) per split position
  [[nodiscard]] int AntallDeler() const { return Delsystem.empty() ? 1 : static_cast<int>(Delsystem.size()); }

  // The frame of partition p (0-based): the split matches narrowed to their single sign.
  void ramme(const Tegnramme& tegn, int p, Tegnramme& ut) const;
};

// Splits when 2^h * 3^f exceeds 30000 rows.
Partisjonsplan lagPartisjonsplan(const Tegnramme& tegn);

// Rounds a / b (b > 0, a >= 0) to the nearest integer, halves to the even neighbour.
constexpr std::int64_t rundHalvTilPar(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  const std::int64_t rest = a % b;
  if (2 * rest > b || (2 * rest == b && (q % 2) != 0)) return q + 1;
  return q;
}

}  // namespace engine
