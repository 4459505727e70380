#include "Betingelser.h"

namespace engine {

namespace {
using enum Maal;
constexpr Gruppe T1 = Gruppe::TegnRed1, T2 = Gruppe::TegnRed2, P1 = Gruppe::PoengRed1, P2 = Gruppe::PoengRed2;
}  // namespace

const std::array<Betingelse, kAntallBetingelser> kBetingelser = {{
    {T1, 1, "Antal 1", 81, Antall, 1, false, 13},
    {T1, 2, "Antal X", 84, Antall, 2, false, 13},
    {T1, 3, "Antal 2", 87, Antall, 3, false, 13},
    {T1, 4, "Antal 1/X/2", 90, AntallAlle, 0, false, 13},
    {T1, 5, "Ant. 1 rad", 93, Rad, 1, false, 13},
    {T1, 6, "Ant. X rad", 96, Rad, 2, false, 13},
    {T1, 7, "Ant. 2 rad", 99, Rad, 3, false, 13},
    {T1, 8, "Ant. 1/X/2 rad", 102, RadAlle, 0, false, 13},
    {T1, 9, "Antal olika", 105, Olika, 0, false, 13},
    {T1, 10, "Avstånd 1", 165, Avstand, 1, false, 12},
    {T1, 11, "Avstånd X", 168, Avstand, 2, false, 12},
    {T1, 12, "Avstånd 2", 171, Avstand, 3, false, 12},
    {T1, 13, "Avst. 1/X/2", 174, AvstandAlle, 0, false, 12},
    {T1, 14, "Ensam 1", 180, Ensam, 1, false, 7},
    {T1, 15, "Ensam X", 183, Ensam, 2, false, 7},
    {T1, 16, "Ensam 2", 186, Ensam, 3, false, 7},
    {T1, 17, "Ensam 1/X/2", 189, EnsamAlle, 0, false, 7},
    {T1, 18, "Gruppsplit", 177, Gruppsplit, 0, false, 4},

    {T2, 1, "Antal 1 rad", 135, Rad2, 1, false, 13},
    {T2, 2, "Antal X rad", 138, Rad2, 2, false, 13},
    {T2, 3, "Antal 2 rad", 141, Rad2, 3, false, 13},
    {T2, 4, "Ant. 1/X/2 rad", 144, RadAlle2, 0, false, 13},
    {T2, 5, "Antal olika", 147, Olika2, 0, false, 13},
    {T2, 6, "Avstånd 1", 219, Avstand2, 1, false, 12},
    {T2, 7, "Avstånd X", 222, Avstand2, 2, false, 12},
    {T2, 8, "Avstånd 2", 225, Avstand2, 3, false, 12},
    {T2, 9, "Avst. 1/X/2", 228, AvstandAlle2, 0, false, 12},

    {P1, 1, "Antal 1p", 108, Antall, 1, true, 13},
    {P1, 2, "Antal 2p", 111, Antall, 2, true, 13},
    {P1, 3, "Antal 3p", 114, Antall, 3, true, 13},
    {P1, 4, "Antal 1/2/3p", 117, AntallAlle, 0, true, 13},
    {P1, 5, "Antal 1p rad", 120, Rad, 1, true, 13},
    {P1, 6, "Antal 2p rad", 123, Rad, 2, true, 13},
    {P1, 7, "Antal 3p rad", 126, Rad, 3, true, 13},
    {P1, 8, "Ant. 1/2/3p rad", 129, RadAlle, 0, true, 13},
    {P1, 9, "Ant. olika p", 132, Olika, 0, true, 13},
    {P1, 10, "Avstånd 1p", 192, Avstand, 1, true, 12},
    {P1, 11, "Avstånd 2p", 195, Avstand, 2, true, 12},
    {P1, 12, "Avstånd 3p", 198, Avstand, 3, true, 12},
    {P1, 13, "Avst. 1/2/3p", 201, AvstandAlle, 0, true, 12},
    {P1, 14, "Ensam 1p", 204, Ensam, 1, true, 7},
    {P1, 15, "Ensam 2p", 207, Ensam, 2, true, 7},
    {P1, 16, "Ensam 3p", 210, Ensam, 3, true, 7},
    {P1, 17, "Ensam 1/2/3p", 213, EnsamAlle, 0, true, 7},
    {P1, 18, "Gruppsplit p", 216, Gruppsplit, 0, true, 4},

    {P2, 1, "Antal 1p rad", 150, Rad2, 1, true, 13},
    {P2, 2, "Antal 2p rad", 153, Rad2, 2, true, 13},
    {P2, 3, "Antal 3p rad", 156, Rad2, 3, true, 13},
    {P2, 4, "Ant. 1/2/3p rad", 159, RadAlle2, 0, true, 13},
    {P2, 5, "Antal olika p", 162, Olika2, 0, true, 13},
    {P2, 6, "Avstånd 1p", 231, Avstand2, 1, true, 12},
    {P2, 7, "Avstånd 2p", 234, Avstand2, 2, true, 12},
    {P2, 8, "Avstånd 3p", 237, Avstand2, 3, true, 12},
    {P2, 9, "Avst. 1/2/3p", 240, AvstandAlle2, 0, true, 12},
}};

namespace {
constexpr int kStartT1 = 0, kStartT2 = 18, kStartP1 = 27, kStartP2 = 45;
}  // namespace

GruppeUtsnitt gruppe(Gruppe g) {
  switch (g) {
    case Gruppe::TegnRed1: return {&kBetingelser[kStartT1], 18};
    case Gruppe::TegnRed2: return {&kBetingelser[kStartT2], 9};
    case Gruppe::PoengRed1: return {&kBetingelser[kStartP1], 18};
    case Gruppe::PoengRed2: return {&kBetingelser[kStartP2], 9};
  }
  return {&kBetingelser[0], 0};
}

// Cheap, shrinking conditions first; the result does not depend on the order.
const std::array<int, kAntallBetingelser> kEvalueringsrekkefolge = {
    // sign counts, runs and alternation of group 1
    kStartT1 + 0,
    kStartT1 + 1,
    kStartT1 + 2,
    kStartT1 + 3,
    kStartT1 + 4,
    kStartT1 + 5,
    kStartT1 + 6,
    kStartT1 + 7,
    kStartT1 + 8,
    // group 2 rows 4, 5, 1, 2, 3
    kStartT2 + 3,
    kStartT2 + 4,
    kStartT2 + 0,
    kStartT2 + 1,
    kStartT2 + 2,
    // the same for points
    kStartP1 + 0,
    kStartP1 + 1,
    kStartP1 + 2,
    kStartP1 + 3,
    kStartP1 + 4,
    kStartP1 + 5,
    kStartP1 + 6,
    kStartP1 + 7,
    kStartP1 + 8,
    kStartP2 + 3,
    kStartP2 + 4,
    kStartP2 + 0,
    kStartP2 + 1,
    kStartP2 + 2,
    // distances, isolated signs and group split of group 1
    kStartT1 + 9,
    kStartT1 + 10,
    kStartT1 + 11,
    kStartT1 + 12,
    kStartT1 + 13,
    kStartT1 + 14,
    kStartT1 + 15,
    kStartT1 + 16,
    kStartT1 + 17,
    // points group split, then points distances and isolated points
    kStartP1 + 17,
    kStartP1 + 9,
    kStartP1 + 10,
    kStartP1 + 11,
    kStartP1 + 12,
    kStartP1 + 13,
    kStartP1 + 14,
    kStartP1 + 15,
    kStartP1 + 16,
    // second-greatest distances
    kStartT2 + 5,
    kStartT2 + 6,
    kStartT2 + 7,
    kStartT2 + 8,
    kStartP2 + 5,
    kStartP2 + 6,
    kStartP2 + 7,
    kStartP2 + 8,
};

}  // namespace engine
