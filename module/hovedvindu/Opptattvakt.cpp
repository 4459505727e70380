#include "Opptattvakt.h"

#include "platform/KovantaIni.h"

namespace kovanta {

Opptattvakt::Opptattvakt() { platform::loggFeil(platform::kovanta::BeregnerPris.skriv(platform::kovantaIni(), 1)); }

Opptattvakt::~Opptattvakt() { platform::loggFeil(platform::kovanta::BeregnerPris.skriv(platform::kovantaIni(), 0)); }

}  // namespace kovanta
