#include "Prisfigurer.h"

#include <cmath>
#include <cstdio>

namespace tjeneste {

const char* const kIngenSystemrader = "Systemet kan inte beräkna antalet systemrader - kontrollera dina reduktioner!";

std::string medEnDesimal(double verdi, int bredde) {
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, "%*.1f", bredde, verdi);
  std::string s(tekst);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string prisInfotekst(const engine::SystemRec& sys, int vinstgaranti) {
  const double reduksjon = sys.AntallRekker > 0 ? static_cast<double>(sys.AntallRekker - sys.Systemrekker) /
                                                      static_cast<double>(sys.AntallRekker) * 100.0
                                                : 0.0;
  return "Antal rader: " + std::to_string(sys.AntallRekker) + "  >  Systemrader: " + std::to_string(sys.Systemrekker) +
         "  >  Kuponger: " + std::to_string(sys.Kuponger) + "  >  Reduktion: " + medEnDesimal(reduksjon, 4) +
         "%  >>  Vinstgaranti: " + std::to_string(vinstgaranti) + "%";
}

std::array<std::string, 7> garantilinjer(const std::array<double, 4>& stat) {
  const std::string skille = "-----------------";
  const auto linje = [&](int ratt) {
    return std::to_string(ratt) + " rätt  " + medEnDesimal(stat[ratt - 10], 6) + "%";
  };
  return {linje(13), skille, linje(12), skille, linje(11), skille, linje(10)};
}

std::string vinstchans(const std::array<double, 4>& stat) {
  const double sum = stat[0] + stat[1] + stat[2] + stat[3];
  // Halves go to the even neighbour (the default rounding mode).
  const auto k = static_cast<long long>(std::nearbyint(sum * 10.0));
  std::string tekst = std::to_string(k);
  tekst.insert(tekst.size() - 1, ",");
  return tekst + " % vinstchans";
}

std::string undreGrensTekst(std::int64_t rader) { return "Undre gräns: " + std::to_string(rader) + " rader"; }

}  // namespace tjeneste
