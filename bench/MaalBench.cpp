// Cost per row of each condition evaluator and of the base-row evaluator, on one partition of the
// full 3^13 system as the engine pass splits it (3^9 = 19683 rows: matches 1-4 fixed, 5-13 fully
// guarded). The counter "per_rad" is the time per row.
#include <benchmark/benchmark.h>

#include "engine/Betingelser.h"
#include "engine/Maal.h"
#include "engine/Modell.h"
#include "engine/Sjekk.h"

namespace {

using namespace engine;

const Rekkeliste& delsystem() {
  static const Rekkeliste l = [] {
    Rekkeliste v;
    for (int i = 0; i < 19683; ++i) {
      Rekke r = 0;
      int x = i;
      for (int m = 1; m <= kKamper; ++m) {
        r = medTegn(r, m, m <= 4 ? (m % 3) + 1 : x % 3 + 1);
        if (m > 4) x /= 3;
      }
      v.push_back(RekkeNode{r});
    }
    return v;
  }();
  return l;
}

struct Oppsett {
  Oppsett() {
    NullstillSystem(motor, Nullstilling::Alt);
    for (int m = 0; m < kKamper; ++m)
      for (int s = 0; s < 3; ++s) motor.sys.Poeng[m][s] = static_cast<std::uint8_t>((m + s) % 4);
  }
  Motor motor;
  Kontekst k{motor};
};

void perRad(benchmark::State& state, std::size_t rader) {
  state.counters["per_rad"] = benchmark::Counter(static_cast<double>(rader),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

// One table condition as a category condition: every row is measured and none removed.
void Betingelse_(benchmark::State& state) {
  const Betingelse& b = kBetingelser[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(b.poeng ? "poeng " : "tegn ") + b.tekst);
  Oppsett o;
  Rekkeliste l = delsystem();
  const Reduksjon r{static_cast<std::uint8_t>(b.topp / 3), static_cast<std::uint8_t>(b.topp / 2), 1};
  for (auto _ : state) SjekkBetingelse(o.k, l, 0, b, r);
  perRad(state, l.size());
}
// Antall, AntallAlle, Rad, Rad2, RadAlle, RadAlle2, Olika, Olika2 and their points forms, Avstand,
// Avstand2, AvstandAlle, AvstandAlle2, Ensam, EnsamAlle, Gruppsplit.
BENCHMARK(Betingelse_)
    ->Arg(0)
    ->Arg(3)
    ->Arg(4)
    ->Arg(7)
    ->Arg(8)
    ->Arg(18)
    ->Arg(21)
    ->Arg(22)
    ->Arg(9)
    ->Arg(12)
    ->Arg(13)
    ->Arg(16)
    ->Arg(17)
    ->Arg(23)
    ->Arg(26)
    ->Arg(27)
    ->Arg(30)
    ->Arg(31)
    ->Arg(35)
    ->Arg(44)
    ->Arg(53)
    ->Unit(benchmark::kMicrosecond);

// An absolute condition that removes about half the rows: measuring plus compaction.
void FjernerHalvparten(benchmark::State& state) {
  Oppsett o;
  Rekkeliste l;
  std::size_t rader = 0;
  for (auto _ : state) {
    state.PauseTiming();
    l = delsystem();
    state.ResumeTiming();
    SjekkBetingelse(o.k, l, 0, kBetingelser[4], Reduksjon{3, 13, 0});  // "Ant. 1 rad" 3..13
    rader = delsystem().size();
  }
  state.SetLabel(std::to_string(l.size()) + " rader kvar");
  perRad(state, rader);
}
BENCHMARK(FjernerHalvparten)->Unit(benchmark::kMicrosecond);

void Utgang_(benchmark::State& state) {
  Oppsett o;
  UtgangRec u{};
  nullstillUtgang(u);
  for (int m = 0; m < kKamper; ++m) {
    u.Tegn[m][m % 3] = 1;
    if (m % 4 == 0) u.Tegn[m][(m + 1) % 3] = 1;
  }
  u.MinRatt = 4;
  u.MaxRatt = 9;
  u.Kat = 1;
  if (state.range(0) != 0) {
    u.TilleggAktiv = 1;
    u.Tillegg[0] = {1, 5, 0};
    u.Tillegg[4] = {0, 3, 0};
    u.Tillegg[11] = {5, 30, 0};
  }
  state.SetLabel(state.range(0) ? "med tillegg" : "uten tillegg");
  Rekkeliste l = delsystem();
  Utgangsfeil feil{};
  for (auto _ : state) SjekkUtgang(o.k, l, 0, u, feil);
  perRad(state, l.size());
}
BENCHMARK(Utgang_)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// What a points condition or a base row pays once per call, before its walk.
void Poengtabell(benchmark::State& state) {
  Oppsett o;
  for (auto _ : state) {
    Kodetabell t(o.motor.sys);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(Poengtabell);
}  // namespace
