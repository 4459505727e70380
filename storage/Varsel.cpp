#include "Varsel.h"

#include <algorithm>

#include "platform/KovantaIni.h"

namespace storage {

bool TaVarsel(const platform::IniFil& kovantaIni) {
  const int vist = platform::kovanta::Varsel.les(kovantaIni);
  if (vist >= 3) return false;
  platform::loggFeil(platform::kovanta::Varsel.skriv(kovantaIni, std::min(vist + 1, 4)));
  return true;
}

}  // namespace storage
