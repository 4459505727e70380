#include "Systemfil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Lagring.h"
#include "engine/Modell.h"
#include "platform/AtomiskFil.h"

namespace storage {
namespace {

using engine::kSystemRecStorrelse;
using engine::SystemRec;

std::error_code sisteFeil() { return {errno, std::generic_category()}; }

// Reads up to `antall` bytes; returns how many, or -1 with errno set.
ssize_t lesOpptil(int fd, char* buf, std::size_t antall) {
  std::size_t lest = 0;
  while (lest < antall) {
    const ssize_t n = ::read(fd, buf + lest, antall - lest);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    lest += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(lest);
}

enum class Aapning { SomDenEr, Spilleren, FraListen };

Resultat aapne(engine::Motor& motor, const std::filesystem::path& sti, Aapning aapning) {
  const std::int32_t forrigeOmgang = motor.sys.Omgang;
  engine::NullstillSystem(motor, engine::Nullstilling::Alt);
  const Resultat r = LesSystemfil(sti, motor.sys);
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

Resultat SkrivSystemfil(const std::filesystem::path& sti, SystemRec& sys, bool settMerke) {
  return platform::skrivAtomisk(sti, bilde(sys, settMerke));
}

Resultat SkrivNySystemfil(const std::filesystem::path& sti, SystemRec& sys) {
  return platform::skrivAtomiskNy(sti, bilde(sys, true));
}

Resultat LesSystemfil(const std::filesystem::path& sti, SystemRec& maal) {
  // Non-blocking open, so a pipe or device in a folder cannot hang a scan of it.
  const int fd = ::open(sti.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return sisteFeil();
  SystemRec bilde{};
  const ssize_t lest = lesOpptil(fd, reinterpret_cast<char*>(&bilde), sizeof bilde);
  const int lesefeil = errno;
  ::close(fd);
  if (lest < 0) return std::error_code(lesefeil, std::generic_category());
  if (static_cast<std::size_t>(lest) < kSystemRecStorrelse) return make_error_code(Lagringsfeil::ForKort);
  bilde.Rekkeliste = 0;
  maal = bilde;
  return {};
}

Resultat AapneSparetSystem(engine::Motor& motor, const std::filesystem::path& sti) {
  return aapne(motor, sti, Aapning::FraListen);
}

Resultat AapneDistribusjonsfil(engine::Motor& motor, const std::filesystem::path& sti) {
  return aapne(motor, sti, Aapning::Spilleren);
}

Resultat AapneSystemfil(engine::Motor& motor, const std::filesystem::path& sti) {
  return aapne(motor, sti, Aapning::SomDenEr);
}

}  // namespace storage
