#pragma once
// The measures of the reduction conditions as pure functions of a packed row. The row may be a
// sign row (codes 1..3) or a points row (codes 0..3, 0 = no points); the caller turns a row into
// its points row with TilPoengrekke.
//
// Fast form: a row is read as its code masks, one 13-bit mask (bit m-1 for match m) per code.
// Every single-code measure is a function of that mask alone and comes from a table built once.
#include <array>
#include <cstdint>

#include "Betingelser.h"
#include "Rekke.h"
#include "SystemRec.h"

namespace engine {

// Code masks of a row: the 16-bit lane c (0..3) holds the 13-bit mask of the matches with code c.
using Kodemasker = std::uint64_t;

constexpr unsigned kKampmaske = (1u << kKamper) - 1;

constexpr unsigned maske(Kodemasker k, int c) { return static_cast<unsigned>(k >> (16 * (c & 3))) & kKampmaske; }

// A table per byte of a packed row: entry [b][v] is the sum of the contributions of the matches
// that byte b holds, for the codes byte value v gives them. A row is then read with four look-ups.
using Bytetabell = std::array<std::array<std::uint64_t, 256>, 4>;
using Bidrag = std::array<std::array<std::uint64_t, 4>, kKamper>;  // [match-1][code]

void byggBytetabell(const Bidrag& bidrag, Bytetabell& t);

inline std::uint64_t slaOpp(const Bytetabell& t, Rekke r) {
  return t[0][r & 0xFFu] + t[1][(r >> 8) & 0xFFu] + t[2][(r >> 16) & 0xFFu] + t[3][(r >> 24) & 0xFFu];
}

// Turns a packed row into its code masks. The sign table reads the row's own codes; a table built
// for a system reads the codes of the row's points row, exactly as TilPoengrekke gives them.
class Kodetabell {
 public:
  static const Kodetabell& tegn();
  explicit Kodetabell(const SystemRec& sys);

  [[nodiscard]] Kodemasker operator()(Rekke r) const { return slaOpp(t_, r); }

 private:
  Kodetabell();

  Bytetabell t_{};
};

// The run and distance measures of one 13-bit mask, from tables built once.
struct Sekvenstabell {
  std::array<std::uint8_t, 1u << kKamper> antall{};    // set bits (a table: the build targets no popcnt)
  std::array<std::uint8_t, 1u << kKamper> rad{};       // longest run of set bits
  std::array<std::uint8_t, 1u << kKamper> rad2{};      // second-longest run, equal lengths counted apart
  std::array<std::uint8_t, 1u << kKamper> avstand{};   // greatest gap between consecutive set bits
  std::array<std::uint8_t, 1u << kKamper> avstand2{};  // second-greatest gap
  std::array<std::uint8_t, 1u << kKamper> ensam{};     // runs of length exactly 1

  static const Sekvenstabell& instans();
};

// The two-slot update of a largest and second-largest value: a closed length (or distance) l.
constexpr void toPlasser(int l, int& storst, int& nest) {
  if (l > storst) {
    nest = storst;
    storst = l;
  } else if (l > nest) {
    nest = l;
  }
}

// Twelve bits: bit i set when matches i+1 and i+2 hold the same code (0 counts as a code).
constexpr unsigned likeNaboer(Kodemasker k) {
  Kodemasker s = k & (k >> 1);  // lanes stay apart: bit 12 of a lane meets the empty bit 13
  s |= s >> 32;
  s |= s >> 16;
  return static_cast<unsigned>(s) & 0xFFFu;
}

// A stretch of k changes in a row spans k + 1 matches; no change at all gives 0.
constexpr int strekning(int endringer) { return endringer > 0 ? endringer + 1 : 0; }

inline int olika(Kodemasker k, const Sekvenstabell& t) { return strekning(t.rad[~likeNaboer(k) & 0xFFFu]); }
inline int olika2(Kodemasker k, const Sekvenstabell& t) { return strekning(t.rad2[~likeNaboer(k) & 0xFFFu]); }

// Groups 1-3, 4-6, 7-9 and 10-13; a group is split when no two neighbours in it hold the same code
// and its first match differs from code 0.
constexpr int gruppsplit(Kodemasker k) {
  constexpr unsigned kPar = 0b1110'1101'1011;     // neighbour pairs inside a group
  constexpr unsigned kForste = 0b0010'0100'1001;  // first match of each group
  const unsigned brudd = (likeNaboer(k) & kPar) | (maske(k, 0) & kForste);
  return ((brudd & 0x003u) == 0) + ((brudd & 0x018u) == 0) + ((brudd & 0x0C0u) == 0) + ((brudd & 0xE00u) == 0);
}

// The value of a measure for one row: one value, or the three values of codes 1, 2, 3.
struct Maalverdi {
  std::array<std::uint8_t, 3> v{};
  bool tre = false;  // a three-code measure
};

namespace maal {
// Single-code measures; c is the code 1..3.
int Antall(Rekke r, int c);
int Rad(Rekke r, int c);
int Rad2(Rekke r, int c);
int Avstand(Rekke r, int c);
int Avstand2(Rekke r, int c);
int Ensam(Rekke r, int c);
// Single-value measures.
int Olika(Rekke r);
int Olika2(Rekke r);
int Gruppsplit(Rekke r);
}  // namespace maal

// The value(s) of measure m for row r (a sign row, or already a points row); c only for the
// single-code measures.
Maalverdi maalVerdi(Maal m, Rekke r, int c = 0);

// The limits a measure really uses: Olika and Olika2 read a Min of 1 as 0 and a Max of 0 as 1,
// because a stretch never has length 1.
struct Grenser {
  std::uint8_t min;
  std::uint8_t max;
};
constexpr Grenser justerteGrenser(Maal m, std::uint8_t min, std::uint8_t max) {
  if (m == Maal::Olika || m == Maal::Olika2) {
    if (min == 1) min = 0;
    if (max == 0) max = 1;
  }
  return {min, max};
}

// Whether a value fulfils a condition with limits already adjusted: min <= value <= max, for the
// three-code measures for at least one of the three values.
constexpr bool oppfylt(const Maalverdi& v, Grenser g) {
  const auto inne = [g](std::uint8_t x) { return x >= g.min && x <= g.max; };
  return v.tre ? (inne(v.v[0]) || inne(v.v[1]) || inne(v.v[2])) : inne(v.v[0]);
}

// Whether row r (or its points row, for a points condition of system sys) fulfils condition b
// with the triple's limits.
bool oppfyller(const SystemRec& sys, const Betingelse& b, const Reduksjon& r, Rekke rekke);

}  // namespace engine
