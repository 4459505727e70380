#include "Prisberegning.h"

#include <exception>
#include <new>
#include <string>

#include "Meldinger.h"
#include "engine/Beregn.h"
#include "engine/Prisfit.h"

namespace tjeneste {
namespace {

// One engine pass; false when it was cancelled or the caller went away.
bool kjorPass(engine::Motor& motor, Prisvert& vert) {
  return vert.pass([&motor] { engine::BeregnSystem(motor); }) && !motor.Avbryt;
}

Pristall tall(const engine::Motor& motor, int vinstgaranti) {
  const engine::SystemRec& sys = motor.sys;
  return {sys.AntallRekker, sys.Systemrekker, motor.TotalRekker, sys.Kuponger,
          sys.SpillFor,     sys.RedProsent,   vinstgaranti,      motor.Undregrans};
}

Prisresultat beregn(engine::Motor& motor, const Prisinndata& inn, Prisvert& vert) {
  engine::SystemRec& sys = motor.sys;
  sys.RedProsent = 100;
  vert.tilRecord();
  if (inn.panel.utgang >= 1 && inn.panel.utgang <= engine::kUtganger) {
    auto& tegn = sys.Utgang[inn.panel.utgang - 1].Tegn;
    for (int m = 0; m < engine::kKamper; ++m)
      for (int s = 0; s < 3; ++s) tegn[m][s] = inn.panel.merket[m][s] ? 1 : 0;
  }
  for (int n = engine::tomUtgang(motor); n > 0; --n) vert.melding(kObs, kTomUtgangTekst);
  vert.fraRecord();
  vert.tilRecord();

  motor.Avbryt = false;
  if (!kjorPass(motor, vert)) return {Prisutfall::Avbrutt, {}, {}};
  vert.tilRecord();
  engine::startSpillFor(sys);
  if (sys.Systemrekker == 0) return {Prisutfall::IngenSystemrader, tall(motor, 0), motor.rekkeliste};

  const std::int64_t systemrekker = sys.Systemrekker;
  const std::int64_t spillFor = vert.spillFor(systemrekker, sys.SpillFor);
  engine::settPris(sys, spillFor, inn.garantiValg);
  // Fewer rows than the system has: the pass again, now ending with the random reduction.
  if (engine::andrePassTrengs(sys) && !kjorPass(motor, vert)) return {Prisutfall::Avbrutt, {}, {}};
  vert.tilRecord();
  return {Prisutfall::Beregnet, tall(motor, engine::spillProsent(spillFor, systemrekker)), motor.rekkeliste};
}

}  // namespace

Prisresultat beregnPris(engine::Motor& motor, const Prisinndata& inn, Prisvert& vert) {
  try {
    return beregn(motor, inn, vert);
  } catch (const std::bad_alloc&) {
    vert.melding(kFel, kMinnetTekst);
  } catch (const std::exception& e) {
    vert.melding(kFel, std::string(kIkkeFullfortTekst) + e.what());
  }
  return {Prisutfall::Feil, {}, {}};
}

}  // namespace tjeneste
