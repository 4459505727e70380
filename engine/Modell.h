#pragma once
// Operations on the system model: resets, derived state, counts and the small helpers.
#include <chrono>
#include <cstdint>
#include <optional>

#include "Motor.h"
#include "Rekke.h"
#include "SystemRec.h"

namespace engine {

// The parts of the system a reset clears.
enum class Nullstilling : std::uint8_t {
  Alt,       // everything, with the record's other fields and the row lists
  Tegn,      // the sign frame
  Poeng,     // the points frame and its sum limits
  TegnRed1,  // a condition group: every condition back to its full range, no category
  TegnRed2,
  PoengRed1,
  PoengRed2,
  Kategorier,    // the category limits
  Utgangsrader,  // every base row with its additions
  // What a lower level cannot show: the conditions' categories, base rows 1-5 down to their signs
  // and hit limits, base rows 6-240 entirely.
  LavereNivaa,
};

// Resets part of the system. Every call clears the base-row clipboard.
void NullstillSystem(Motor& motor, Nullstilling del);
// The reset of one base row (Utgangsrader applied to a single row).
void nullstillUtgang(UtgangRec& u);

// Recomputes the derived state (and every base row's TilleggAktiv); returns NoenAktiv.
bool MerkAktive(Motor& motor);

// Active base rows outside any category; stored in HardeUtganger.
int TellUtgang(Motor& motor);

// Recounts AntallSikre/AntallHalv/AntallHel and AntallRekker from the sign frame.
void totpris(SystemRec& sys);

// Counts the rows of [fra, end) by the counting rule into Systemrekker and Kuponger; stops early
// when "Avbryt" is set.
void TellRekker(Motor& motor, const Rekkeliste& liste, std::size_t fra = 0);

// Recomputes each category's Antall and clamps its limits to it (part of writing the grids
// into the record).
void OppdaterKategorier(SystemRec& sys);

// A sign is covered when its byte is exactly 1; any other value counts as not covered.
inline bool dekket(const std::uint8_t (&tegn)[kKamper][3], int m, int s) { return tegn[m - 1][s - 1] == 1; }

// Points of sign s at match m. A damaged file may hold more than 3; such a value counts as 3,
// so a points row never spills into the neighbouring match.
inline int poeng(const SystemRec& sys, int m, int s) {
  const int p = sys.Poeng[m - 1][s - 1];
  return p > 3 ? 3 : p;
}

Rekke TilPoengrekke(const SystemRec& sys, Rekke rekke);

// ISO 8601 week number, 1..53.
int Ukenummer(std::chrono::year_month_day dato);
int Ukenummer();  // of today

// The guarantee choice list: index 0..4 <-> Garanti 0, 12, 11, 10, 9.
std::optional<std::uint8_t> garantiForValg(int valg);
std::optional<int> valgForGaranti(std::uint8_t garanti);

}  // namespace engine
