#include <algorithm>

#include "Maal.h"
#include "Modell.h"
#include "Sjekk.h"
#include "Vandring.h"

namespace engine {

namespace {

// Per byte of a row, what it holds against one base row: lane c (1..3) the right matches with
// sign c, lane 0 the points of the right matches. Lanes 1..3 of different matches never share a
// bit and lane 0 stays below 40, so the contributions simply add up.
class Rattabell {
 public:
  Rattabell(const SystemRec& sys, const UtgangRec& u) {
    Bidrag bidrag{};
    for (int m = 1; m <= kKamper; ++m) {
      for (int s = 1; s <= 3; ++s) {  // no sign (code 0) is never right
        if (dekket(u.Tegn, m, s))
          bidrag[m - 1][s] = (Kodemasker{1} << (16 * s + m - 1)) + static_cast<Kodemasker>(poeng(sys, m, s));
      }
    }
    byggBytetabell(bidrag, t_);
  }

  [[nodiscard]] Kodemasker operator()(Rekke r) const { return slaOpp(t_, r); }

 private:
  Bytetabell t_{};
};

unsigned rettePoeng(Kodemasker k) { return static_cast<unsigned>(k) & 0xFFFFu; }
unsigned retteKamper(Kodemasker k) { return (maske(k, 1) | maske(k, 2) | maske(k, 3)); }

// The addition triple behind failure entry e (1..11): the panel's list skips the reserved addition 4.
constexpr int tilleggFor(int entry) { return entry <= 3 ? entry - 1 : entry; }

}  // namespace

void SjekkUtgang(Kontekst& k, Rekkeliste& liste, std::size_t start, const UtgangRec& utgang, Utgangsfeil& feil) {
  const UtgangRec u = utgang;
  const Rattabell ratt(k.sys, u);
  const Sekvenstabell& t = Sekvenstabell::instans();

  const auto skriv = [&feil](int entry, int verdi, std::uint8_t min, std::uint8_t max) {
    feil[entry] = {1, static_cast<std::uint8_t>(verdi), min, max};
  };

  // Additions count only when the flag is exactly 1; any other byte of a damaged file means none.
  if (u.TilleggAktiv != 1) {
    vandre(k, liste, start, u.Kat, [&](Rekke r) {
      const int rette = t.antall[retteKamper(ratt(r))];
      if (rette >= u.MinRatt && rette <= u.MaxRatt) return true;
      skriv(0, rette, u.MinRatt, u.MaxRatt);
      return false;
    });
    return;
  }

  // An addition whose range holds every value it can take (0..13, the points 0..39) never fails;
  // leaving it out changes nothing and spares the work.
  std::array<bool, kTillegg> provd{};
  for (int e = 1; e < kTillegg; ++e) {
    const Reduksjon& g = u.Tillegg[tilleggFor(e)];
    provd[e] = g.Min > 0 || g.Max < (e == 11 ? 39 : 13);
  }
  const bool tegnrader = provd[7] || provd[8];

  vandre(k, liste, start, u.Kat, [&](Rekke r) {
    const Kodemasker km = ratt(r);
    const unsigned rette = retteKamper(km);
    bool feilet = false;
    const auto prov = [&](int entry, int verdi, std::uint8_t min, std::uint8_t max) {
      if (verdi >= min && verdi <= max) return;
      skriv(entry, verdi, min, max);
      feilet = true;
    };
    const auto tillegg = [&](int entry, int verdi) {
      const Reduksjon& g = u.Tillegg[tilleggFor(entry)];
      prov(entry, verdi, g.Min, g.Max);
    };

    prov(0, t.antall[rette], u.MinRatt, u.MaxRatt);

    int lengst = 0, nest = 0;  // runs of right matches with the same sign, over all signs
    for (int c = 1; c <= 3; ++c) {
      const unsigned x = maske(km, c);
      if (provd[c]) tillegg(c, t.antall[x]);
      // A sign without any right run reads 1, and so do the run values 8..11 still at 0.
      if (provd[3 + c]) tillegg(3 + c, std::max(1, static_cast<int>(t.rad[x])));
      if (tegnrader) {
        toPlasser(t.rad[x], lengst, nest);
        toPlasser(t.rad2[x], lengst, nest);
      }
    }
    if (provd[7]) tillegg(7, std::max(1, lengst));
    if (provd[8]) tillegg(8, std::max(1, nest));
    if (provd[9]) tillegg(9, std::max(1, static_cast<int>(t.rad[rette])));
    if (provd[10]) tillegg(10, std::max(1, static_cast<int>(t.rad2[rette])));

    // The points of the right matches are looked at only when everything else held.
    if (!feilet && provd[11]) tillegg(11, static_cast<int>(rettePoeng(km)));
    return !feilet;
  });
}

}  // namespace engine
