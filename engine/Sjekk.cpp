#include "Sjekk.h"

#include <optional>

#include "Maal.h"
#include "Vandring.h"

namespace engine {

namespace {

// One condition over the list: maal(kodemasker) gives the value(s) of a row from its code masks,
// read from the row itself or, in points mode, from its points row.
template <class Maler>
void sjekk(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grenser g, Maler maal) {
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

const Sekvenstabell& sekvenser() { return Sekvenstabell::instans(); }

}  // namespace

void SjekkAntall(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                 Grense min, int c) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, enKode(c, fra(sekvenser().antall)));
}

void SjekkAntallAlle(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                     Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, treKoder(fra(sekvenser().antall)));
}

void SjekkRad(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max, Grense min,
              int c) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, enKode(c, fra(sekvenser().rad)));
}

void SjekkRad2(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max, Grense min,
               int c) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, enKode(c, fra(sekvenser().rad2)));
}

void SjekkRadAlle(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                  Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, treKoder(fra(sekvenser().rad)));
}

void SjekkRadAlle2(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                   Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, treKoder(fra(sekvenser().rad2)));
}

void SjekkOlika(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                Grense min) {
  const Sekvenstabell& t = sekvenser();
  sjekk(k, liste, start, poengmodus, kat, justerteGrenser(Maal::Olika, min, max),
        [&t](Kodemasker km) { return en(static_cast<unsigned>(olika(km, t))); });
}

void SjekkOlika2(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                 Grense min) {
  const Sekvenstabell& t = sekvenser();
  sjekk(k, liste, start, poengmodus, kat, justerteGrenser(Maal::Olika2, min, max),
        [&t](Kodemasker km) { return en(static_cast<unsigned>(olika2(km, t))); });
}

void SjekkAvstand(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                  Grense min, int c) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, enKode(c, fra(sekvenser().avstand)));
}

void SjekkAvstand2(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                   Grense min, int c) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, enKode(c, fra(sekvenser().avstand2)));
}

void SjekkAvstandAlle(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                      Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, treKoder(fra(sekvenser().avstand)));
}

void SjekkAvstandAlle2(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                       Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, treKoder(fra(sekvenser().avstand2)));
}

void SjekkEnsam(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                Grense min, int c) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, enKode(c, fra(sekvenser().ensam)));
}

void SjekkEnsamAlle(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                    Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max}, treKoder(fra(sekvenser().ensam)));
}

void SjekkGruppsplit(Kontekst& k, Rekkeliste& liste, std::size_t start, bool poengmodus, Grense kat, Grense max,
                     Grense min) {
  sjekk(k, liste, start, poengmodus, kat, {min, max},
        [](Kodemasker km) { return en(static_cast<unsigned>(gruppsplit(km))); });
}

void SjekkBetingelse(Kontekst& k, Rekkeliste& liste, std::size_t start, const Betingelse& b, const Reduksjon& r) {
  const bool p = b.poeng;
  const int c = b.kode;
  switch (b.maal) {
    case Maal::Antall: SjekkAntall(k, liste, start, p, r.Kat, r.Max, r.Min, c); break;
    case Maal::AntallAlle: SjekkAntallAlle(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::Rad: SjekkRad(k, liste, start, p, r.Kat, r.Max, r.Min, c); break;
    case Maal::Rad2: SjekkRad2(k, liste, start, p, r.Kat, r.Max, r.Min, c); break;
    case Maal::RadAlle: SjekkRadAlle(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::RadAlle2: SjekkRadAlle2(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::Olika: SjekkOlika(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::Olika2: SjekkOlika2(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::Avstand: SjekkAvstand(k, liste, start, p, r.Kat, r.Max, r.Min, c); break;
    case Maal::Avstand2: SjekkAvstand2(k, liste, start, p, r.Kat, r.Max, r.Min, c); break;
    case Maal::AvstandAlle: SjekkAvstandAlle(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::AvstandAlle2: SjekkAvstandAlle2(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::Ensam: SjekkEnsam(k, liste, start, p, r.Kat, r.Max, r.Min, c); break;
    case Maal::EnsamAlle: SjekkEnsamAlle(k, liste, start, p, r.Kat, r.Max, r.Min); break;
    case Maal::Gruppsplit: SjekkGruppsplit(k, liste, start, p, r.Kat, r.Max, r.Min); break;
  }
}

}  // namespace engine
