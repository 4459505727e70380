#include "Generering.h"

#include <cstring>

#include "Modell.h"

namespace engine {
namespace {

struct Generator {
  const Tegnramme& tegn;
  const SystemRec& sys;
  Rekkeliste& liste;
  // Signs to try per match, in generation order, with their points.
  int antall[kKamper] = {};
  int kode[kKamper][3] = {};
  int poengAv[kKamper][3] = {};

  void kjor(int m, Rekke rekke, int sum) {
    const int i = m - 1;
    for (int j = 0; j < antall[i]; ++j) {
      const Rekke r = rekke | (static_cast<Rekke>(kode[i][j]) << (2 * i));
      const int s = sum + poengAv[i][j];
      if (m < kKamper) {
        kjor(m + 1, r, s);
      } else if (s >= sys.PoengMin && s <= sys.PoengMax) {
        RekkeNode& n = liste.emplace_back();
        n.rekke = r;
      }
    }
  }
};

}  // namespace

void GenererRekker(const Tegnramme& tegn, const SystemRec& sys, Rekkeliste& liste) {
  Generator g{tegn, sys, liste};
  std::int64_t rader = 1;
  for (int m = 1; m <= kKamper; ++m) {
    static constexpr int kOdde[3] = {1, 2, 3};
    static constexpr int kJamn[3] = {3, 2, 1};
    const int* rekkefolge = (m % 2 == 1) ? kOdde : kJamn;
    int& n = g.antall[m - 1];
    for (int j = 0; j < 3; ++j) {
      const int s = rekkefolge[j];
      if (!dekket(tegn, m, s)) continue;
      g.kode[m - 1][n] = s;
      g.poengAv[m - 1][n] = poeng(sys, m, s);
      ++n;
    }
    rader *= n;
  }
  if (rader == 0) return;
  liste.reserve(liste.size() + static_cast<std::size_t>(rader));
  g.kjor(1, 0, 0);
}

void Partisjonsplan::ramme(const Tegnramme& tegn, int p, Tegnramme& ut) const {
  std::memcpy(ut, tegn, sizeof(Tegnramme));
  if (Delsystem.empty()) return;
  for (int t = 0; t < AntallDelt; ++t) {
    const int m = Ordning[t];
    for (int s = 1; s <= 3; ++s) ut[m - 1][s - 1] = (s == Delsystem[p][t]) ? 1 : 0;
  }
}

Partisjonsplan lagPartisjonsplan(const Tegnramme& tegn) {
  Partisjonsplan plan;
  std::vector<int> hele;
  std::int64_t storrelse = 1;
  int h = 0;
  for (int m = 1; m <= kKamper; ++m) {
    const int n = dekket(tegn, m, 1) + dekket(tegn, m, 2) + dekket(tegn, m, 3);
    if (n == 2) {
      plan.Ordning.push_back(m);
      ++h;
    } else if (n == 3) {
      hele.push_back(m);
    }
    if (n >= 2) storrelse *= n;
  }
  plan.Ordning.insert(plan.Ordning.end(), hele.begin(), hele.end());
  if (storrelse <= 30000) return plan;

  // q fits one byte: the largest system, 3^13, gives 159.
  auto q = static_cast<std::uint8_t>(rundHalvTilPar(storrelse, 10000));
  int n = 0;
  int i = 1;
  do {
    q = static_cast<std::uint8_t>(i <= h ? q / 2 : q / 3);
    ++i;
    ++n;
  } while (q != 0);
  plan.AntallDelt = n - 1;

  // Enumerate the choices, position 1 slowest, signs in the order 1, X, 2.
  std::array<int, 4> valg{};
  auto del = [&](auto&& selv, int t) -> void {
    if (t == plan.AntallDelt) {
      plan.Delsystem.push_back(valg);
      return;
    }
    const int m = plan.Ordning[t];
    for (int s = 1; s <= 3; ++s) {
      if (!dekket(tegn, m, s)) continue;
      valg[t] = s;
      selv(selv, t + 1);
    }
  };
  del(del, 0);
  return plan;
}

}  // namespace engine
