#include "tests/stotte/Referanse.h"

#include <algorithm>
#include <cstring>

#include "engine/Betingelser.h"

namespace referanse {
namespace {

using engine::Maal;

// Largest and second largest of lengths closed one after another.
struct ToPlasser {
  int forste = 0, andre = 0;
  void lukk(int l) {
    if (l > forste) {
      andre = forste;
      forste = l;
    } else if (l > andre) {
      andre = l;
    }
  }
};

ToPlasser lopene(const Koder& r, int c) {
  ToPlasser t;
  int l = 0;
  for (int i = 1; i <= 13; ++i) {
    if (r[i] == c) {
      ++l;
    } else if (l > 0) {
      t.lukk(l);
      l = 0;
    }
  }
  if (l > 0) t.lukk(l);
  return t;
}

ToPlasser avstander(const Koder& r, int c) {
  ToPlasser t;
  int forrige = 0;
  for (int i = 1; i <= 13; ++i) {
    if (r[i] != c) continue;
    if (forrige != 0) t.lukk(i - forrige);
    forrige = i;
  }
  return t;
}

ToPlasser olika(const Koder& r) {
  ToPlasser t;
  int endringer = 0;
  for (int i = 2; i <= 13; ++i) {
    if (r[i] != r[i - 1]) {
      ++endringer;
    } else if (endringer > 0) {
      t.lukk(endringer + 1);
      endringer = 0;
    }
  }
  if (endringer > 0) t.lukk(endringer + 1);
  return t;
}

int enkel(const Koder& r, Maal m, int c) {
  switch (m) {
    case Maal::Antall: return static_cast<int>(std::count(r.begin() + 1, r.end(), c));
    case Maal::Rad: return lopene(r, c).forste;
    case Maal::Rad2: return lopene(r, c).andre;
    case Maal::Avstand: return avstander(r, c).forste;
    case Maal::Avstand2: return avstander(r, c).andre;
    case Maal::Ensam: {
      int n = 0;
      for (int i = 1; i <= 13; ++i)
        if (r[i] == c && (i == 1 || r[i - 1] != c) && (i == 13 || r[i + 1] != c)) ++n;
      return n;
    }
    default: return 0;
  }
}

Maal enkeltTegn(Maal m) {
  switch (m) {
    case Maal::AntallAlle: return Maal::Antall;
    case Maal::RadAlle: return Maal::Rad;
    case Maal::RadAlle2: return Maal::Rad2;
    case Maal::AvstandAlle: return Maal::Avstand;
    case Maal::AvstandAlle2: return Maal::Avstand2;
    case Maal::EnsamAlle: return Maal::Ensam;
    default: return m;
  }
}

bool oppfylt(const Koder& r, const engine::Betingelse& b, const engine::Reduksjon& red) {
  int min = red.Min, max = red.Max;
  if (b.maal == Maal::Olika || b.maal == Maal::Olika2) {
    if (min == 1) min = 0;
    if (max == 0) max = 1;
  }
  const Verdi v = maal(r, static_cast<int>(b.maal), b.kode);
  if (!v.tre) return min <= v.v[0] && v.v[0] <= max;
  for (int x : v.v)
    if (min <= x && x <= max) return true;
  return false;
}

int poengAv(const engine::SystemRec& s, int m, int tegn) {
  if (tegn == 0) return 0;
  return std::min<int>(3, s.Poeng[m - 1][tegn - 1]);
}

Koder poengrad(const engine::SystemRec& s, const Koder& r) {
  Koder p{};
  for (int m = 1; m <= 13; ++m) p[m] = poengAv(s, m, r[m]);
  return p;
}

bool utgangOppfylt(const engine::SystemRec& s, const engine::UtgangRec& u, const Koder& r) {
  bool ratt[15] = {};
  int retter = 0;
  for (int i = 1; i <= 13; ++i) {
    ratt[i] = u.Tegn[i - 1][r[i] - 1] == 1;
    retter += ratt[i];
  }
  bool feilet = retter < u.MinRatt || retter > u.MaxRatt;
  if (u.TilleggAktiv == 0) return !feilet;

  int perTegn[4] = {};
  int lengstePerTegn[4] = {0, 1, 1, 1};
  ToPlasser alleTegn, rattRad;
  int rattLop = 0, tegnLop = 0, lopTegn = 0;
  for (int i = 1; i <= 14; ++i) {
    const bool er = i <= 13 && ratt[i];
    if (er) ++perTegn[r[i]];
    if (er) {
      ++rattLop;
    } else if (rattLop > 0) {
      rattRad.lukk(rattLop);
      rattLop = 0;
    }
    if (er && tegnLop > 0 && r[i] == lopTegn) {
      ++tegnLop;
    } else {
      if (tegnLop > 0) {
        lengstePerTegn[lopTegn] = std::max(lengstePerTegn[lopTegn], tegnLop);
        alleTegn.lukk(tegnLop);
      }
      tegnLop = er ? 1 : 0;
      lopTegn = er ? r[i] : 0;
    }
  }
  const int verdier[12] = {perTegn[1],
                           perTegn[2],
                           perTegn[3],
                           0,
                           lengstePerTegn[1],
                           lengstePerTegn[2],
                           lengstePerTegn[3],
                           std::max(1, alleTegn.forste),
                           std::max(1, alleTegn.andre),
                           std::max(1, rattRad.forste),
                           std::max(1, rattRad.andre),
                           0};
  for (int t = 0; t < 11; ++t) {
    if (t == 3) continue;
    if (verdier[t] < u.Tillegg[t].Min || verdier[t] > u.Tillegg[t].Max) feilet = true;
  }
  if (feilet) return false;
  int sum = 0;
  for (int i = 1; i <= 13; ++i)
    if (ratt[i]) sum += poengAv(s, i, r[i]);
  return sum >= u.Tillegg[11].Min && sum <= u.Tillegg[11].Max;
}

bool dekket(const std::uint8_t (&t)[13][3], int m, int s) { return t[m - 1][s - 1] == 1; }

// Rows of a frame in generation order, within the points-sum limit.
void generer(const engine::SystemRec& s, const std::uint8_t (&t)[13][3], Koder& r, int m, int sum,
             std::vector<Koder>& ut) {
  const int odde[3] = {1, 2, 3}, jamn[3] = {3, 2, 1};
  for (int j = 0; j < 3; ++j) {
    const int tegn = (m % 2 == 1) ? odde[j] : jamn[j];
    if (!dekket(t, m, tegn)) continue;
    r[m] = tegn;
    const int ny = sum + poengAv(s, m, tegn);
    if (m == 13) {
      if (ny >= s.PoengMin && ny <= s.PoengMax) ut.push_back(r);
    } else {
      generer(s, t, r, m + 1, ny, ut);
    }
  }
}

}  // namespace

Verdi maal(const Koder& r, int maalNr, int kode) {
  const auto m = static_cast<Maal>(maalNr);
  Verdi v;
  switch (m) {
    case Maal::Olika: v.v[0] = olika(r).forste; return v;
    case Maal::Olika2: v.v[0] = olika(r).andre; return v;
    case Maal::Gruppsplit: {
      const int start[4] = {1, 4, 7, 10}, slutt[4] = {3, 6, 9, 13};
      for (int g = 0; g < 4; ++g) {
        bool delt = true;
        for (int i = start[g]; i <= slutt[g]; ++i) {
          const int forrige = i == start[g] ? 0 : r[i - 1];
          if (r[i] == forrige) delt = false;
        }
        v.v[0] += delt;
      }
      return v;
    }
    case Maal::Antall:
    case Maal::Rad:
    case Maal::Rad2:
    case Maal::Avstand:
    case Maal::Avstand2:
    case Maal::Ensam: v.v[0] = enkel(r, m, kode); return v;
    default:
      v.tre = true;
      for (int c = 1; c <= 3; ++c) v.v[c - 1] = enkel(r, enkeltTegn(m), c);
      return v;
  }
}

Resultat beregn(engine::SystemRec s) {
  // Empty base rows lose their limits; then the category counts and clamps.
  for (auto& u : s.Utgang) {
    bool tom = true;
    for (auto& m : u.Tegn)
      for (auto v : m) tom = tom && v == 0;
    if (tom && (u.MinRatt != 0 || u.MaxRatt < 13 || u.Kat == 1)) {
      u.MinRatt = 0;
      u.MaxRatt = 13;
      u.Kat = 0;
    }
    const std::uint8_t topp[12] = {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 39};
    bool aktiv = false;
    for (int t = 0; t < 12; ++t)
      if (t != 3 && (u.Tillegg[t].Min > 0 || u.Tillegg[t].Max < topp[t])) aktiv = true;
    u.TilleggAktiv = aktiv;
  }
  bool iBruk[10] = {};
  int antall[10] = {};
  for (const auto& r : s.Red)
    if (r.Kat >= 1 && r.Kat <= 9) iBruk[r.Kat] = true, ++antall[r.Kat];
  for (const auto& u : s.Utgang)
    if (u.Kat >= 1 && u.Kat <= 9) iBruk[u.Kat] = true, ++antall[u.Kat];
  if (s.PoengKat >= 1 && s.PoengKat <= 9) iBruk[s.PoengKat] = true;
  for (int k = 1; k <= 9; ++k) {
    auto& kat = s.Kategori[k - 1];
    kat.Antall = static_cast<std::uint8_t>(antall[k]);
    if (kat.Min > kat.Antall) kat.Min = kat.Antall;
    if (kat.Antall != 0 && kat.Max > kat.Antall && kat.Max < 49) kat.Max = kat.Antall;
  }

  // The list order: partitions (position 1 slowest, signs 1, X, 2), generation order within.
  std::vector<int> ordning;
  int h = 0;
  std::int64_t storrelse = 1;
  for (int n = 2; n <= 3; ++n)
    for (int m = 1; m <= 13; ++m) {
      const int antallTegn = dekket(s.Tegn, m, 1) + dekket(s.Tegn, m, 2) + dekket(s.Tegn, m, 3);
      if (antallTegn != n) continue;
      ordning.push_back(m);
      storrelse *= n;
      h += n == 2;
    }
  int k = 0;
  if (storrelse > 30000) {
    std::int64_t q = (storrelse + 5000) / 10000;  // never exactly a half: 2^h 3^f has no factor 5
    int n = 0;
    for (int i = 1; q != 0; ++i, ++n) q = i <= h ? q / 2 : q / 3;
    k = n - 1;
  }
  std::vector<std::vector<int>> valg(1);
  for (int t = 0; t < k; ++t) {
    std::vector<std::vector<int>> neste;
    for (const auto& v : valg)
      for (int tegn = 1; tegn <= 3; ++tegn)
        if (dekket(s.Tegn, ordning[t], tegn)) {
          auto w = v;
          w.push_back(tegn);
          neste.push_back(w);
        }
    valg = neste;
  }

  Resultat res;
  for (const auto& v : valg) {
    std::uint8_t ramme[13][3];
    std::memcpy(ramme, s.Tegn, sizeof ramme);
    for (int t = 0; t < k; ++t)
      for (int tegn = 1; tegn <= 3; ++tegn) ramme[ordning[t] - 1][tegn - 1] = tegn == v[t];
    std::vector<Koder> rader;
    Koder r{};
    generer(s, ramme, r, 1, 0, rader);
    for (const auto& rad : rader) {
      int teller[10] = {};
      bool behold = true;
      for (const auto& b : engine::kBetingelser) {
        const auto& red = engine::red(s, b);
        if (!engine::aktiv(red, b)) continue;
        const bool ok = oppfylt(b.poeng ? poengrad(s, rad) : rad, b, red);
        if (red.Kat == 0 && !ok) behold = false;
        if (red.Kat >= 1 && red.Kat <= 9 && ok) ++teller[red.Kat];
      }
      for (const auto& u : s.Utgang) {
        if (!(u.MinRatt > 0 || u.MaxRatt < 13 || u.TilleggAktiv)) continue;
        const bool ok = utgangOppfylt(s, u, rad);
        if (u.Kat == 0 && !ok) behold = false;
        if (u.Kat >= 1 && u.Kat <= 9 && ok) ++teller[u.Kat];
      }
      for (int kat = 1; kat <= 9; ++kat)
        if (iBruk[kat] && (teller[kat] < s.Kategori[kat - 1].Min || teller[kat] > s.Kategori[kat - 1].Max))
          behold = false;
      if (behold) res.rader.push_back(rad);
    }
  }
  res.totalRekker = static_cast<std::int64_t>(res.rader.size());
  return res;
}

engine::SystemRec tilfeldigSystem(std::mt19937& rng, int maxRader) {
  auto tall = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  engine::SystemRec s{};
  for (auto& b : engine::kBetingelser) engine::red(s, b) = {0, b.topp, 0};
  for (auto& k : s.Kategori) k = {0, 49, 0};
  s.PoengMax = 39;
  s.RedProsent = 100;
  s.SpillAlle = 1;
  s.Omgang = 99999;
  for (auto& u : s.Utgang) {
    u.MaxRatt = 13;
    for (int t = 0; t < 12; ++t) u.Tillegg[t].Max = t == 11 ? 39 : 13;
  }

  std::int64_t rader = 1;
  for (int m = 0; m < 13; ++m) {
    int n = tall(1, 3);
    while (n > 1 && rader * n > maxRader) --n;
    rader *= n;
    const int utelatt = tall(0, 2), ene = tall(0, 2);
    for (int t = 0; t < 3; ++t) s.Tegn[m][t] = n == 3 || (n == 2 && t != utelatt) || (n == 1 && t == ene);
  }
  if (tall(0, 1)) {
    for (auto& m : s.Poeng)
      for (auto& p : m) p = static_cast<std::uint8_t>(tall(0, 3));
    if (tall(0, 2) == 0) s.PoengMin = static_cast<std::uint8_t>(tall(5, 15));
    if (tall(0, 2) == 0) s.PoengMax = static_cast<std::uint8_t>(tall(15, 30));
  }
  const int betingelser = tall(0, 8);
  for (int i = 0; i < betingelser; ++i) {
    const auto& b = engine::kBetingelser[static_cast<std::size_t>(tall(0, 53))];
    auto& r = engine::red(s, b);
    r.Min = static_cast<std::uint8_t>(tall(0, b.topp / 2));
    r.Max = static_cast<std::uint8_t>(tall(r.Min, b.topp));
    r.Kat = static_cast<std::uint8_t>(tall(0, 2) == 0 ? tall(1, 3) : 0);
  }
  const int utganger = tall(0, 3);
  for (int i = 0; i < utganger; ++i) {
    auto& u = s.Utgang[static_cast<std::size_t>(tall(0, 12))];
    if (tall(0, 5) > 0)
      for (auto& m : u.Tegn)
        for (auto& v : m) v = tall(0, 2) == 0;
    u.MinRatt = static_cast<std::uint8_t>(tall(0, 6));
    u.MaxRatt = static_cast<std::uint8_t>(tall(u.MinRatt, 13));
    u.Kat = static_cast<std::uint8_t>(tall(0, 3) == 0 ? tall(1, 3) : 0);
    if (tall(0, 1)) {
      const int t = tall(0, 11);
      if (t != 3) {
        const int topp = t == 11 ? 39 : 13;
        u.Tillegg[t].Min = static_cast<std::uint8_t>(tall(0, topp / 3));
        u.Tillegg[t].Max = static_cast<std::uint8_t>(tall(u.Tillegg[t].Min, topp));
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    s.Kategori[k].Min = static_cast<std::uint8_t>(tall(0, 3));
    s.Kategori[k].Max = static_cast<std::uint8_t>(tall(0, 1) ? 49 : tall(s.Kategori[k].Min, 4));
  }
  return s;
}

}  // namespace referanse
