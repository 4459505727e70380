#pragma once
// The walk every condition evaluator shares: rows [start, end) in order, the list compacted in
// order as failing rows of an absolute condition go, category counters raised for fulfilling rows,
// and a stop right after the row at which "Avbryt" is seen.
#include <cstddef>
#include <cstdint>

#include "Motor.h"
#include "Rekke.h"
#include "Rekkeliste.h"
#include "SystemRec.h"

namespace engine {

// oppfylt(rekke) tells whether the row fulfils the condition.
template <class Test>
void vandre(Kontekst& k, Rekkeliste& liste, std::size_t start, std::uint8_t kat, Test&& oppfylt) {
  if (start >= liste.size()) return;
  // A Kat above 9 comes only from a damaged file: such a condition belongs to no category that is
  // ever tested, so it neither removes rows nor counts (the counters hold categories 1..9 only).
  const bool fjern = kat == 0;
  const bool tell = kat >= 1 && kat <= kKategorier;
  const std::size_t kategori = tell ? kat - 1u : 0u;
  RekkeNode* const d = liste.data();
  const std::size_t n = liste.size();
  std::size_t ut = start;
  // Branch-free on the outcome, which varies from row to row: a removing walk copies every row to
  // the write position, which only moves past rows that stay.
  for (std::size_t i = start; i < n; ++i) {
    const bool ok = oppfylt(d[i].rekke);
    if (tell) {
      // A byte counter stops at 255 rather than wrap to "few" (only a category with more than
      // 255 members could get there).
      std::uint8_t& teller = d[i].KatTeller[kategori];
      teller = static_cast<std::uint8_t>(teller + (ok && teller != 255));
    }
    if (fjern) {
      d[ut] = d[i];
      ut += ok;
    } else {
      ut = i + 1;
    }
    if (k.puls.etterRad()) {
      // Rows not reached stay as they are, right after the rows already walked.
      liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(ut), liste.begin() + static_cast<std::ptrdiff_t>(i + 1));
      return;
    }
  }
  liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(ut), liste.end());
}

}  // namespace engine
