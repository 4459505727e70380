#include "Utpakking.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace launcher {
namespace fs = std::filesystem;
namespace {

struct Oppforing {
  zip_uint64_t indeks;
  fs::path sti;
  fs::perms rettigheter;
};

Utpakking avvis(std::string feil) {
  Utpakking u;
  u.feil = std::move(feil);
  return u;
}

}  // namespace

bool liggerInnenfor(const fs::path& mappe, const fs::path& sti) {
  const auto [m, s] = std::mismatch(mappe.begin(), mappe.end(), sti.begin(), sti.end());
  return m == mappe.end();
}

std::optional<fs::path> tryggSti(std::string_view navn) {
  std::string s(navn);
  std::replace(s.begin(), s.end(), '\\', '/');
  if (!s.empty() && s.front() == '/') return std::nullopt;
  if (s.size() >= 2 && s[1] == ':') return std::nullopt;  // a drive letter
  fs::path ut;
  std::size_t start = 0;
  while (start <= s.size()) {
    const auto slutt = std::min(s.find('/', start), s.size());
    const std::string del = s.substr(start, slutt - start);
    if (del == "..") return std::nullopt;
    if (!del.empty() && del != ".") ut /= del;
    start = slutt + 1;
  }
  return ut;
}

Utpakking pakkUt(const fs::path& arkiv, const fs::path& mappe) {
  int kode = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(arkiv.c_str(), ZIP_RDONLY, &kode), &zip_discard);
  if (!zip) {
    zip_error_t z;
    zip_error_init_with_code(&z, kode);
    std::string tekst = zip_error_strerror(&z);
    zip_error_fini(&z);
    return avvis("arkivet kan inte öppnas: " + tekst);
  }

  // Every entry is checked before anything is written.
  std::vector<Oppforing> filer;
  const zip_int64_t antall = zip_get_num_entries(zip.get(), 0);
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(antall); ++i) {
    const char* navn = zip_get_name(zip.get(), i, ZIP_FL_ENC_GUESS);
    if (navn == nullptr) return avvis("en post saknar namn");
    const std::string_view n(navn);
    const auto sti = tryggSti(n);
    const bool katalog = !n.empty() && (n.back() == '/' || n.back() == '\\');
    if (!sti || (sti->empty() && !katalog)) return avvis("otillåten sökväg: " + std::string(n));

    zip_uint8_t system = 0;
    zip_uint32_t attributter = 0;
    if (zip_file_get_external_attributes(zip.get(), i, 0, &system, &attributter) != 0)
      return avvis("posten kan inte läsas: " + std::string(n));
    fs::perms rettigheter = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read;
    if (system == ZIP_OPSYS_UNIX) {
      const auto modus = static_cast<mode_t>(attributter >> 16);
      const mode_t type = modus & S_IFMT;
      const bool vanlig = type == 0 || type == S_IFREG || (katalog && type == S_IFDIR);
      if (!vanlig) return avvis("inte en vanlig fil: " + std::string(n));
      if ((modus & 0777) != 0) rettigheter = static_cast<fs::perms>(modus & 0755);
    }
    // Folders are made for the files inside them; an entry for a folder writes nothing.
    if (!katalog) filer.push_back({i, *sti, rettigheter});
  }

  std::error_code feil;
  fs::create_directories(mappe, feil);
  const fs::path rot = fs::canonical(mappe, feil);
  if (feil) return avvis("mappen finns inte: " + mappe.string());

  Utpakking resultat;
  for (const auto& f : filer) {
    const fs::path mal = rot / f.sti;
    fs::create_directories(mal.parent_path(), feil);
    // A folder inside the program folder may be a link to elsewhere; never write through it.
    const fs::path forelder = fs::canonical(mal.parent_path(), feil);
    if (feil || !liggerInnenfor(rot, forelder)) {
      resultat.feil = "utanför programmappen: " + f.sti.string();
      return resultat;
    }

    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> inn(zip_fopen_index(zip.get(), f.indeks, 0), &zip_fclose);
    if (!inn) {
      resultat.feil = "posten kan inte läsas: " + f.sti.string();
      return resultat;
    }
    // Written beside the target and renamed over it: a link in the target's place is replaced,
    // never followed, and a broken extraction leaves the old file.
    const fs::path tmp = forelder / (f.sti.filename().string() + ".utpakk" + std::to_string(::getpid()));
    bool skrevetHelt = true;
    {
      std::ofstream ut(tmp, std::ios::binary | std::ios::trunc);
      char buffer[1 << 15];
      zip_int64_t lest = 0;
      while (ut && (lest = zip_fread(inn.get(), buffer, sizeof buffer)) > 0)
        ut.write(buffer, static_cast<std::streamsize>(lest));
      skrevetHelt = lest == 0 && static_cast<bool>(ut.flush());
    }
    if (skrevetHelt) {
      fs::permissions(tmp, f.rettigheter, feil);
      fs::rename(tmp, forelder / f.sti.filename(), feil);
      skrevetHelt = !feil;
    }
    if (!skrevetHelt) {
      fs::remove(tmp, feil);
      resultat.feil = "posten kan inte skrivas: " + f.sti.string();
      return resultat;
    }
    resultat.skrevet.push_back(f.sti);
  }
  resultat.ok = true;
  return resultat;
}

}  // namespace launcher
