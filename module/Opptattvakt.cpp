#include "Opptattvakt.h"

#include "platform/KovantaIni.h"

namespace kovanta {

Opptattvakt::Opptattvakt(engine::Motor& motor) : motor_(motor) {
  motor_.Opptatt = true;
  platform::kovanta::BeregnerPris.skriv(platform::kovantaIni(), 1);
}

Opptattvakt::~Opptattvakt() {
  platform::kovanta::BeregnerPris.skriv(platform::kovantaIni(), 0);
  motor_.Opptatt = false;
}

}  // namespace kovanta
