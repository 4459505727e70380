#include "Lagliste.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/AtomiskFil.h"

namespace matchdata {
namespace {

std::optional<std::vector<std::string>> lesLinjer(const std::filesystem::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return std::nullopt;
  std::vector<std::string> linjer;
  for (std::string linje; std::getline(inn, linje);) {
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    linjer.push_back(std::move(linje));
  }
  if (inn.bad()) return std::nullopt;
  return linjer;
}

std::string somTekst(const std::vector<std::string>& linjer) {
  std::string ut;
  for (const auto& l : linjer) ut += l + "\r\n";
  return ut;
}

}  // namespace

platform::StatusEller<std::vector<std::string>> HentLag(const std::filesystem::path& mappe, std::size_t sort) {
  const Lagsort& s = kLagsorter.at(sort);
  const auto fil = mappe / s.fil;
  std::error_code feil;
  if (!std::filesystem::exists(fil, feil)) {
    std::filesystem::create_directories(mappe, feil);
    if (const platform::Status skrevet = platform::skrivAtomisk(fil, std::string(s.standard) + "\r\n"); !skrevet.ok())
      return platform::Status::feil(platform::Statuskode::Io, std::string(s.melding),
                                    "create " + fil.string() + ": " + skrevet.tekst());
  }
  auto linjer = lesLinjer(fil);
  if (!linjer) return platform::Status::feil(platform::Statuskode::Io, std::string(s.melding), "read " + fil.string());
  std::vector<std::string> navn;
  for (auto& l : *linjer) {
    if (l.empty()) continue;
    if (navn.size() == kMaksLag) break;
    navn.push_back(std::move(l));
  }
  return navn;
}

void sorterLagfiler(const std::filesystem::path& mappe, const Ordning& mindre) {
  for (const Lagsort& s : kLagsorter) {
    const auto fil = mappe / s.fil;
    std::error_code feil;
    if (!std::filesystem::exists(fil, feil)) continue;
    auto linjer = lesLinjer(fil);
    if (!linjer) continue;
    std::stable_sort(linjer->begin(), linjer->end(), mindre);
    platform::loggFeil(platform::skrivAtomisk(fil, somTekst(*linjer)));
  }
}

}  // namespace matchdata
