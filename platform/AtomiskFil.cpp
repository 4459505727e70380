#include "AtomiskFil.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kMerke = ".tmp";
constexpr std::size_t kHexsifre = 16;

std::error_code sisteFeil() { return {errno, std::generic_category()}; }

// A random name beside the target, so nobody can plant a file or link there in advance.
std::error_code midlertidigNavn(const std::filesystem::path& maal, std::filesystem::path& navn) {
  std::uint64_t tall = 0;
  if (::getrandom(&tall, sizeof tall, 0) != static_cast<ssize_t>(sizeof tall)) return sisteFeil();
  char hex[kHexsifre + 1];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tall));
  navn = maal.parent_path() / ("." + maal.filename().string() + std::string(kMerke) + hex);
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

// The whole content in a new temporary file beside `maal`, flushed to disk; with `modus` kept
// exactly when `bevarModus`. On failure nothing is left behind.
std::error_code skrivMidlertidig(const std::filesystem::path& maal, std::string_view innhold, mode_t modus,
                                 bool bevarModus, std::filesystem::path& tmp) {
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
  if (r) ::unlink(tmp.c_str());
  return r;
}

// The directory entry of the rename is made durable too; a failure here costs nothing but that.
void synkMappe(const std::filesystem::path& mappe) {
  const int fd = ::open(mappe.empty() ? "." : mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives the temporary file the name `maal` only where nothing has it. A file system without a
// rename that refuses to replace gets a hard link, which refuses the same way.
std::error_code flyttUtenAaErstatte(const std::filesystem::path& tmp, const std::filesystem::path& maal) {
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, maal.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return sisteFeil();
  if (::link(tmp.c_str(), maal.c_str()) != 0) return sisteFeil();
  ::unlink(tmp.c_str());
  return {};
}

bool erHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

std::error_code erstatt(const std::filesystem::path& oppgitt, std::string_view innhold) {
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
  if (const auto r = skrivMidlertidig(maal, innhold, modus, bevarModus, tmp)) return r;
  if (::rename(tmp.c_str(), maal.c_str()) != 0) {
    const std::error_code r = sisteFeil();
    ::unlink(tmp.c_str());
    return r;
  }
  synkMappe(maal.parent_path());
  return {};
}

std::error_code skrivNy(const std::filesystem::path& maal, std::string_view innhold) {
  std::filesystem::path tmp;
  if (const auto r = skrivMidlertidig(maal, innhold, 0666, false, tmp)) return r;
  if (const auto r = flyttUtenAaErstatte(tmp, maal)) {
    ::unlink(tmp.c_str());
    return r;
  }
  synkMappe(maal.parent_path());
  return {};
}

}  // namespace

Status skrivAtomisk(const std::filesystem::path& maal, std::string_view innhold) {
  return Status::fraSystem(erstatt(maal, innhold), "write " + maal.string());
}

Status skrivAtomiskNy(const std::filesystem::path& maal, std::string_view innhold) {
  return Status::fraSystem(skrivNy(maal, innhold), "write new " + maal.string());
}

bool erMidlertidigNavn(std::string_view navn) {
  // "." + the target's name (at least one character) + ".tmp" + sixteen hexadecimal digits.
  if (navn.size() < 2 + kMerke.size() + kHexsifre || navn.front() != '.') return false;
  const std::string_view hex = navn.substr(navn.size() - kHexsifre);
  const std::string_view merke = navn.substr(navn.size() - kHexsifre - kMerke.size(), kMerke.size());
  return merke == kMerke && std::all_of(hex.begin(), hex.end(), erHex);
}

void ryddMidlertidige(const std::filesystem::path& mappe, std::chrono::seconds alder) {
  const auto grense = std::filesystem::file_time_type::clock::now() - alder;
  std::error_code feil;
  for (std::filesystem::directory_iterator it(mappe, feil), slutt; !feil && it != slutt; it.increment(feil)) {
    if (!erMidlertidigNavn(it->path().filename().string())) continue;
    std::error_code f;
    if (!it->is_regular_file(f) || it->is_symlink(f)) continue;
    const auto endret = it->last_write_time(f);
    if (!f && endret < grense) std::filesystem::remove(it->path(), f);
  }
}

}  // namespace platform
