#pragma once
// The table of the 54 reduction conditions: group, row, caption, file offset, measure, range.
#include <array>
#include <cstdint>

#include "SystemRec.h"

namespace engine {

enum class Maal : std::uint8_t {
  Antall,
  AntallAlle,
  Rad,
  Rad2,
  RadAlle,
  RadAlle2,
  Olika,
  Olika2,
  Avstand,
  Avstand2,
  AvstandAlle,
  AvstandAlle2,
  Ensam,
  EnsamAlle,
  Gruppsplit
};

enum class Gruppe : std::uint8_t { TegnRed1, TegnRed2, PoengRed1, PoengRed2 };

struct Betingelse {
  Gruppe gruppe;
  int rad;            // 1-based row of its group's grid
  const char* tekst;  // the grid caption (UTF-8)
  int offset;         // file offset of Min
  Maal maal;
  int kode;           // sign or points code 1..3 for single-sign measures, else 0
  bool poeng;         // measured on the points row
  std::uint8_t topp;  // top of the full range 0..topp

  // Index into SystemRec::Red.
  [[nodiscard]] constexpr int indeks() const { return (offset - 81) / 3; }
};

// The four groups one after the other, each in its grid's row order.
extern const std::array<Betingelse, kAntallBetingelser> kBetingelser;

// The rows of one group, in grid order (18 or 9 entries).
struct GruppeUtsnitt {
  const Betingelse* forste;
  int antall;
  [[nodiscard]] const Betingelse* begin() const { return forste; }
  [[nodiscard]] const Betingelse* end() const { return forste + antall; }
  [[nodiscard]] const Betingelse& operator[](int i) const { return forste[i]; }
};
GruppeUtsnitt gruppe(Gruppe g);

// The order in which a partition evaluates the conditions: positions in kBetingelser.
extern const std::array<int, kAntallBetingelser> kEvalueringsrekkefolge;

inline Reduksjon& red(SystemRec& s, const Betingelse& b) { return s.Red[b.indeks()]; }
inline const Reduksjon& red(const SystemRec& s, const Betingelse& b) { return s.Red[b.indeks()]; }

inline bool aktiv(const Reduksjon& r, const Betingelse& b) { return r.Min > 0 || r.Max < b.topp; }

}  // namespace engine
