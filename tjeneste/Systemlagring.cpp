#include "Systemlagring.h"

#include "storage/Distribusjonsfil.h"

namespace tjeneste {

storage::Lagring lagreSystem(Systemmodell& modell, std::string_view beskrivelse, const std::filesystem::path& mappe,
                             platform::Dagtype dag) {
  engine::SystemRec skrevet = modell.sys();
  storage::Lagring l = storage::LagreSystem(skrevet, beskrivelse, mappe, dag);
  modell.lagret(skrevet);
  return l;
}

platform::Status lagreDistribusjon(Systemmodell& modell, const std::filesystem::path& fil, std::int32_t omgang,
                                   std::uint8_t spel) {
  engine::SystemRec skrevet = modell.sys();
  platform::Status r = storage::SkrivDistribusjonsfil(skrevet, fil, omgang, spel);
  modell.lagret(skrevet);
  return r;
}

}  // namespace tjeneste
