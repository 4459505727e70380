#include "Systemfil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

Resultat aapne(engine::Motor& motor, const std::filesystem::path& sti, bool eraomregning) {
  const std::int32_t forrigeOmgang = motor.sys.Omgang;
  engine::NullstillSystem(motor, engine::Nullstilling::Alt);
  const Resultat r = LesSystemfil(sti, motor.sys);
  if (!r) {
    engine::NullstillSystem(motor, engine::Nullstilling::Alt);
    return r;
  }
  if (eraomregning && motor.sys.Uke < kUkeNyEra) {
    motor.sys.Uke = kUkeMerke;
    motor.sys.Omgang = forrigeOmgang;
  }
  return {};
}

}  // namespace

Resultat SkrivSystemfil(const std::filesystem::path& sti, SystemRec& sys, bool settMerke) {
  if (settMerke) sys.Uke = kUkeMerke;
  // The image gets a zero list head; the record keeps its own, so computed rows stay usable.
  SystemRec bilde = sys;
  bilde.Rekkeliste = 0;
  return platform::skrivAtomisk(sti, {reinterpret_cast<const char*>(&bilde), sizeof bilde});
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

Resultat AapneSparetSystem(engine::Motor& motor, const std::filesystem::path& sti) { return aapne(motor, sti, true); }

Resultat AapneSystemfil(engine::Motor& motor, const std::filesystem::path& sti) { return aapne(motor, sti, false); }

}  // namespace storage
