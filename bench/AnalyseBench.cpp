// The statistics tests over a table of the size the maker's full table reaches (about 3 700 draws
// since 1999): a 20 000-row system against every draw, and the sign conditions over every
// winning row.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/Analyse.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"

namespace {

using namespace engine;

Rekke tilfeldigRad(std::mt19937& rng) {
  Rekke r = 0;
  for (int m = 1; m <= kKamper; ++m) r = medTegn(r, m, static_cast<int>(rng() % 3) + 1);
  return r;
}

StatListe tabell(std::mt19937& rng, int omganger) {
  StatListe l;
  for (int i = 0; i < omganger; ++i)
    l.omganger.push_back(
        {2025 - i / 140, static_cast<std::uint8_t>(i % 2), 0, tilfeldigRad(rng), {50, 300, 9000, 500000}});
  l.FraAar = l.omganger.back().Aar;
  l.TilAar = l.omganger.front().Aar;
  l.AntallOmganger = omganger;
  l.Lastet = true;
  return l;
}

void BM_KjorAnalyse3700x20000(benchmark::State& state) {
  std::mt19937 rng(3700);
  Motor motor;
  NullstillSystem(motor, Nullstilling::Alt);
  StatListe liste = tabell(rng, 3700);
  for (int i = 0; i < 20000; ++i) motor.rekkeliste.push_back({tilfeldigRad(rng), 0, {}, 0});
  const Analysefilter alle{liste.FraAar, liste.TilAar, 0, 0};
  std::int64_t treff = 0;
  for (auto _ : state) {
    const Analyseresultat r = KjorAnalyse(motor, liste, alle);
    treff = r.Treff[0];
    benchmark::DoNotOptimize(treff);
  }
  state.counters["Treff10"] = static_cast<double>(treff);
  state.counters["rader*omganger/s"] = benchmark::Counter(20000.0 * 3700.0 * static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KjorAnalyse3700x20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten sign conditions, some in two categories, over 3 700 winning rows.
void BM_KjorTegnAnalyse3700(benchmark::State& state) {
  std::mt19937 rng(6303);
  Motor motor;
  NullstillSystem(motor, Nullstilling::Alt);
  StatListe liste = tabell(rng, 3700);
  const auto t1 = gruppe(Gruppe::TegnRed1);
  red(motor.sys, t1[0]) = {2, 7, 0};
  red(motor.sys, t1[1]) = {1, 6, 0};
  red(motor.sys, t1[4]) = {0, 5, 0};
  red(motor.sys, t1[8]) = {4, 13, 1};
  red(motor.sys, t1[9]) = {0, 10, 1};
  red(motor.sys, t1[13]) = {0, 4, 2};
  red(motor.sys, t1[17]) = {1, 4, 2};
  red(motor.sys, gruppe(Gruppe::TegnRed2)[3]) = {0, 3, 0};
  motor.sys.Kategori[0] = {1, 2, 0};
  motor.sys.Kategori[1] = {1, 2, 0};
  OppdaterKategorier(motor.sys);
  MerkAktive(motor);
  const Analysefilter alle{liste.FraAar, liste.TilAar, 0, 0};
  for (auto _ : state) benchmark::DoNotOptimize(KjorTegnAnalyse(motor, liste, alle).Godkjent);
}
BENCHMARK(BM_KjorTegnAnalyse3700)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
