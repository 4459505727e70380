#include "Systemfil.h"

#include <cstring>
#include <string>

#include "Lagring.h"
#include "engine/Modell.h"
#include "platform/AtomiskFil.h"
#include "platform/Filinnhold.h"

namespace storage {
namespace {

using engine::kSystemRecStorrelse;
using engine::SystemRec;
using platform::Status;

enum class Aapning { SomDenEr, Spilleren, FraListen };

Status aapne(engine::Motor& motor, const std::filesystem::path& sti, Aapning aapning) {
  const std::int32_t forrigeOmgang = motor.sys.Omgang;
  engine::NullstillSystem(motor, engine::Nullstilling::Alt);
  Status r = LesSystemfil(sti, motor.sys);
  if (!r) {
    engine::NullstillSystem(motor, engine::Nullstilling::Alt);
    return r;
  }
  if (aapning == Aapning::FraListen && motor.sys.Uke < kUkeNyEra) {
    motor.sys.Uke = kUkeMerke;
    motor.sys.Omgang = forrigeOmgang;
  }
  if (aapning != Aapning::SomDenEr) settLagringsfil(motor.sys, sti);
  return {};
}

// The image written: the list head 0, Uke 60 with the marker (in the record too).
std::string bilde(SystemRec& sys, bool settMerke) {
  if (settMerke) sys.Uke = kUkeMerke;
  // The image gets a zero list head; the record keeps its own, so computed rows stay usable.
  SystemRec kopi = sys;
  kopi.Rekkeliste = 0;
  return {reinterpret_cast<const char*>(&kopi), sizeof kopi};
}

}  // namespace

Status SkrivSystemfil(const std::filesystem::path& sti, SystemRec& sys, bool settMerke) {
  return platform::skrivAtomisk(sti, bilde(sys, settMerke));
}

Status SkrivNySystemfil(const std::filesystem::path& sti, SystemRec& sys) {
  return platform::skrivAtomiskNy(sti, bilde(sys, true));
}

Status LesSystembilde(std::string_view bytes, SystemRec& maal) {
  if (bytes.size() < kSystemRecStorrelse)
    return Status::feil(platform::Statuskode::Avkortet,
                        "file is shorter than a system image (" + std::to_string(kSystemRecStorrelse) + " bytes)",
                        std::to_string(bytes.size()) + " bytes");
  SystemRec bilde{};
  std::memcpy(&bilde, bytes.data(), sizeof bilde);
  bilde.Rekkeliste = 0;
  maal = bilde;
  return {};
}

Status LesSystemfil(const std::filesystem::path& sti, SystemRec& maal) {
  const auto bytes = platform::lesFil(sti, kSystemRecStorrelse);
  if (!bytes) return bytes.status();
  return LesSystembilde(*bytes, maal);
}

Status AapneSparetSystem(engine::Motor& motor, const std::filesystem::path& sti) {
  return aapne(motor, sti, Aapning::FraListen);
}

Status AapneDistribusjonsfil(engine::Motor& motor, const std::filesystem::path& sti) {
  return aapne(motor, sti, Aapning::Spilleren);
}

Status AapneSystemfil(engine::Motor& motor, const std::filesystem::path& sti) {
  return aapne(motor, sti, Aapning::SomDenEr);
}

}  // namespace storage
