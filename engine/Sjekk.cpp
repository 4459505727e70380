#include "Sjekk.h"

#include <optional>

#include "Maal.h"
#include "Vandring.h"

namespace engine {

namespace {

// One condition over the list: maal(kodemasker) gives the value(s) of a row from its code masks,
// read from the row itself or, in points mode, from its points row.
template <class Maler>
void sjekk(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, std::uint8_t kat, Grenser g,
           Maler maal) {
  std::optional<Kodetabell> poengkoder;
  if (poengmodus) poengkoder.emplace(k.sys);
  const Kodetabell& koder = poengmodus ? *poengkoder : Kodetabell::tegn();
  // The last failing row is kept without a branch and measured once more at the end.
  Rekke sisteFeil = 0;
  bool noenFeil = false;
  vandre(k, liste, start, kat, [&](Rekke r) {
    const bool ok = oppfylt(maal(koder(r)), g);
    sisteFeil = ok ? sisteFeil : r;
    noenFeil |= !ok;
    return ok;
  });
  if (!noenFeil) return;
  const Maalverdi v = maal(koder(sisteFeil));
  k.Feilverdi[1] = v.v[0];
  if (v.tre) {
    k.Feilverdi[2] = v.v[1];
    k.Feilverdi[3] = v.v[2];
  }
}

using Tabell = std::array<std::uint8_t, 1u << kKamper>;

Maalverdi en(unsigned v) { return {{static_cast<std::uint8_t>(v), 0, 0}, false}; }

// A single-code measure of code c, from the mask of that code.
template <class F>
auto enKode(int c, F f) {
  return [c, f](Kodemasker km) { return en(f(maske(km, c))); };
}

// A three-code measure: the values of codes 1, 2, 3.
template <class F>
auto treKoder(F f) {
  return [f](Kodemasker km) {
    return Maalverdi{{static_cast<std::uint8_t>(f(maske(km, 1))), static_cast<std::uint8_t>(f(maske(km, 2))),
                      static_cast<std::uint8_t>(f(maske(km, 3)))},
                     true};
  };
}

auto fra(const Tabell& t) {
  return [&t](unsigned x) { return static_cast<unsigned>(t[x]); };
}

}  // namespace

void SjekkBetingelse(Kontekst& k, Rekkeliste& liste, std::size_t start, const Betingelse& b, const Reduksjon& r) {
  const Grenser g = justerteGrenser(b.maal, r.Min, r.Max);
  const auto med = [&](auto maal) { sjekk(k, liste, start, b.poeng, r.Kat, g, maal); };
  const Sekvenstabell& t = Sekvenstabell::instans();
  const int c = b.kode;
  switch (b.maal) {
    case Maal::Antall: med(enKode(c, fra(t.antall))); break;
    case Maal::AntallAlle: med(treKoder(fra(t.antall))); break;
    case Maal::Rad: med(enKode(c, fra(t.rad))); break;
    case Maal::Rad2: med(enKode(c, fra(t.rad2))); break;
    case Maal::RadAlle: med(treKoder(fra(t.rad))); break;
    case Maal::RadAlle2: med(treKoder(fra(t.rad2))); break;
    case Maal::Olika: med([&t](Kodemasker km) { return en(static_cast<unsigned>(olika(km, t))); }); break;
    case Maal::Olika2: med([&t](Kodemasker km) { return en(static_cast<unsigned>(olika2(km, t))); }); break;
    case Maal::Avstand: med(enKode(c, fra(t.avstand))); break;
    case Maal::Avstand2: med(enKode(c, fra(t.avstand2))); break;
    case Maal::AvstandAlle: med(treKoder(fra(t.avstand))); break;
    case Maal::AvstandAlle2: med(treKoder(fra(t.avstand2))); break;
    case Maal::Ensam: med(enKode(c, fra(t.ensam))); break;
    case Maal::EnsamAlle: med(treKoder(fra(t.ensam))); break;
    case Maal::Gruppsplit: med([](Kodemasker km) { return en(static_cast<unsigned>(gruppsplit(km))); }); break;
  }
}

}  // namespace engine
