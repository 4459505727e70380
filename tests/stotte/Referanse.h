#pragma once
// A deliberately plain model of the engine pass without guarantee or random reduction: every
// measure computed on 13 unpacked codes, one row at a time, in the words of the rules it checks.
// Tests compare the fast engine with it.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/SystemRec.h"

namespace referanse {

using Koder = std::array<int, 14>;  // index 1..13

struct Resultat {
  std::vector<Koder> rader;  // rows left, in list order
  std::int64_t totalRekker = 0;
};

// Applies the empty-base-row rule and the category clamp to a copy, then runs the pass.
Resultat beregn(engine::SystemRec sys);

// The value(s) of a measure (three-sign measures give the three per-code values).
struct Verdi {
  int v[3] = {0, 0, 0};
  bool tre = false;
};
Verdi maal(const Koder& r, int maalNr, int kode);  // maalNr: engine::Maal as int

// A random system: guarded matches up to about maxRader rows, some points, conditions (absolute
// and in categories), base rows with and without additions, categories with limits.
engine::SystemRec tilfeldigSystem(std::mt19937& rng, int maxRader);

}  // namespace referanse
