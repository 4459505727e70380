#include "IniFil.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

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

std::vector<std::string> lesLinjer(const std::filesystem::path& sti) {
  std::vector<std::string> linjer;
  std::ifstream inn(sti, std::ios::binary);
  std::string linje;
  while (std::getline(inn, linje)) {
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    linjer.push_back(std::move(linje));
  }
  return linjer;
}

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

std::optional<std::string> lesRaa(const std::filesystem::path& sti, std::string_view seksjon,
                                  std::string_view nokkel) {
  const auto linjer = lesLinjer(sti);
  const auto t = finn(linjer, seksjon, nokkel);
  if (!t.nokkel) return std::nullopt;
  const std::string_view linje = linjer[*t.nokkel];
  return std::string(trim(linje.substr(linje.find('=') + 1)));
}

void skrivRaa(const std::filesystem::path& sti, std::string_view seksjon, std::string_view nokkel,
              const std::string& verdi) {
  auto linjer = lesLinjer(sti);
  const auto t = finn(linjer, seksjon, nokkel);
  if (t.nokkel) {
    // Keep the key as the file spells it.
    std::string& linje = linjer[*t.nokkel];
    linje = linje.substr(0, linje.find('=') + 1) + verdi;
  }
  const std::string ny = std::string(nokkel) + "=" + verdi;
  if (t.nokkel) {
  } else if (t.seksjon) {
    linjer.insert(linjer.begin() + static_cast<std::ptrdiff_t>(t.seksjonSlutt), ny);
  } else {
    if (!linjer.empty() && !trim(linjer.back()).empty()) linjer.emplace_back();
    linjer.push_back("[" + std::string(seksjon) + "]");
    linjer.push_back(ny);
  }
  std::ostringstream ut;
  for (const auto& l : linjer) ut << l << "\r\n";

  // Write beside the file and rename over it, so a reader in another process (the launcher polls
  // this file) never sees half a file.
  std::error_code feil;
  std::filesystem::create_directories(sti.parent_path(), feil);
  auto tmp = sti;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream fil(tmp, std::ios::binary | std::ios::trunc);
    if (!fil) return;
    const auto tekst = ut.str();
    fil.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    if (!fil.flush()) {
      fil.close();
      std::filesystem::remove(tmp, feil);
      return;
    }
  }
  std::filesystem::rename(tmp, sti, feil);
  if (feil) std::filesystem::remove(tmp, feil);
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

std::string IniFil::lesTekst(std::string_view seksjon, std::string_view nokkel,
                             std::string_view standard) const {
  const auto raa = lesRaa(sti_, seksjon, nokkel);
  if (!raa) return std::string(standard);
  return fraCp1252(*raa);
}

bool IniFil::lesBool(std::string_view seksjon, std::string_view nokkel, bool standard) const {
  return lesHeltall(seksjon, nokkel, standard ? 1 : 0) != 0;
}

void IniFil::skrivHeltall(std::string_view seksjon, std::string_view nokkel, int verdi) const {
  skrivRaa(sti_, seksjon, nokkel, std::to_string(verdi));
}

void IniFil::skrivTekst(std::string_view seksjon, std::string_view nokkel, std::string_view verdi) const {
  skrivRaa(sti_, seksjon, nokkel, tilCp1252(verdi));
}

void IniFil::skrivBool(std::string_view seksjon, std::string_view nokkel, bool verdi) const {
  skrivHeltall(seksjon, nokkel, verdi ? 1 : 0);
}

}  // namespace platform
