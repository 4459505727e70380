#include "IniFil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <vector>

#include "AtomiskFil.h"
#include "Cp1252.h"

namespace platform {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool likeUtenKasus(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lav = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lav(a[i]) != lav(b[i])) return false;
  }
  return true;
}

// The file's lines into `linjer`; none for a missing file. A file that is there but cannot be read
// (no permission, a folder in its place, an I/O error) is a failure, never an empty file.
std::error_code lesLinjer(const std::filesystem::path& sti, std::vector<std::string>& linjer) {
  linjer.clear();
  // Non-blocking, so a pipe in the file's place cannot hang the reader.
  const int fd = ::open(sti.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::error_code() : std::error_code(errno, std::generic_category());
  std::string innhold;
  struct stat info {};
  std::error_code feil;
  if (::fstat(fd, &info) != 0) feil = {errno, std::generic_category()};
  if (!feil && !S_ISREG(info.st_mode))
    feil = std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
  while (!feil) {
    char buf[8192];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) feil = {errno, std::generic_category()};
    if (n <= 0) break;
    innhold.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (feil) return feil;

  std::string_view rest = innhold;
  while (!rest.empty()) {
    const auto slutt = rest.find('\n');
    std::string_view linje = rest.substr(0, slutt);
    rest.remove_prefix(slutt == std::string_view::npos ? rest.size() : slutt + 1);
    if (linje.ends_with('\r')) linje.remove_suffix(1);
    linjer.emplace_back(linje);
  }
  return {};
}

// A line break or any other control character (C0, DEL, and C1 as UTF-8) would let a value end
// its line and write sections and keys of its own.
bool harKontrolltegn(std::string_view tekst) {
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < tekst.size() && static_cast<unsigned char>(tekst[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(tekst[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

// An exclusive advisory lock on "<file>.lock" for one read-modify-write, so the launcher, the
// module and the tool, each writing its own key, lose none of each other's. The lock sits on a
// file of its own because every write replaces the settings file with a new one.
class Skrivelaas {
 public:
  explicit Skrivelaas(const std::filesystem::path& fil) {
    const std::string navn = fil.string() + ".lock";
    fd_ = ::open(navn.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    // A lock file another user made may be read-only to this one; a lock needs no more.
    if (fd_ < 0) fd_ = ::open(navn.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) feil_ = {errno, std::generic_category()};
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      feil_ = {errno, std::generic_category()};
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Skrivelaas() {
    if (fd_ >= 0) ::close(fd_);
  }
  Skrivelaas(const Skrivelaas&) = delete;
  Skrivelaas& operator=(const Skrivelaas&) = delete;

  // Why the lock could not be taken, or nothing when it is held.
  [[nodiscard]] std::error_code feil() const { return feil_; }

 private:
  int fd_ = -1;
  std::error_code feil_;
};

std::optional<std::string_view> seksjonsnavn(std::string_view linje) {
  linje = trim(linje);
  if (linje.size() < 2 || linje.front() != '[') return std::nullopt;
  const auto slutt = linje.find(']');
  if (slutt == std::string_view::npos) return std::nullopt;
  return trim(linje.substr(1, slutt - 1));
}

// Index of the key's line within the section, or nullopt; also reports where the section ends.
struct Treff {
  std::optional<std::size_t> seksjon;
  std::optional<std::size_t> nokkel;
  std::size_t seksjonSlutt = 0;  // first line after the section's last key
};

Treff finn(const std::vector<std::string>& linjer, std::string_view seksjon, std::string_view nokkel) {
  Treff t;
  bool inne = false;
  for (std::size_t i = 0; i < linjer.size(); ++i) {
    if (auto navn = seksjonsnavn(linjer[i])) {
      if (inne) return t;  // first matching section wins, as on the original platform
      inne = likeUtenKasus(*navn, seksjon);
      if (inne) {
        t.seksjon = i;
        t.seksjonSlutt = i + 1;
      }
      continue;
    }
    if (!inne) continue;
    const std::string_view linje = linjer[i];
    if (!trim(linje).empty()) t.seksjonSlutt = i + 1;
    const auto lik = linje.find('=');
    if (lik == std::string_view::npos) continue;
    if (!t.nokkel && likeUtenKasus(trim(linje.substr(0, lik)), nokkel)) t.nokkel = i;
  }
  return t;
}

std::optional<std::string> lesRaa(const std::filesystem::path& sti, std::string_view seksjon, std::string_view nokkel) {
  std::vector<std::string> linjer;
  if (lesLinjer(sti, linjer)) return std::nullopt;
  const auto t = finn(linjer, seksjon, nokkel);
  if (!t.nokkel) return std::nullopt;
  const std::string_view linje = linjer[*t.nokkel];
  return std::string(trim(linje.substr(linje.find('=') + 1)));
}

Status skrivRaa(const std::filesystem::path& sti, std::string_view seksjon, std::string_view nokkel,
                const std::string& verdi) {
  std::error_code feil;
  std::filesystem::create_directories(sti.parent_path(), feil);
  if (feil) return Status::fraSystem(feil, "create folder of " + sti.string());
  const Skrivelaas laas(sti);
  if (laas.feil()) return Status::fraSystem(laas.feil(), "lock " + sti.string());
  std::vector<std::string> linjer;
  // A file that cannot be read is left alone rather than replaced by this one key.
  if (const auto lesefeil = lesLinjer(sti, linjer)) return Status::fraSystem(lesefeil, "read " + sti.string());
  const auto t = finn(linjer, seksjon, nokkel);
  const std::string ny = std::string(nokkel) + "=" + verdi;
  if (t.nokkel) {
    // Keep the key as the file spells it.
    std::string& linje = linjer[*t.nokkel];
    linje = linje.substr(0, linje.find('=') + 1) + verdi;
  } else if (t.seksjon) {
    linjer.insert(linjer.begin() + static_cast<std::ptrdiff_t>(t.seksjonSlutt), ny);
  } else {
    if (!linjer.empty() && !trim(linjer.back()).empty()) linjer.emplace_back();
    linjer.push_back("[" + std::string(seksjon) + "]");
    linjer.push_back(ny);
  }
  std::string tekst;
  for (const auto& l : linjer) tekst += l + "\r\n";
  // Replaced whole, so a reader in another process (the launcher polls this file) never sees half
  // a file.
  return skrivAtomisk(sti, tekst);
}

}  // namespace

IniFil::IniFil(std::filesystem::path sti) : sti_(std::move(sti)) {}

int IniFil::lesHeltall(std::string_view seksjon, std::string_view nokkel, int standard) const {
  const auto raa = lesRaa(sti_, seksjon, nokkel);
  if (!raa || raa->empty()) return standard;
  std::string_view s = *raa;
  if (s.front() == '+') s.remove_prefix(1);
  int verdi = 0;
  const auto [slutt, feil] = std::from_chars(s.data(), s.data() + s.size(), verdi);
  if (feil != std::errc() || slutt != s.data() + s.size()) return standard;
  return verdi;
}

std::string IniFil::lesTekst(std::string_view seksjon, std::string_view nokkel, std::string_view standard) const {
  const auto raa = lesRaa(sti_, seksjon, nokkel);
  if (!raa) return std::string(standard);
  return fraCp1252(*raa);
}

bool IniFil::lesBool(std::string_view seksjon, std::string_view nokkel, bool standard) const {
  return lesHeltall(seksjon, nokkel, standard ? 1 : 0) != 0;
}

Status IniFil::skrivHeltall(std::string_view seksjon, std::string_view nokkel, int verdi) const {
  return skrivTekst(seksjon, nokkel, std::to_string(verdi));
}

Status IniFil::skrivTekst(std::string_view seksjon, std::string_view nokkel, std::string_view verdi) const {
  if (harKontrolltegn(seksjon) || harKontrolltegn(nokkel) || harKontrolltegn(verdi))
    return Status::feil(Statuskode::Ugyldig, "texten innehåller radbrytningar eller andra styrtecken",
                        "control character in a write to " + sti_.string());
  return skrivRaa(sti_, seksjon, nokkel, tilCp1252(verdi));
}

Status IniFil::skrivBool(std::string_view seksjon, std::string_view nokkel, bool verdi) const {
  return skrivHeltall(seksjon, nokkel, verdi ? 1 : 0);
}

}  // namespace platform
