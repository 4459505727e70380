#include "Slump.h"

namespace engine {

void Slumpreduksjon(Kontekst& k, Rekkeliste& liste, int redProsent, std::int64_t systemrekker, std::int64_t spillFor) {
  const std::int64_t tasUt = systemrekker - spillFor;
  // Nothing to take out, or a share that no draw can reach: passes would never end.
  if (tasUt <= 0 || redProsent >= 100) return;
  Slumptall slump;
  std::int64_t tatt = 0;
  while (tatt < tasUt) {
    bool noenTalt = false;
    for (RekkeNode& node : liste) {
      if (!teller(node)) continue;
      noenTalt = true;
      if (minst(slump.neste(), redProsent)) {
        node.Merke = 1;
        if (++tatt == tasUt) break;
      }
      if (k.puls.etterRad()) return;
    }
    if (!noenTalt) return;
  }
}

}  // namespace engine
