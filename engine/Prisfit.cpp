#include "Prisfit.h"

#include <algorithm>

#include "Generering.h"
#include "Rekkeliste.h"

namespace engine {

void startSpillFor(SystemRec& sys) {
  if (sys.SpillFor == 0 || sys.Systemrekker < sys.SpillFor || sys.SpillAlle == 1) sys.SpillFor = sys.Systemrekker;
}

BekreftetPris bekreftSpillFor(std::int64_t verdi, std::int64_t systemrekker) {
  if (verdi > systemrekker) verdi = systemrekker;
  if (systemrekker > 0 && verdi * 100 < systemrekker) {
    // 1 % of a system under 50 rows rounds to no row at all.
    return {std::max<std::int64_t>(1, rundHalvTilPar(systemrekker, 100)), true};
  }
  return {verdi, false};
}

int redProsent(std::int64_t spillFor, std::int64_t systemrekker) {
  if (systemrekker <= 0) return 100;
  const auto p = static_cast<int>(rundHalvTilPar(std::max<std::int64_t>(spillFor, 0) * 100, systemrekker));
  return spillFor < systemrekker ? std::min(p, 99) : p;
}

int spillProsent(std::int64_t verdi, std::int64_t systemrekker) {
  if (systemrekker <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(100,
                                                 rundHalvTilPar(std::max<std::int64_t>(verdi, 0) * 100, systemrekker)));
}

void settPris(SystemRec& sys, std::int64_t spillFor, int garantiValg) {
  sys.SpillFor = static_cast<std::int32_t>(spillFor);
  sys.GarantiValg = static_cast<std::uint8_t>(garantiValg);
  sys.Kuponger = kuponger(spillFor);
  sys.RedProsent = static_cast<std::uint8_t>(redProsent(spillFor, sys.Systemrekker));
  sys.SpillAlle = spillFor == sys.Systemrekker ? 1 : 0;
}

bool andrePassTrengs(const SystemRec& sys) { return sys.SpillFor < sys.Systemrekker; }

}  // namespace engine
