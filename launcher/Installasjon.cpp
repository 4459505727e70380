#include "Installasjon.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <system_error>

#include "launcher/Utpakking.h"
#include "platform/AtomiskFil.h"

namespace launcher {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPrefiks = ".utpakking-";
constexpr std::string_view kJournal = "journal";

// What an installation under way must finish or undo: the files in order (the n-th file's old
// copy is "gammel/<n>") and the folders it makes, outer ones first.
struct Journal {
  struct Fil {
    fs::path sti;
    bool hadde = false;  // an old file stood in its place
  };
  bool tilbake = false;  // being undone
  std::vector<Fil> filer;
  std::vector<fs::path> mapper;
};

// One line each; the paths hold no line breaks (the archive check refuses control characters).
std::string tekst(const Journal& j) {
  std::string t = j.tilbake ? "tilbake\n" : "fram\n";
  for (const auto& m : j.mapper) t += "m " + m.string() + "\n";
  for (const auto& f : j.filer) t += std::string(f.hadde ? "f 1 " : "f 0 ") + f.sti.string() + "\n";
  return t;
}

// The paths must still lie inside the folder; anything else is no journal of this program's.
std::optional<Journal> tolkJournal(std::string_view t) {
  Journal j;
  bool forste = true;
  while (!t.empty()) {
    const auto slutt = t.find('\n');
    if (slutt == std::string_view::npos) return std::nullopt;
    const std::string_view linje = t.substr(0, slutt);
    t.remove_prefix(slutt + 1);
    if (forste) {
      if (linje != "fram" && linje != "tilbake") return std::nullopt;
      j.tilbake = linje == "tilbake";
      forste = false;
      continue;
    }
    const bool mappe = linje.starts_with("m ");
    const bool fil = linje.starts_with("f 0 ") || linje.starts_with("f 1 ");
    if (!mappe && !fil) return std::nullopt;
    const auto sti = tryggSti(linje.substr(mappe ? 2 : 4));
    if (!sti || sti->empty()) return std::nullopt;
    if (mappe)
      j.mapper.push_back(*sti);
    else
      j.filer.push_back({*sti, linje[2] == '1'});
  }
  if (forste) return std::nullopt;
  return j;
}

bool eksisterer(const fs::path& sti) {
  std::error_code feil;
  return fs::symlink_status(sti, feil).type() != fs::file_type::not_found;
}

void kall(const Steghook& steg) {
  if (steg) steg();
}

fs::path gammel(const fs::path& lager, std::size_t i) { return lager / "gammel" / std::to_string(i); }

std::optional<std::string> skrivJournal(const fs::path& lager, const Journal& j) {
  if (const platform::Status skrevet = platform::skrivAtomisk(lager / kJournal, tekst(j)); !skrevet.ok())
    return "journalen kan inte skrivas: " + skrevet.tekst();
  return std::nullopt;
}

// The journal goes last, once everything it promised is on disk.
std::optional<std::string> avslutt(const fs::path& lager, const Steghook& steg) {
  std::error_code feil;
  fs::remove(lager / kJournal, feil);
  if (feil || !synkMappe(lager)) return "journalen kan inte tas bort: " + feil.message();
  kall(steg);
  return std::nullopt;
}

// Every folder whose entries the installation changed (an undo may have removed some of them).
bool synkMal(const fs::path& rot, const Journal& j) {
  std::set<fs::path> mapper{rot};
  for (const auto& f : j.filer) mapper.insert((rot / f.sti).parent_path());
  for (const auto& m : j.mapper) mapper.insert((rot / m).parent_path());
  bool ok = true;
  for (const auto& m : mapper) ok = (!eksisterer(m) || synkMappe(m)) && ok;
  return ok;
}

// Puts every old file back and removes what the installation added. The journal says so first:
// an undo cut short is finished at the next start, never taken forward again.
std::optional<std::string> angre(const fs::path& rot, const fs::path& lager, Journal j, const Steghook& steg,
                                 const std::string& grunn) {
  if (!j.tilbake) {
    j.tilbake = true;
    // Without the turned journal the next start takes the installation forward: it must stay so.
    if (const auto feil = skrivJournal(lager, j)) return grunn + "; " + *feil;
    kall(steg);
  }
  bool helt = true;
  std::error_code feil;
  for (std::size_t i = j.filer.size(); i-- > 0;) {
    const auto& f = j.filer[i];
    const fs::path mal = rot / f.sti;
    // A new file still waiting was never placed: the old one never left.
    if (eksisterer(lager / "ny" / f.sti)) continue;
    if (f.hadde) {
      if (!eksisterer(gammel(lager, i))) continue;
      fs::rename(gammel(lager, i), mal, feil);
    } else if (eksisterer(mal)) {
      fs::remove(mal, feil);
    } else {
      continue;
    }
    if (feil) {
      helt = false;
      feil.clear();
      continue;
    }
    kall(steg);
  }
  // A folder the installation made goes only when nothing else has come into it.
  for (auto m = j.mapper.rbegin(); m != j.mapper.rend(); ++m) fs::remove(rot / *m, feil);
  if (!helt || !synkMal(rot, j)) return grunn + "; de gamla filerna kunde inte återställas helt";
  if (const auto slutt = avslutt(lager, steg)) return grunn + "; " + *slutt;
  return grunn;
}

// Renames every new file still waiting over its place; a failure undoes the whole installation.
std::optional<std::string> gjennomfor(const fs::path& rot, const fs::path& lager, const Journal& j,
                                      const Steghook& steg) {
  if (j.tilbake) return angre(rot, lager, j, steg, "avbruten installation återställd");
  std::error_code feil;
  for (const auto& m : j.mapper) {
    if (eksisterer(rot / m)) continue;
    if (!fs::create_directory(rot / m, feil))
      return angre(rot, lager, j, steg, "kan inte skapa " + m.string() + ": " + feil.message());
    kall(steg);
  }
  for (const auto& f : j.filer) {
    const fs::path ny = lager / "ny" / f.sti;
    if (!eksisterer(ny)) continue;  // in place before an interruption
    fs::rename(ny, rot / f.sti, feil);
    if (feil) return angre(rot, lager, j, steg, "kan inte flyttas på plats: " + f.sti.string() + ": " + feil.message());
    kall(steg);
  }
  if (!synkMal(rot, j)) return angre(rot, lager, j, steg, "programmappen kan inte skrivas till disken");
  return avslutt(lager, steg);
}

// The folders of the new files, waiting in the staging folder, with their entries on disk.
bool synkNye(const Mellomlager& lager, const std::vector<fs::path>& filer) {
  std::set<fs::path> mapper{lager.sti() / "ny", lager.sti() / "gammel"};
  for (const auto& f : filer)
    for (fs::path m = lager.ny(f).parent_path(); m != lager.sti(); m = m.parent_path()) mapper.insert(m);
  bool ok = true;
  for (const auto& m : mapper) ok = synkMappe(m) && ok;
  return ok;
}

// The lock of a staging folder, taken only when no running installation holds it.
class Laas {
 public:
  explicit Laas(const fs::path& mappe) : fd_(::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {
    tatt_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~Laas() {
    if (fd_ >= 0) ::close(fd_);
  }
  Laas(const Laas&) = delete;
  Laas& operator=(const Laas&) = delete;
  [[nodiscard]] bool tatt() const { return tatt_; }

 private:
  int fd_;
  bool tatt_ = false;
};

std::optional<std::string> lesHele(const fs::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
  if (inn.bad()) return std::nullopt;
  return data;
}

// The staging folders in the program folder, links excluded.
std::vector<fs::path> mellomlagre(const fs::path& rot) {
  std::vector<fs::path> ut;
  std::error_code feil;
  for (const auto& post : fs::directory_iterator(rot, feil)) {
    std::error_code typefeil;
    if (post.path().filename().string().starts_with(kPrefiks) &&
        post.symlink_status(typefeil).type() == fs::file_type::directory)
      ut.push_back(post.path());
  }
  return ut;
}

}  // namespace

bool synkFil(int fd) { return ::fsync(fd) == 0; }

bool synkMappe(const fs::path& mappe) {
  const int fd = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

Mellomlager::Mellomlager(const fs::path& rot) {
  std::string mal = (rot / (std::string(kPrefiks) + "XXXXXX")).string();
  if (::mkdtemp(mal.data()) == nullptr) return;
  const fs::path sti = mal;
  las_ = ::open(sti.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  std::error_code feil;
  if (las_ < 0 || ::flock(las_, LOCK_EX | LOCK_NB) != 0 || !fs::create_directory(sti / "ny", feil) ||
      !fs::create_directory(sti / "gammel", feil)) {
    fs::remove_all(sti, feil);
    return;
  }
  sti_ = sti;
}

Mellomlager::~Mellomlager() {
  std::error_code feil;
  if (!sti_.empty() && !eksisterer(sti_ / kJournal)) fs::remove_all(sti_, feil);
  if (las_ >= 0) ::close(las_);
}

std::optional<std::string> installer(const fs::path& rot, const Mellomlager& lager, const std::vector<fs::path>& filer,
                                     const Steghook& steg) {
  Journal j;
  std::set<fs::path> nyeMapper;
  for (std::size_t i = 0; i < filer.size(); ++i) {
    const fs::path& f = filer[i];
    fs::path mappe;
    for (const auto& del : f.parent_path()) {
      mappe /= del;
      if (!eksisterer(rot / mappe) && nyeMapper.insert(mappe).second) j.mapper.push_back(mappe);
    }
    // A second name for the old file (a link in its place included, never followed) keeps it
    // when the new one is renamed over it.
    const fs::path mal = rot / f;
    const bool hadde = eksisterer(mal);
    if (hadde && ::linkat(AT_FDCWD, mal.c_str(), AT_FDCWD, gammel(lager.sti(), i).c_str(), 0) != 0)
      return "kan inte sparas för återställning: " + f.string() + ": " + std::strerror(errno);
    if (hadde) kall(steg);
    j.filer.push_back({f, hadde});
  }
  // What the journal relies on is on disk before the journal is.
  if (!synkNye(lager, filer)) return "mellanlagringen kan inte skrivas till disken";
  if (const auto feil = skrivJournal(lager.sti(), j)) return feil;
  kall(steg);
  return gjennomfor(rot, lager.sti(), j, steg);
}

Opprydding fullforAvbrutte(const fs::path& rot, const Steghook& steg) {
  Opprydding r;
  for (const fs::path& lager : mellomlagre(rot)) {
    const Laas las(lager);
    if (!las.tatt()) continue;
    std::error_code feil;
    if (eksisterer(lager / kJournal)) {
      const auto innhold = lesHele(lager / kJournal);
      const auto journal = innhold ? tolkJournal(*innhold) : std::nullopt;
      if (journal) gjennomfor(rot, lager, *journal, steg);
      if (!journal || eksisterer(lager / kJournal)) {
        r.feilet = true;
        continue;
      }
      r.endret = true;
    }
    fs::remove_all(lager, feil);
  }
  return r;
}

}  // namespace launcher
