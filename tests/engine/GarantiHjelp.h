#pragma once
// Fixtures of the guarantee tests: a context that records what the reductions report, and
// partitions as the engine pass hands them over (rows in generation order, thinned as conditions
// would thin them).
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Generering.h"
#include "engine/Motor.h"
#include "engine/Rekkeliste.h"
#include "engine/SystemRec.h"

namespace testhjelp {

struct Opptak {
  engine::SystemRec sys{};
  std::array<std::uint8_t, 5> feil{};
  std::atomic<bool> avbryt{false};
  std::atomic<int> steg{0};
  std::vector<engine::Rekke> ikkeGarantert;  // rows reported as left unguaranteed
  std::vector<int> gauge;
  // Called at every gauge update; a test may set avbryt there.
  std::function<void(int)> vedGauge;
  engine::Kontekst k{sys,
                     feil,
                     engine::Puls(avbryt),
                     steg,
                     [this](engine::Rekke rad) { ikkeGarantert.push_back(rad); },
                     [this](int p) {
                       gauge.push_back(p);
                       if (vedGauge) vedGauge(p);
                     }};
};

// A sign frame: per match the signs it covers, e.g. {"1X2", "1", "X2", ...}.
inline engine::Rekkeliste rader(const std::vector<std::string>& ramme) {
  engine::SystemRec sys{};
  std::memset(&sys, 0, sizeof sys);
  sys.PoengMax = 39;
  engine::Tegnramme tegn{};
  for (int m = 0; m < engine::kKamper; ++m)
    for (const char c : ramme[static_cast<std::size_t>(m)]) tegn[m][c == '1' ? 0 : c == 'X' ? 1 : 2] = 1;
  engine::Rekkeliste liste;
  engine::GenererRekker(tegn, sys, liste);
  return liste;
}

struct Partisjon {
  engine::Rekkeliste liste;
  int antallSikre = 0;  // of the whole system: the partition may have fixed more matches
};

// A partition of between about minRader and maksRader rows: a random frame, some of its guarded
// matches fixed as the partitioning would, rows thinned at random or by a sign count.
inline Partisjon tilfeldigPartisjon(std::mt19937& rng, std::int64_t minRader, std::int64_t maksRader) {
  static const char* const kValg[] = {"1", "X", "2", "1X", "X2", "12", "1X2"};
  for (;;) {
    std::vector<std::string> ramme(engine::kKamper);
    std::int64_t storrelse = 1;
    int vaktet = 0;
    for (auto& m : ramme) {
      const auto t = rng() % 10;
      std::string s = t < 3 ? kValg[rng() % 3] : t < 6 ? kValg[3 + rng() % 3] : "1X2";
      if (storrelse * static_cast<std::int64_t>(s.size()) > maksRader * 3) s = kValg[rng() % 3];
      storrelse *= static_cast<std::int64_t>(s.size());
      vaktet += s.size() > 1;
      m = s;
    }
    if (storrelse < minRader) continue;
    Partisjon p;
    p.antallSikre = std::max(0, 13 - vaktet - static_cast<int>(rng() % 3));
    engine::Rekkeliste alle = rader(ramme);
    const auto maate = rng() % 3;
    const double behold = static_cast<double>(minRader + static_cast<std::int64_t>(
                                                             rng() % static_cast<unsigned>(maksRader - minRader + 1))) /
                          static_cast<double>(alle.size());
    const int tegn = 1 + static_cast<int>(rng() % 3);
    const int grense = static_cast<int>(rng() % 6);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (const auto& node : alle) {
      bool med = true;
      if (maate == 1) med = u(rng) < behold;
      if (maate == 2) {
        int antall = 0;
        for (int m = 1; m <= engine::kKamper; ++m) antall += engine::tegn(node.rekke, m) == tegn;
        med = antall >= grense && u(rng) < std::min(1.0, behold * 1.5);
      }
      if (med) p.liste.push_back(node);
    }
    if (static_cast<std::int64_t>(p.liste.size()) >= minRader / 2 && !p.liste.empty()) return p;
  }
}

inline std::vector<int> merker(const engine::Rekkeliste& liste) {
  std::vector<int> m;
  m.reserve(liste.size());
  for (const auto& n : liste) m.push_back(n.Merke);
  return m;
}

}  // namespace testhjelp
