#pragma once
// Plain, match-by-match forms of the condition measures, written to be obviously right rather than
// fast: the fast forms of the engine are checked against them on many random rows.
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/Betingelser.h"
#include "engine/Maal.h"
#include "engine/Rekke.h"

namespace referanse {

using engine::Rekke;
using Koder = std::array<int, 13>;  // index 0 = match 1

// A row from text: '1', 'X', '2' for signs 1..3, '0' for code 0.
inline Rekke rekke(std::string_view t) {
  Rekke r = 0;
  for (int m = 1; m <= 13; ++m) {
    const char c = t[m - 1];
    r = engine::medTegn(r, m, c == 'X' ? 2 : c == '2' ? 3 : c == '1' ? 1 : 0);
  }
  return r;
}

// A points row from text: the digits are the codes 0..3.
inline Rekke poengrekke(std::string_view t) {
  Rekke r = 0;
  for (int m = 1; m <= 13; ++m) r = engine::medTegn(r, m, t[m - 1] - '0');
  return r;
}

inline Koder pakkUt(Rekke r) {
  Koder k{};
  for (int m = 1; m <= 13; ++m) k[m - 1] = engine::tegn(r, m);
  return k;
}

// Largest and second-largest of a list, equal values counted apart; 0 where there are too few.
inline std::pair<int, int> toStorste(std::vector<int> v) {
  std::sort(v.rbegin(), v.rend());
  return {v.size() > 0 ? v[0] : 0, v.size() > 1 ? v[1] : 0};
}

// Lengths of the runs of code c.
inline std::vector<int> rader(const Koder& k, int c) {
  std::vector<int> v;
  int m = 0;
  while (m < 13) {
    if (k[m] != c) {
      ++m;
      continue;
    }
    int slutt = m;
    while (slutt < 13 && k[slutt] == c) ++slutt;
    v.push_back(slutt - m);
    m = slutt;
  }
  return v;
}

// Distances between consecutive occurrences of code c.
inline std::vector<int> avstander(const Koder& k, int c) {
  std::vector<int> plasser, v;
  for (int m = 0; m < 13; ++m)
    if (k[m] == c) plasser.push_back(m);
  for (std::size_t i = 1; i < plasser.size(); ++i) v.push_back(plasser[i] - plasser[i - 1]);
  return v;
}

// Lengths in matches of the stretches in which every match differs from the one before it.
inline std::vector<int> strekninger(const Koder& k) {
  std::vector<int> v;
  int start = 0;
  for (int m = 1; m <= 13; ++m) {
    if (m < 13 && k[m] != k[m - 1]) continue;
    if (m - 1 > start) v.push_back(m - start);  // matches start..m-1 with m-1-start changes
    start = m;
  }
  return v;
}

inline int antall(const Koder& k, int c) { return static_cast<int>(std::count(k.begin(), k.end(), c)); }
inline int rad(const Koder& k, int c) { return toStorste(rader(k, c)).first; }
inline int rad2(const Koder& k, int c) { return toStorste(rader(k, c)).second; }
inline int avstand(const Koder& k, int c) { return toStorste(avstander(k, c)).first; }
inline int avstand2(const Koder& k, int c) { return toStorste(avstander(k, c)).second; }
inline int ensam(const Koder& k, int c) {
  const auto v = rader(k, c);
  return static_cast<int>(std::count(v.begin(), v.end(), 1));
}
inline int olika(const Koder& k) { return toStorste(strekninger(k)).first; }
inline int olika2(const Koder& k) { return toStorste(strekninger(k)).second; }
inline int gruppsplit(const Koder& k) {
  const int grupper[4][2] = {{0, 3}, {3, 6}, {6, 9}, {9, 13}};
  int delt = 0;
  for (const auto& g : grupper) {
    bool ok = true;
    int forrige = 0;
    for (int m = g[0]; m < g[1]; ++m) {
      if (k[m] == forrige) ok = false;
      forrige = k[m];
    }
    delt += ok;
  }
  return delt;
}

// The value(s) of measure m as a list: one value, or three for codes 1, 2, 3.
inline std::vector<int> verdier(engine::Maal m, const Koder& k, int c) {
  using enum engine::Maal;
  const auto tre = [&k](int (*f)(const Koder&, int)) { return std::vector<int>{f(k, 1), f(k, 2), f(k, 3)}; };
  switch (m) {
    case Antall: return {antall(k, c)};
    case AntallAlle: return tre(antall);
    case Rad: return {rad(k, c)};
    case Rad2: return {rad2(k, c)};
    case RadAlle: return tre(rad);
    case RadAlle2: return tre(rad2);
    case Olika: return {olika(k)};
    case Olika2: return {olika2(k)};
    case Avstand: return {avstand(k, c)};
    case Avstand2: return {avstand2(k, c)};
    case AvstandAlle: return tre(avstand);
    case AvstandAlle2: return tre(avstand2);
    case Ensam: return {ensam(k, c)};
    case EnsamAlle: return tre(ensam);
    case Gruppsplit: return {gruppsplit(k)};
  }
  return {};
}

// Whether values fulfil limits as the conditions read them (Olika's own reading of 1 and 0).
inline bool oppfylt(engine::Maal m, const std::vector<int>& v, int min, int max) {
  if (m == engine::Maal::Olika || m == engine::Maal::Olika2) {
    if (min == 1) min = 0;
    if (max == 0) max = 1;
  }
  return std::any_of(v.begin(), v.end(), [&](int x) { return x >= min && x <= max; });
}

// A random row with the codes from..to in each match.
inline Rekke tilfeldig(std::mt19937& g, int fra = 1, int til = 3) {
  std::uniform_int_distribution<int> d(fra, til);
  Rekke r = 0;
  for (int m = 1; m <= 13; ++m) r = engine::medTegn(r, m, d(g));
  return r;
}

// A random row drawn so that long runs and repeats are common (uniform rows rarely show them).
inline Rekke tilfeldigKlumpet(std::mt19937& g, int fra = 1, int til = 3) {
  std::uniform_int_distribution<int> d(fra, til);
  std::bernoulli_distribution gjenta(0.6);
  Rekke r = 0;
  int kode = d(g);
  for (int m = 1; m <= 13; ++m) {
    if (!gjenta(g)) kode = d(g);
    r = engine::medTegn(r, m, kode);
  }
  return r;
}

}  // namespace referanse
