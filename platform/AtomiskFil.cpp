#include "AtomiskFil.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {
namespace {

std::error_code sisteFeil() { return {errno, std::generic_category()}; }

// A random name beside the target, so nobody can plant a file or link there in advance.
std::error_code midlertidigNavn(const std::filesystem::path& maal, std::filesystem::path& navn) {
  std::uint64_t tall = 0;
  if (::getrandom(&tall, sizeof tall, 0) != static_cast<ssize_t>(sizeof tall)) return sisteFeil();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tall));
  navn = maal.parent_path() / ("." + maal.filename().string() + ".tmp" + hex);
  return {};
}

std::error_code skrivAlt(int fd, std::string_view innhold) {
  while (!innhold.empty()) {
    const ssize_t n = ::write(fd, innhold.data(), innhold.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return sisteFeil();
    }
    innhold.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) return sisteFeil();
  return {};
}

// The directory entry of the rename is made durable too; a failure here costs nothing but that.
void synkMappe(const std::filesystem::path& mappe) {
  const int fd = ::open(mappe.empty() ? "." : mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::error_code skrivAtomisk(const std::filesystem::path& oppgitt, std::string_view innhold) {
  std::error_code feil;
  std::filesystem::path maal = oppgitt;
  if (std::filesystem::is_symlink(oppgitt, feil)) {
    maal = std::filesystem::weakly_canonical(oppgitt, feil);
    if (feil) return feil;
  }

  mode_t modus = 0666;  // narrowed by the process's umask at creation
  bool bevarModus = false;
  struct stat info {};
  if (::stat(maal.c_str(), &info) == 0) {
    if (::access(maal.c_str(), W_OK) != 0) return sisteFeil();
    if (S_ISREG(info.st_mode)) {
      modus = info.st_mode & 07777;
      bevarModus = true;
    }
  }

  std::filesystem::path tmp;
  int fd = -1;
  for (int forsok = 0; forsok < 100 && fd < 0; ++forsok) {
    if (const auto navnefeil = midlertidigNavn(maal, tmp)) return navnefeil;
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
    if (fd < 0 && errno != EEXIST) return sisteFeil();
  }
  if (fd < 0) return sisteFeil();

  std::error_code r = skrivAlt(fd, innhold);
  if (!r && bevarModus && ::fchmod(fd, modus) != 0) r = sisteFeil();
  if (::close(fd) != 0 && !r) r = sisteFeil();
  if (!r && ::rename(tmp.c_str(), maal.c_str()) != 0) r = sisteFeil();
  if (r) {
    ::unlink(tmp.c_str());
    return r;
  }
  synkMappe(maal.parent_path());
  return {};
}

}  // namespace platform
