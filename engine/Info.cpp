#include "Info.h"

#include <algorithm>
#include <cstdio>

#include "Modell.h"

namespace engine {

namespace {

// Number of matches where tar(m) holds, and the longest run of consecutive such matches.
template <class Tar>
std::pair<int, int> antallOgRad(Tar tar) {
  int antall = 0, lengde = 0, lengst = 0;
  for (int m = 1; m <= kKamper; ++m) {
    if (tar(m)) {
      ++antall;
      lengst = std::max(lengst, ++lengde);
    } else {
      lengde = 0;
    }
  }
  return {antall, lengst};
}

}  // namespace

std::array<InfoRad, kInfoRader> infoRader(const SystemRec& sys) {
  std::array<InfoRad, kInfoRader> r = {{
      {"Max. antal 1 ", 0},
      {"Max. antal X ", 0},
      {"Max. antal 2 ", 0},
      {"Max. antal 1 rad ", 0},
      {"Max. antal X rad ", 0},
      {"Max. antal 2 rad ", 0},
      {"Max. antal 1p ", 0},
      {"Max. antal 2p ", 0},
      {"Max. antal 3p ", 0},
      {"Max. antal 1p rad", 0},
      {"Max. antal 2p rad", 0},
      {"Max. antal 3p rad", 0},
      {"Min. s:a poäng ", 0},
      {"Max. s:a poäng ", 0},
  }};
  for (int s = 1; s <= 3; ++s) {
    const auto [antall, rad] = antallOgRad([&](int m) { return dekket(sys.Tegn, m, s); });
    r[s - 1].verdi = antall;
    r[2 + s].verdi = rad;
  }
  for (int p = 1; p <= 3; ++p) {
    const auto [antall, rad] = antallOgRad([&](int m) {
      return poeng(sys, m, 1) == p || poeng(sys, m, 2) == p || poeng(sys, m, 3) == p;
    });
    r[5 + p].verdi = antall;
    r[8 + p].verdi = rad;
  }
  int minSum = 0, maxSum = 0;
  for (int m = 1; m <= kKamper; ++m) {
    int minst = 3;  // also the value of a match without a covered sign
    int storst = 0;
    for (int s = 1; s <= 3; ++s) {
      if (dekket(sys.Tegn, m, s)) minst = std::min(minst, poeng(sys, m, s));
      storst = std::max(storst, poeng(sys, m, s));
    }
    minSum += minst;
    maxSum += storst;
  }
  r[12].verdi = minSum > maxSum ? 0 : minSum;
  r[13].verdi = maxSum;
  return r;
}

std::string infoVerdi(int verdi) {
  char tekst[16];
  std::snprintf(tekst, sizeof tekst, "%3d", verdi);
  return tekst;
}

}  // namespace engine
