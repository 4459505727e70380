#pragma once
// The packed row: 2 bits per match, match m (1..13) in byte (m-1)/4 at bit 2*((m-1)%4).
// Read as one little-endian 32-bit word, match m sits at bit 2*(m-1); bits 26..31 are 0.
#include <bit>
#include <cstdint>

namespace engine {

using Rekke = std::uint32_t;

constexpr Rekke kRekkeMaske = (1u << 26) - 1;
constexpr Rekke kLavBit = 0x1555555;  // the low bit of each of the 13 fields

// Sign code 0..3 of match m (1..13).
constexpr int tegn(Rekke r, int m) { return static_cast<int>((r >> (2 * (m - 1))) & 3u); }

constexpr Rekke medTegn(Rekke r, int m, int kode) {
  const int s = 2 * (m - 1);
  return (r & ~(3u << s)) | (static_cast<Rekke>(kode & 3) << s);
}

// Number of matches in which two rows differ.
constexpr int avstand(Rekke a, Rekke b) {
  const Rekke x = a ^ b;
  return std::popcount((x | (x >> 1)) & kLavBit);
}

// a to the power n in 16-bit arithmetic; n = 0 gives 1.
constexpr std::int16_t Potens(std::int16_t a, std::int16_t n) {
  std::int16_t p = 1;
  for (std::int16_t i = 0; i < n; ++i) p = static_cast<std::int16_t>(p * a);
  return p;
}

}  // namespace engine
