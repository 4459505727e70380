#include "Kategorifilter.h"

namespace engine {

void Kategorifilter(Kontekst& k, Rekkeliste& liste, std::size_t start,
                    const std::array<bool, kKategorier + 1>& katIBruk) {
  std::uint8_t min[kKategorier] = {};
  std::uint8_t max[kKategorier] = {};
  int iBruk[kKategorier] = {};
  int n = 0;
  for (int kat = 1; kat <= kKategorier; ++kat) {
    if (!katIBruk[kat]) continue;
    iBruk[n] = kat - 1;
    min[n] = k.sys.Kategori[kat - 1].Min;
    max[n] = k.sys.Kategori[kat - 1].Max;
    ++n;
  }
  std::size_t skriv = start;
  std::size_t les = start;
  while (les < liste.size()) {
    const RekkeNode& node = liste[les++];
    bool behold = true;
    for (int i = 0; i < n; ++i) {
      const std::uint8_t v = node.KatTeller[iBruk[i]];
      if (v < min[i] || v > max[i]) behold = false;
    }
    if (behold) liste[skriv++] = node;
    if (k.puls.etterRad()) break;
  }
  // Rows the walk did not reach stay, in order.
  while (les < liste.size()) liste[skriv++] = liste[les++];
  liste.resize(skriv);
}

}  // namespace engine
