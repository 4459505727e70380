#include "Grensesnitt.h"

#include <memory>

namespace kovanta {

// Out of line, so the interface's type information lives in one library.
Grensesnitt::~Grensesnitt() = default;

void medTegnfordeling(Grensesnitt& hoved, std::function<void(const engine::Tegnfordeling&)> videre) {
  auto fordeling = std::make_shared<engine::Tegnfordeling>();
  engine::Motor& motor = hoved.motor();
  hoved.kjorMedFramdrift(
      {}, Framdriftsvisning::Inget,
      [&motor, fordeling](const Framdriftsmelder&) {
        engine::Kontekst k(motor);
        *fordeling = engine::Tegnfordelingen(k, motor.rekkeliste);
      },
      [fordeling, videre = std::move(videre)](const std::exception_ptr& feil) {
        if (!feil) videre(*fordeling);
      });
}

}  // namespace kovanta
