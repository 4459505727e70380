#pragma once
// The random reduction that fits a system to the player's price: it takes out exactly the rows
// the player chose not to play, picked by a sequence that starts the same way every time, so the
// same system and price give the same rows.
#include <cstdint>

#include "Motor.h"
#include "Rekkeliste.h"

namespace engine {

// The 32-bit generator: seed := seed * 134775813 + 1 (mod 2^32); each draw is seed / 2^32.
class Slumptall {
 public:
  static constexpr std::uint32_t kStartfro = 123123123;
  // The next seed; the drawn value is that seed / 2^32.
  std::uint32_t neste() {
    fro_ = fro_ * 134775813u + 1u;
    return fro_;
  }

 private:
  std::uint32_t fro_ = kStartfro;
};

// Whether a draw (a seed) is at least redProsent / 100, decided exactly.
constexpr bool minst(std::uint32_t fro, int redProsent) {
  return std::uint64_t{fro} * 100u >= static_cast<std::uint64_t>(redProsent) << 32;
}

// Takes out systemrekker - spillFor of the counted rows of liste (Merke 1): passes from the head,
// one draw per counted row, a row going when its draw is at least redProsent / 100.
void Slumpreduksjon(Kontekst& k, Rekkeliste& liste, int redProsent, std::int64_t systemrekker, std::int64_t spillFor);

}  // namespace engine
