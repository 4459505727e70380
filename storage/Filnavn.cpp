#include "Filnavn.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace storage {
namespace {

constexpr int kSifre = 7;
constexpr long kNummerrom = 10'000'000;   // seven digits
constexpr std::size_t kNavnelengde = 12;  // letter, seven digits, extension

char lav(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool slutterPaaUtenKasus(std::string_view navn, std::string_view slutt) {
  if (navn.size() < slutt.size()) return false;
  const auto hale = navn.substr(navn.size() - slutt.size());
  return std::equal(hale.begin(), hale.end(), slutt.begin(), [](char a, char b) { return lav(a) == lav(b); });
}

// The pattern *p*.ST2 (and its siblings) as the file system of the original matched it.
bool passer(std::string_view navn, Dagtype dag) {
  const auto endelse = filendelse(dag);
  if (!slutterPaaUtenKasus(navn, endelse)) return false;
  const auto stamme = navn.substr(0, navn.size() - endelse.size());
  const char b = filbokstav(dag);
  return std::any_of(stamme.begin(), stamme.end(), [b](char c) { return lav(c) == b; });
}

// Characters 2 to 8 of the name as a number, when they are seven digits.
std::optional<long> nummer(std::string_view navn) {
  if (navn.size() < 1 + kSifre) return std::nullopt;
  long n = 0;
  for (char c : navn.substr(1, kSifre)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string navnFor(Dagtype dag, long n) {
  std::string sifre = std::to_string(n % kNummerrom);
  sifre.insert(0, kSifre - sifre.size(), '0');
  return filbokstav(dag) + sifre + std::string(filendelse(dag));
}

}  // namespace

char filbokstav(Dagtype dag) {
  switch (dag) {
    case Dagtype::Lordag: return 'p';
    case Dagtype::Sondag: return 's';
    case Dagtype::Spesial: return 'o';
  }
  return 'p';
}

std::string_view filendelse(Dagtype dag) { return dag == Dagtype::Lordag ? ".ST2" : ".PT2"; }

bool mindreUtenKasus(std::string_view a, std::string_view b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lav(x) == lav(y); });
  if (ia == a.end() || ib == b.end()) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  }
  return static_cast<unsigned char>(lav(*ia)) < static_cast<unsigned char>(lav(*ib));
}

std::filesystem::path NesteFilnavn(const std::filesystem::path& mappe, Dagtype dag) {
  std::vector<std::string> navn;
  std::error_code feil;
  for (std::filesystem::directory_iterator it(mappe, feil), slutt; !feil && it != slutt; it.increment(feil)) {
    std::string n = it->path().filename().string();
    if (passer(n, dag)) navn.push_back(std::move(n));
  }
  std::sort(navn.begin(), navn.end(), [](const std::string& a, const std::string& b) { return mindreUtenKasus(a, b); });

  long neste = 1;
  if (!navn.empty()) {
    std::optional<long> siste = nummer(navn.back());
    for (auto it = navn.rbegin(); !siste && it != navn.rend(); ++it)
      if (it->size() == kNavnelengde) siste = nummer(*it);
    if (siste) neste = *siste + 1;
  }
  // Never hand out a name that is taken (the numbers wrap after 9999999).
  for (long forsok = 0; forsok < kNummerrom; ++forsok, ++neste) {
    const auto sti = mappe / navnFor(dag, neste);
    if (!std::filesystem::exists(std::filesystem::symlink_status(sti, feil))) return sti;
  }
  return mappe / navnFor(dag, neste);
}

}  // namespace storage
