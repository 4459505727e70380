#pragma once
// The row list. In memory it is a contiguous array in list order; the terminator of the original
// linked list is the array's end. Removing a row compacts the array in order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Rekke.h"
#include "SystemRec.h"

namespace engine {

struct RekkeNode {
  Rekke rekke = 0;
  // 0 ordinary; 1..100 taken out; 101..1000 kept by a guarantee reduction; above 1000 working state.
  std::uint16_t Merke = 0;
  std::array<std::uint8_t, kKategorier> KatTeller{};  // index k-1 for category k
  std::uint8_t ubrukt = 0;
};
static_assert(sizeof(RekkeNode) == 16);

using Rekkeliste = std::vector<RekkeNode>;

// The counting rule: a node counts as a system row when Merke is 0 or in 101..1000.
constexpr bool teller(const RekkeNode& n) { return n.Merke == 0 || (n.Merke >= 101 && n.Merke <= 1000); }
constexpr bool teller(std::uint16_t merke) { return merke == 0 || (merke >= 101 && merke <= 1000); }

// Counted rows of [fra, liste.size()).
std::int64_t antallTalt(const Rekkeliste& liste, std::size_t fra = 0);

// Coupons for a number of rows: ten rows a coupon.
constexpr std::int32_t kuponger(std::int64_t rader) {
  return static_cast<std::int32_t>(rader / 10 + (rader % 10 != 0 ? 1 : 0));
}

}  // namespace engine
