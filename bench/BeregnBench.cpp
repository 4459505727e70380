// The engine pass on the largest systems.
#include <benchmark/benchmark.h>

#include "engine/Beregn.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"

namespace {

using namespace engine;

void helgarderinger(Motor& motor, int hele) {
  NullstillSystem(motor, Nullstilling::Alt);
  for (int m = 0; m < kKamper; ++m)
    for (int s = 0; s < 3; ++s) motor.sys.Tegn[m][s] = (m < hele || s == 0) ? 1 : 0;
  totpris(motor.sys);
}

Reduksjon& betingelse(Motor& motor, Gruppe g, int rad) { return red(motor.sys, gruppe(g)[rad - 1]); }

void kjor(benchmark::State& state, Motor& motor) {
  for (auto _ : state) {
    BeregnSystem(motor);
    benchmark::DoNotOptimize(motor.rekkeliste.data());
  }
  state.counters["Systemrekker"] = motor.sys.Systemrekker;
  state.counters["rader/s"] = benchmark::Counter(static_cast<double>(motor.sys.AntallRekker) *
                                                     static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_Hel13UtenBetingelser(benchmark::State& state) {
  Motor motor;
  helgarderinger(motor, 13);
  kjor(state, motor);
}
BENCHMARK(BM_Hel13UtenBetingelser)->Unit(benchmark::kMillisecond)->UseRealTime();

// A realistic evening: sign counts and runs absolute, a few in two categories, two base rows.
void BM_Hel13TiBetingelserToUtganger(benchmark::State& state) {
  Motor motor;
  helgarderinger(motor, 13);
  betingelse(motor, Gruppe::TegnRed1, 1) = {3, 8, 0};   // Antal 1
  betingelse(motor, Gruppe::TegnRed1, 2) = {2, 6, 0};   // Antal X
  betingelse(motor, Gruppe::TegnRed1, 3) = {1, 6, 0};   // Antal 2
  betingelse(motor, Gruppe::TegnRed1, 5) = {0, 4, 0};   // Ant. 1 rad
  betingelse(motor, Gruppe::TegnRed1, 9) = {0, 9, 1};   // Antal olika
  betingelse(motor, Gruppe::TegnRed1, 10) = {0, 7, 1};  // Avstånd 1
  betingelse(motor, Gruppe::TegnRed1, 14) = {1, 5, 1};  // Ensam 1
  betingelse(motor, Gruppe::TegnRed1, 18) = {0, 3, 2};  // Gruppsplit
  betingelse(motor, Gruppe::TegnRed2, 4) = {0, 3, 2};   // Ant. 1/X/2 rad, second
  betingelse(motor, Gruppe::TegnRed1, 6) = {0, 3, 0};   // Ant. X rad
  motor.sys.Kategori[0] = {2, 49, 0};
  motor.sys.Kategori[1] = {1, 49, 0};
  for (int j = 0; j < 2; ++j) {
    UtgangRec& u = motor.sys.Utgang[j];
    for (int m = 0; m < kKamper; ++m) u.Tegn[m][(m + j) % 3] = 1;
    u.MinRatt = 3;
    u.MaxRatt = 10;
  }
  motor.sys.Utgang[1].Tillegg[0] = {0, 5, 0};  // an addition: "Antal 1" among the rights
  OppdaterKategorier(motor.sys);
  kjor(state, motor);
}
BENCHMARK(BM_Hel13TiBetingelserToUtganger)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every one of the 54 conditions narrowed by one at the top, so each one walks every row.
void BM_Hel10Alle54(benchmark::State& state) {
  Motor motor;
  helgarderinger(motor, 10);
  for (const auto& b : kBetingelser) red(motor.sys, b) = {0, static_cast<std::uint8_t>(b.topp - 1), 0};
  for (int m = 0; m < kKamper; ++m)
    for (int s = 0; s < 3; ++s) motor.sys.Poeng[m][s] = static_cast<std::uint8_t>(s + 1);
  kjor(state, motor);
}
BENCHMARK(BM_Hel10Alle54)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
