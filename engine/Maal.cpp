#include "Maal.h"

#include <bit>

#include "Modell.h"

namespace engine {

void byggBytetabell(const Bidrag& bidrag, Bytetabell& t) {
  for (int b = 0; b < 4; ++b) {
    for (unsigned v = 0; v < 256; ++v) {
      std::uint64_t sum = 0;
      // The spare bits of the last byte hold no match.
      for (int j = 0; j < 4 && 4 * b + j < kKamper; ++j) sum += bidrag[4 * b + j][(v >> (2 * j)) & 3u];
      t[b][v] = sum;
    }
  }
}

namespace {

// Match m reading code kode(m, s) for sign s sets bit m-1 of that code's lane.
template <class Kode>
Bidrag kodebidrag(Kode kode) {
  Bidrag b{};
  for (int m = 1; m <= kKamper; ++m)
    for (int s = 0; s < 4; ++s) b[m - 1][s] = Kodemasker{1} << (16 * kode(m, s) + m - 1);
  return b;
}

}  // namespace

Kodetabell::Kodetabell() {
  byggBytetabell(kodebidrag([](int, int s) { return s; }), t_);
}

Kodetabell::Kodetabell(const SystemRec& sys) {
  byggBytetabell(kodebidrag([&sys](int m, int s) { return s == 0 ? 0 : poeng(sys, m, s); }), t_);
}

const Kodetabell& Kodetabell::tegn() {
  static const Kodetabell t;
  return t;
}

namespace {

Sekvenstabell byggSekvenser() {
  Sekvenstabell t;
  for (unsigned x = 0; x < (1u << kKamper); ++x) {
    int rad = 0, rad2 = 0, avst = 0, avst2 = 0, ensam = 0;
    int lengde = 0, forrige = -1;
    for (int i = 0; i <= kKamper; ++i) {  // i = 13 closes a run still open
      const bool satt = i < kKamper && ((x >> i) & 1u) != 0;
      if (satt) {
        ++lengde;
        if (forrige >= 0) toPlasser(i - forrige, avst, avst2);
        forrige = i;
      } else if (lengde > 0) {
        toPlasser(lengde, rad, rad2);
        if (lengde == 1) ++ensam;
        lengde = 0;
      }
    }
    t.antall[x] = static_cast<std::uint8_t>(std::popcount(x));
    t.rad[x] = static_cast<std::uint8_t>(rad);
    t.rad2[x] = static_cast<std::uint8_t>(rad2);
    t.avstand[x] = static_cast<std::uint8_t>(avst);
    t.avstand2[x] = static_cast<std::uint8_t>(avst2);
    t.ensam[x] = static_cast<std::uint8_t>(ensam);
  }
  return t;
}

unsigned kodemaske(Rekke r, int c) { return maske(Kodetabell::tegn()(r), c); }

}  // namespace

const Sekvenstabell& Sekvenstabell::instans() {
  static const Sekvenstabell t = byggSekvenser();
  return t;
}

namespace maal {
int Antall(Rekke r, int c) { return Sekvenstabell::instans().antall[kodemaske(r, c)]; }
int Rad(Rekke r, int c) { return Sekvenstabell::instans().rad[kodemaske(r, c)]; }
int Rad2(Rekke r, int c) { return Sekvenstabell::instans().rad2[kodemaske(r, c)]; }
int Avstand(Rekke r, int c) { return Sekvenstabell::instans().avstand[kodemaske(r, c)]; }
int Avstand2(Rekke r, int c) { return Sekvenstabell::instans().avstand2[kodemaske(r, c)]; }
int Ensam(Rekke r, int c) { return Sekvenstabell::instans().ensam[kodemaske(r, c)]; }
int Olika(Rekke r) { return olika(Kodetabell::tegn()(r), Sekvenstabell::instans()); }
int Olika2(Rekke r) { return olika2(Kodetabell::tegn()(r), Sekvenstabell::instans()); }
int Gruppsplit(Rekke r) { return gruppsplit(Kodetabell::tegn()(r)); }
}  // namespace maal

Maalverdi maalVerdi(Maal m, Rekke r, int c) {
  using enum Maal;
  const auto en = [](int v) { return Maalverdi{{static_cast<std::uint8_t>(v), 0, 0}, false}; };
  const auto tre = [r](int (*f)(Rekke, int)) {
    return Maalverdi{{static_cast<std::uint8_t>(f(r, 1)), static_cast<std::uint8_t>(f(r, 2)),
                      static_cast<std::uint8_t>(f(r, 3))},
                     true};
  };
  switch (m) {
    case Antall: return en(maal::Antall(r, c));
    case AntallAlle: return tre(maal::Antall);
    case Rad: return en(maal::Rad(r, c));
    case Rad2: return en(maal::Rad2(r, c));
    case RadAlle: return tre(maal::Rad);
    case RadAlle2: return tre(maal::Rad2);
    case Olika: return en(maal::Olika(r));
    case Olika2: return en(maal::Olika2(r));
    case Avstand: return en(maal::Avstand(r, c));
    case Avstand2: return en(maal::Avstand2(r, c));
    case AvstandAlle: return tre(maal::Avstand);
    case AvstandAlle2: return tre(maal::Avstand2);
    case Ensam: return en(maal::Ensam(r, c));
    case EnsamAlle: return tre(maal::Ensam);
    case Gruppsplit: return en(maal::Gruppsplit(r));
  }
  return {};
}

bool oppfyller(const SystemRec& sys, const Betingelse& b, const Reduksjon& r, Rekke rekke) {
  const Rekke maalt = b.poeng ? TilPoengrekke(sys, rekke) : rekke;
  return oppfylt(maalVerdi(b.maal, maalt, b.kode), justerteGrenser(b.maal, r.Min, r.Max));
}

}  // namespace engine
