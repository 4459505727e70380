// Searches covering codes by the matrix method, ternary for full guards and binary for half
// guards, and writes them as the engine's table (engine/garanti/Matrisekodetabell.cpp):
//
//   build/bin/matrisekoder engine/garanti/Matrisekodetabell.cpp
//
// A code is C = { x in Fq^n : Hx in T } for a k x n matrix H of rank k and a set T of syndromes
// such that every s in Fq^k is t + (a combination of at most R columns of H with nonzero
// coefficients) for some t in T: then every x lies within R of a word of C, and C has
// |T| * q^(n-k) words. For each length n and radius R the search tries every k up to 8 (ternary)
// or n (binary, where k = n searches the code itself) and, per k, a few hundred H for small spaces
// down to ten for the largest: fresh random ones (every other one two random blocks on the
// diagonal) and, in turn, the best so far with one column changed. For each H a tabu search with
// weights on the uncovered syndromes looks for a small T, for every third ternary H only among
// sets closed under negation. Every draw comes from fixed seeds, so the same program writes the
// same table; the engine only reads its result. With --sok, a table, q, a length and a radius it
// runs that search for one code alone (only at k rows of H when k follows); with --flett, a table,
// a length, a radius and k (n - 2 when left out) a systematic search for one ternary code; with
// --lineaer a walk over H for a linear code; with --vandre a walk over H for a code of a given
// number of syndromes at k rows (from given columns of H, or random ones), each H tried by a
// search that keeps the size of T fixed (the long tries at the end of a walk as many times longer
// than a short one as --lengde says, twenty when left out). Each puts the result into the table when it has fewer
// words (or the table has no such code):
//
//   build/bin/matrisekoder --sok engine/garanti/Matrisekodetabell.cpp 2 13 1 7
//   build/bin/matrisekoder --flett engine/garanti/Matrisekodetabell.cpp 9 3
//   build/bin/matrisekoder --lineaer engine/garanti/Matrisekodetabell.cpp 3 11 3
//   build/bin/matrisekoder --vandre engine/garanti/Matrisekodetabell.cpp 3 13 3 8 8 300
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Indekssett.h"
#include "engine/garanti/Trekk.h"

namespace {

using engine::Trekk;
using matrisekoder::Indekssett;

constexpr int kMaksLengde = 13;
constexpr int kMaksRadius = 3;
// Work of the searches, counted in syndromes looked at (about 10^9 a second).
constexpr std::int64_t kArbeidPerH = 400'000'000;
constexpr std::int64_t kArbeidPerK = 8'000'000'000;
constexpr std::int64_t kMaksForsok = 400;
// Tabu lengths, one per matrix in turn: which suits depends on the space.
constexpr std::array<std::int64_t, 4> kTabu = {10, 3, 20, 6};

int potens(int q, int e) {
  int p = 1;
  for (int i = 0; i < e; ++i) p *= q;
  return p;
}

// Syndromes are numbers whose base-q digits are their entries, row 0 the lowest digit; q is 3
// (full guards) or 2 (half guards).
int pluss(int q, int a, int b, int k, int fa = 1) {
  int s = 0;
  for (int i = 0, v = 1; i < k; ++i, v *= q, a /= q, b /= q) s += (a % q + fa * (b % q)) % q * v;
  return s;
}

// The rank of the columns over Fq (k rows).
int rang(int q, std::vector<int> kolonner, int k) {
  int r = 0;
  for (int rad = 0; rad < k; ++rad) {
    const int v = potens(q, rad);
    auto siffer = [&](int x) { return x / v % q; };
    const auto p = std::find_if(kolonner.begin() + r, kolonner.end(), [&](int x) { return siffer(x) != 0; });
    if (p == kolonner.end()) continue;
    std::iter_swap(kolonner.begin() + r, p);
    const int pivot = kolonner[static_cast<std::size_t>(r)];
    for (std::size_t j = static_cast<std::size_t>(r) + 1; j < kolonner.size(); ++j) {
      const int d = siffer(kolonner[j]);
      if (d == 0) continue;
      // Subtract d / pivot digit times the pivot: over F2 and F3 the inverse of a digit is itself.
      const int faktor = (q - d * siffer(pivot) % q) % q;
      kolonner[j] = pluss(q, kolonner[j], pivot, k, faktor);
    }
    ++r;
  }
  return r;
}

// The syndromes of the combinations of at most R columns with nonzero coefficients.
std::vector<int> kule(int q, const std::vector<int>& kolonner, int k, int radius) {
  std::vector<std::uint8_t> i(static_cast<std::size_t>(potens(q, k)), 0);
  auto gren = [&](auto&& selv, std::size_t fra, int igjen, int s) -> void {
    i[static_cast<std::size_t>(s)] = 1;
    if (igjen == 0) return;
    for (std::size_t j = fra; j < kolonner.size(); ++j)
      for (int a = 1; a < q; ++a) selv(selv, j + 1, igjen - 1, pluss(q, s, kolonner[j], k, a));
  };
  gren(gren, 0, radius, 0);
  std::vector<int> b;
  for (int s = 0; s < potens(q, k); ++s)
    if (i[static_cast<std::size_t>(s)]) b.push_back(s);
  return b;
}

// Points and, per point, the points it covers (a symmetric relation, each point covering itself),
// one list after the other.
struct Naboer {
  std::vector<int> liste;
  std::vector<std::size_t> start{0};
  [[nodiscard]] int antall() const { return static_cast<int>(start.size()) - 1; }
  [[nodiscard]] std::span<const int> av(int p) const {
    const auto i = static_cast<std::size_t>(p);
    return {liste.data() + start[i], start[i + 1] - start[i]};
  }
};

// The syndromes as points, each covering its translate of the ball.
Naboer translater(int q, int k, const std::vector<int>& ball) {
  Naboer n;
  for (int t = 0; t < potens(q, k); ++t) {
    for (const int b : ball) n.liste.push_back(pluss(q, t, b, k));
    n.start.push_back(n.liste.size());
  }
  return n;
}

// The pairs {s, -s} as points (0 alone; point p stands for the syndrome `representant[p]`): a set
// of syndromes closed under negation covers F3^k exactly when its pairs cover every pair.
struct Par {
  Naboer naboer;
  std::vector<int> representant;
};
Par par(int k, const std::vector<int>& ball) {
  Par p;
  std::vector<int> nummer(static_cast<std::size_t>(potens(3, k)), -1);
  for (int s = 0; s < potens(3, k); ++s)
    if (nummer[static_cast<std::size_t>(s)] < 0) {
      nummer[static_cast<std::size_t>(s)] = nummer[static_cast<std::size_t>(pluss(3, 0, s, k, 2))] = static_cast<int>(
          p.representant.size());
      p.representant.push_back(s);
    }
  std::vector<int> sett(p.representant.size(), -1);
  for (std::size_t i = 0; i < p.representant.size(); ++i) {
    for (const int b : ball) {
      const int par = nummer[static_cast<std::size_t>(pluss(3, p.representant[i], b, k))];
      if (sett[static_cast<std::size_t>(par)] == static_cast<int>(i)) continue;
      sett[static_cast<std::size_t>(par)] = static_cast<int>(i);
      p.naboer.liste.push_back(par);
    }
    p.naboer.start.push_back(p.naboer.liste.size());
  }
  return p;
}

// A tabu search for a small set of points covering every point. Each point has a weight, raised
// after every move that leaves it uncovered, so the search does not stay stuck on the same few.
class Sok {
 public:
  Sok(const Naboer& naboer, std::int64_t tabu, std::uint64_t fro)
      : nabo_(naboer),
        n_(naboer.antall()),
        tabuLengde_(tabu),
        trekk_(fro),
        t_(static_cast<std::size_t>(n_)),
        ute_(static_cast<std::size_t>(n_)) {
    ant_.assign(static_cast<std::size_t>(n_), 0);
    eier_.assign(static_cast<std::size_t>(n_), 0);
    tabu_.assign(static_cast<std::size_t>(n_), 0);
    felles_.assign(static_cast<std::size_t>(n_), 0);
    vekt_.assign(static_cast<std::size_t>(n_), 1);
    for (int x = 0; x < n_; ++x) ute_.inn(x);
  }

  // The smallest cover found within `arbeid` (counted in points looked at); a search that finds
  // no smaller cover for a fifth of it stops, as does one that reaches `grense`.
  std::vector<int> kjor(std::int64_t arbeid, std::size_t grense) {
    gradig();
    std::vector<int> beste = t_.liste();
    std::int64_t sist = 0;
    for (std::int64_t nr = 0; utfort_ < arbeid && utfort_ - sist < arbeid / 5; ++nr) {
      if (ute_.empty()) {
        beste = t_.liste();
        sist = utfort_;
        if (t_.size() <= grense) break;
        fjern(billigste());
        naermest_ = ute_.size();
        continue;
      }
      flytt(nr);
      naermest_ = std::min(naermest_, ute_.size());
    }
    if (ute_.empty() && t_.size() < beste.size()) beste = t_.liste();
    std::sort(beste.begin(), beste.end());
    return beste;
  }
  // The fewest points left uncovered with one point fewer than the cover returned: how near the
  // search came to a smaller one.
  [[nodiscard]] std::size_t naermest() const { return naermest_; }

 private:
  void leggTil(int t) {
    t_.inn(t);
    for (const int x : nabo_.av(t)) {
      eier_[static_cast<std::size_t>(x)] += t;
      if (ant_[static_cast<std::size_t>(x)]++ == 0) ute_.ut(x);
    }
  }
  void fjern(int t) {
    t_.ut(t);
    for (const int x : nabo_.av(t)) {
      eier_[static_cast<std::size_t>(x)] -= t;
      if (--ant_[static_cast<std::size_t>(x)] == 0) ute_.inn(x);
    }
  }
  // The weight of the points only t covers.
  std::int64_t tap(int t) const {
    std::int64_t n = 0;
    for (const int x : nabo_.av(t))
      if (ant_[static_cast<std::size_t>(x)] == 1) n += vekt_[static_cast<std::size_t>(x)];
    return n;
  }
  // The weight of the uncovered points t covers.
  std::int64_t vinning(int t) const {
    std::int64_t n = 0;
    for (const int x : nabo_.av(t))
      if (ant_[static_cast<std::size_t>(x)] == 0) n += vekt_[static_cast<std::size_t>(x)];
    return n;
  }
  void gradig() {
    while (!ute_.empty()) {
      int beste = ute_[0];
      std::int64_t mest = -1;
      for (const int c : nabo_.av(ute_[0])) {
        const std::int64_t v = vinning(c);
        if (v > mest) {
          mest = v;
          beste = c;
        }
      }
      leggTil(beste);
    }
  }
  int billigste() {
    int beste = t_[0];
    std::int64_t minst = -1;
    for (const int t : t_) {
      const std::int64_t v = tap(t);
      if (minst < 0 || v < minst || (v == minst && trekk_.under(2) == 0)) {
        minst = v;
        beste = t;
      }
    }
    return beste;
  }
  // Covers a random uncovered point x by a point c that covers it, in place of the point t of the
  // set whose swap leaves the least weight uncovered (c not dropped lately).
  void flytt(std::int64_t nr) {
    const int x = ute_[static_cast<std::size_t>(trekk_.under(static_cast<int>(ute_.size())))];
    tapT_.resize(t_.size());
    for (std::size_t i = 0; i < t_.size(); ++i) tapT_[i] = tap(t_[i]);
    std::int64_t beste = INT64_MIN;
    int besteC = -1;
    int besteT = -1;
    int like = 0;
    const std::span<const int> kandidater = nabo_.av(x);
    // Of a large neighbourhood a random part, so that moves stay cheap.
    const auto antall = std::min<std::size_t>(kandidater.size(), kMaksKandidater);
    for (std::size_t j = 0; j < antall; ++j) {
      const int c = antall == kandidater.size()
                        ? kandidater[j]
                        : kandidater[static_cast<std::size_t>(trekk_.under(static_cast<int>(kandidater.size())))];
      if (t_.har(c) || tabu_[static_cast<std::size_t>(c)] > nr) continue;
      const std::int64_t v = vinning(c);
      // Points only one t covers that c covers too: not lost when that t goes.
      for (const int y : nabo_.av(c))
        if (ant_[static_cast<std::size_t>(y)] == 1)
          felles_[static_cast<std::size_t>(eier_[static_cast<std::size_t>(y)])] += vekt_[static_cast<std::size_t>(y)];
      for (std::size_t i = 0; i < t_.size(); ++i) {
        const std::int64_t d = v - tapT_[i] + felles_[static_cast<std::size_t>(t_[i])];
        if (d > beste) {
          beste = d;
          besteC = c;
          besteT = t_[i];
          like = 1;
        } else if (d == beste && trekk_.under(++like) == 0) {
          besteC = c;
          besteT = t_[i];
        }
      }
      for (const int y : nabo_.av(c))
        if (ant_[static_cast<std::size_t>(y)] == 1)
          felles_[static_cast<std::size_t>(eier_[static_cast<std::size_t>(y)])] = 0;
      utfort_ += static_cast<std::int64_t>(nabo_.av(c).size()) * 3 + static_cast<std::int64_t>(t_.size());
    }
    if (besteC < 0) {
      besteC = kandidater[static_cast<std::size_t>(trekk_.under(static_cast<int>(kandidater.size())))];
      if (t_.har(besteC)) return;
      besteT = t_[static_cast<std::size_t>(trekk_.under(static_cast<int>(t_.size())))];
    }
    fjern(besteT);
    leggTil(besteC);
    tabu_[static_cast<std::size_t>(besteT)] = nr + tabuLengde_;
    for (const int u : ute_) ++vekt_[static_cast<std::size_t>(u)];
  }

  static constexpr std::size_t kMaksKandidater = 48;

  const Naboer& nabo_;
  int n_;
  std::int64_t tabuLengde_;  // moves before a dropped point may come back
  std::int64_t utfort_ = 0;
  std::size_t naermest_ = 0;
  Trekk trekk_;
  std::vector<int> ant_;   // how many of the set cover each point
  std::vector<int> eier_;  // the sum of those, so the one when it is one
  Indekssett t_;           // the set
  Indekssett ute_;         // the points it leaves uncovered
  std::vector<std::int64_t> tabu_;
  std::vector<std::int64_t> tapT_;
  std::vector<std::int64_t> felles_;
  std::vector<std::int64_t> vekt_;  // per point 1, raised by one after every move that leaves it uncovered
};

// Whether the translates of the ball by T cover Fq^k.
bool dekker(int q, const std::vector<int>& t, const std::vector<int>& ball, int k) {
  std::vector<std::uint8_t> d(static_cast<std::size_t>(potens(q, k)), 0);
  for (const int s : t)
    for (const int b : ball) d[static_cast<std::size_t>(pluss(q, s, b, k))] = 1;
  return std::all_of(d.begin(), d.end(), [](std::uint8_t x) { return x != 0; });
}

// A small T for H by the tabu search, and how near it came to one syndrome fewer. Try number f
// picks the tabu length and, every third over F3, only sets closed under negation.
struct Innsats {
  std::int64_t arbeid;
  std::size_t grense;
  std::int64_t f;
};
std::pair<std::vector<int>, std::size_t> finnT(int q, const std::vector<int>& h, int k, int radius, Innsats innsats,
                                               Trekk& trekk) {
  const std::vector<int> ball = kule(q, h, k, radius);
  std::vector<int> t;
  std::size_t naer = 0;
  const std::int64_t tabu = kTabu[static_cast<std::size_t>(innsats.f / 2) % kTabu.size()];
  if (q == 3 && innsats.f % 3 == 1) {
    const Par p = par(k, ball);
    Sok sok(p.naboer, tabu, trekk.neste());
    for (const int punkt : sok.kjor(innsats.arbeid, (innsats.grense + 1) / 2)) {
      t.push_back(p.representant[static_cast<std::size_t>(punkt)]);
      if (punkt != 0) t.push_back(pluss(3, 0, t.back(), k, 2));
    }
    naer = 2 * sok.naermest();
    std::sort(t.begin(), t.end());
  } else {
    const Naboer naboer = translater(q, k, ball);
    Sok sok(naboer, tabu, trekk.neste());
    t = sok.kjor(innsats.arbeid, innsats.grense);
    naer = sok.naermest();
  }
  if (!dekker(q, t, ball, k)) {
    std::cerr << "feil: ikke dekket\n";
    std::exit(1);
  }
  return {t, naer};
}

// n random columns of Fq^k spanning it, pairwise independent where there is room.
std::vector<int> tilfeldigH(int q, int n, int k, Trekk& trekk) {
  const int punkter = (potens(q, k) - 1) / (q - 1);
  for (;;) {
    std::vector<int> h;
    std::vector<std::uint8_t> brukt(static_cast<std::size_t>(potens(q, k)), 0);
    while (static_cast<int>(h.size()) < n) {
      const int c = 1 + trekk.under(potens(q, k) - 1);
      const int motsatt = pluss(q, 0, c, k, q - 1);
      if (static_cast<int>(h.size()) < punkter &&
          (brukt[static_cast<std::size_t>(c)] || brukt[static_cast<std::size_t>(motsatt)]))
        continue;
      brukt[static_cast<std::size_t>(c)] = 1;
      h.push_back(c);
    }
    if (rang(q, h, k) == k) return h;
  }
}

// Two random blocks on the diagonal: the first n1 columns in the first k1 rows, the others in the
// rest. With a T that is no product of sets of the blocks' syndromes, the code beats the direct
// sum of the blocks' codes.
std::vector<int> blokkH(int q, int n, int k, Trekk& trekk) {
  const int k1 = 1 + trekk.under(k - 1);
  const int n1 = k1 + trekk.under(n - k + 1);
  std::vector<int> h = tilfeldigH(q, n1, k1, trekk);
  for (const int c : tilfeldigH(q, n - n1, k - k1, trekk)) h.push_back(c * potens(q, k1));
  return h;
}

struct Kode {
  int q = 3;
  int n = 0;
  int radius = 0;
  int k = 0;
  std::vector<int> h;
  std::vector<int> t;
  [[nodiscard]] std::int64_t antall() const { return static_cast<std::int64_t>(t.size()) * potens(q, n - k); }
};

// Rows of H at most: 3^8 ternary syndromes, and over F2 every code of up to 13 coordinates (k = n).
int maksRader(int q) { return q == 3 ? 8 : 13; }

constexpr const char* kHode =
    "// Generated by tools/matrisekoder (the ternary codes in about ten minutes on one core, then the\n"
    "// binary ones); regenerate with\n"
    "//   cmake --build build --target matrisekoder && build/bin/matrisekoder engine/garanti/Matrisekodetabell.cpp\n"
    "//   build/bin/matrisekoder --flett engine/garanti/Matrisekodetabell.cpp 9 3  (about four minutes more)\n"
    "// Per code: length n, radius, rows k of H, H's n columns and the syndromes T, each a number whose\n"
    "// base-q digits are its entries (row 0 the lowest), and q when it is 2 (binary: half guards);\n"
    "// |T| * q^(n-k) words.\n"
    "#include \"Matrisekoder.h\"\n\nnamespace engine {\n\n// clang-format off\n"
    "const std::vector<Matrisekode>& matrisekoder() {\n  static const std::vector<Matrisekode> koder = {\n";

Kode finn(int q, int n, int radius, int bareK = 0) {
  const int kMaks = std::min(n, maksRader(q));
  Kode beste{q, n, radius, kMaks, {}, {}};
  for (int i = 0; i < kMaks; ++i) beste.h.push_back(potens(q, i));
  // Start: every word (T = Fq^n with H the identity has radius 0, so at worst this).
  for (int s = 0; s < potens(q, kMaks); ++s) beste.t.push_back(s);
  for (int i = kMaks; i < n; ++i) beste.h.push_back(1);
  std::int64_t kuleMaks = 0;
  for (int i = 0, c = 1; i <= radius; ++i) {
    kuleMaks += c;
    c = c * (n - i) / (i + 1) * (q - 1);
  }
  for (int k = 1; k <= kMaks; ++k) {
    if (bareK > 0 && k != bareK) continue;
    const std::int64_t rom = potens(q, k);
    if ((rom + kuleMaks - 1) / kuleMaks * potens(q, n - k) >= beste.antall()) continue;
    // Small spaces are searched fast, so they try more matrices: the choice of H matters most there.
    const std::int64_t perH = std::min<std::int64_t>(kArbeidPerH, rom * kuleMaks * 4000);
    const std::int64_t forsok = std::min<std::int64_t>(kMaksForsok, std::max<std::int64_t>(4, kArbeidPerK / perH));
    // Every other matrix is a fresh one, the others the current one with one column changed, which
    // becomes current when its T is no larger and the search came no less near a smaller one: a
    // walk towards the rare matrices with small T.
    std::vector<int> gjeldende;
    std::pair<std::size_t, std::size_t> gjeldendeT;
    for (std::int64_t f = 0; f < forsok; ++f) {
      Trekk trekk(static_cast<std::uint64_t>(n * 1000003 + radius * 10007 + k * 101 + (q == 2 ? 17 : 0)) +
                  static_cast<std::uint64_t>(f) * 7919);
      std::vector<int> h;
      if (f % 2 == 1 && !gjeldende.empty()) {
        do {
          h = gjeldende;
          h[static_cast<std::size_t>(trekk.under(n))] = 1 + trekk.under(potens(q, k) - 1);
        } while (rang(q, h, k) != k);
      } else {
        h = (f / 2) % 2 == 1 && k >= 2 && n > k ? blokkH(q, n, k, trekk) : tilfeldigH(q, n, k, trekk);
      }
      const std::vector<int> ball = kule(q, h, k, radius);
      const auto b = static_cast<std::int64_t>(ball.size());
      const auto grense = static_cast<std::size_t>((rom + b - 1) / b);
      if (static_cast<std::int64_t>(grense) * potens(q, n - k) >= beste.antall()) continue;
      const auto [t, naer] = finnT(q, h, k, radius, {perH, grense, f}, trekk);
      if (gjeldende.empty() || std::make_pair(t.size(), naer) <= gjeldendeT) {
        gjeldende = h;
        gjeldendeT = {t.size(), naer};
      }
      const Kode kode{q, n, radius, k, h, t};
      if (kode.antall() < beste.antall()) beste = kode;
    }
    std::cerr << "q " << q << " n " << n << " R " << radius << " k " << k << ": " << beste.antall() << " (k " << beste.k
              << ", " << forsok << " H)\n";
  }
  return beste;
}

// Every H = [I_k | A] with A of n - k <= 2 columns, up to equivalence: a row of H may be negated
// and the rows permuted without changing the code's size or radius, so A's rows are taken as a
// multiset of points of F3^(n-k) up to sign (first nonzero digit 1, or 0).
std::vector<std::vector<int>> systematiskeH(int n, int k) {
  const int m = n - k;
  std::vector<int> punkter;
  for (int p = 0; p < potens(3, m); ++p) {
    int v = p;
    while (v % 3 == 0 && v > 0) v /= 3;
    if (p == 0 || v % 3 == 1) punkter.push_back(p);
  }
  std::vector<std::vector<int>> alle;
  std::vector<int> rader(static_cast<std::size_t>(k));
  auto gren = [&](auto&& selv, int rad, std::size_t fra) -> void {
    if (rad == k) {
      std::vector<int> h;
      for (int i = 0; i < k; ++i) h.push_back(potens(3, i));
      for (int c = 0; c < m; ++c) {
        int kolonne = 0;
        for (int i = 0; i < k; ++i) kolonne += rader[static_cast<std::size_t>(i)] / potens(3, c) % 3 * potens(3, i);
        h.push_back(kolonne);
      }
      alle.push_back(h);
      return;
    }
    for (std::size_t j = fra; j < punkter.size(); ++j) {
      rader[static_cast<std::size_t>(rad)] = punkter[j];
      selv(selv, rad + 1, j);
    }
  };
  gren(gren, 0, 0);
  return alle;
}

// The systematic search the whole table has no time for, at k = n - 2 (330 matrices for n = 9) or
// n - 1 (n matrices, up to 3^9 syndromes): every H of systematiskeH with a few short tabu searches,
// then the most promising (smallest T, nearest to one fewer) with two long ones each (all sets, two
// tabu lengths).
Kode systematisk(int n, int radius, int k) {
  constexpr std::int64_t kKortArbeid = 50'000'000;
  constexpr std::int64_t kLangArbeid = 2'000'000'000;
  constexpr std::size_t kLovende = 48;
  Kode beste{3, n, radius, 0, {}, {}};
  if (k >= n - 2 && k < n && k >= 1 && k <= 9) {
    struct Kandidat {
      std::pair<std::size_t, std::size_t> maal;
      std::vector<int> h;
    };
    std::vector<Kandidat> kandidater;
    for (const std::vector<int>& h : systematiskeH(n, k)) {
      if (rang(3, h, k) != k) continue;
      Kandidat kandidat{{SIZE_MAX, 0}, h};
      for (std::int64_t f = 0; f < 3; ++f) {
        Trekk trekk(static_cast<std::uint64_t>(kandidater.size()) * 7919 + static_cast<std::uint64_t>(f));
        const auto [t, naer] = finnT(3, h, k, radius, {kKortArbeid, 1, f}, trekk);
        kandidat.maal = std::min(kandidat.maal, std::make_pair(t.size(), naer));
      }
      kandidater.push_back(kandidat);
    }
    std::stable_sort(kandidater.begin(), kandidater.end(),
                     [](const Kandidat& a, const Kandidat& b) { return a.maal < b.maal; });
    kandidater.resize(std::min(kandidater.size(), kLovende));
    for (const Kandidat& kandidat : kandidater)
      for (std::int64_t f = 0; f < 4; f += 2) {
        Trekk trekk(static_cast<std::uint64_t>(k) * 1000003 + static_cast<std::uint64_t>(f));
        const Kode kode{3, n, radius, k, kandidat.h, finnT(3, kandidat.h, k, radius, {kLangArbeid, 1, f}, trekk).first};
        if (beste.t.empty() || kode.antall() < beste.antall()) beste = kode;
      }
    std::cerr << "n " << n << " R " << radius << " k " << k << ": " << beste.antall() << " (k " << beste.k << ")\n";
  }
  return beste;
}

// Linear codes (T = {0}): H whose combinations of at most R columns reach every syndrome, so the
// code has q^(n-k) words. For k from the largest the ball allows down, a walk over H from random
// starts: one column changed at a time, kept when no fewer syndromes are reached, a fresh start
// after kStille changes without more; the first k that reaches them all is returned (no code when
// none does within the work).
Kode lineaer(int q, int n, int radius) {
  constexpr std::int64_t kForsok = 4'000'000;
  constexpr std::int64_t kStille = 20'000;
  std::int64_t kuleMaks = 0;
  for (int i = 0, c = 1; i <= radius; ++i) {
    kuleMaks += c;
    c = c * (n - i) / (i + 1) * (q - 1);
  }
  for (int k = std::min(n - 1, maksRader(q)); k >= 1; --k) {
    if (potens(q, k) > kuleMaks) continue;
    Trekk trekk(static_cast<std::uint64_t>(q * 1000003 + n * 10007 + radius * 101 + k));
    auto naadd = [&](const std::vector<int>& h) { return kule(q, h, k, radius).size(); };
    std::vector<int> h = tilfeldigH(q, n, k, trekk);
    std::size_t beste = naadd(h);
    std::int64_t sist = 0;
    for (std::int64_t f = 0; f < kForsok; ++f) {
      if (beste == static_cast<std::size_t>(potens(q, k))) {
        std::cerr << "q " << q << " n " << n << " R " << radius << " k " << k << ": linear, " << f << " steps\n";
        return Kode{q, n, radius, k, h, {0}};
      }
      if (f - sist > kStille) {
        h = tilfeldigH(q, n, k, trekk);
        beste = naadd(h);
        sist = f;
      }
      std::vector<int> ny = h;
      ny[static_cast<std::size_t>(trekk.under(n))] = 1 + trekk.under(potens(q, k) - 1);
      if (rang(q, ny, k) != k) continue;
      const std::size_t n2 = naadd(ny);
      if (n2 > beste) sist = f;
      if (n2 >= beste) {
        h = ny;
        beste = n2;
      }
    }
    std::cerr << "q " << q << " n " << n << " R " << radius << " k " << k << ": none\n";
  }
  return Kode{q, n, radius, 0, {}, {}};
}

// Fq^k (k up to 10 over F3) with its addition: over F3 in two table look-ups, the low five digits
// and the rest, so a translate of a large ball costs no more than reading it; over F2 the bits'
// exclusive or.
class Tillegg {
 public:
  Tillegg(int q, int k)
      : binar_(q == 2),
        lav_(potens(3, std::min(k, 5))),
        hoy_(potens(3, k - std::min(k, 5))),
        lavSum_(binar_ ? std::vector<int>{} : tabell(std::min(k, 5))),
        hoySum_(binar_ ? std::vector<int>{} : tabell(k - std::min(k, 5))) {}
  [[nodiscard]] int operator()(int a, int b) const {
    if (binar_) return a ^ b;
    return lavSum_[static_cast<std::size_t>(a % lav_ * lav_ + b % lav_)] +
           lav_ * hoySum_[static_cast<std::size_t>(a / lav_ * hoy_ + b / lav_)];
  }

 private:
  static std::vector<int> tabell(int siffer) {
    const int n = potens(3, siffer);
    std::vector<int> t;
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) t.push_back(pluss(3, a, b, siffer));
    return t;
  }
  bool binar_;
  int lav_;
  int hoy_;
  std::vector<int> lavSum_;
  std::vector<int> hoySum_;
};

// A search for a cover of Fq^k by m translates of the ball, the size held fixed: each move adds the
// translate of most gain among those covering a random uncovered syndrome (not one dropped in the
// last kTabu moves) and drops the one of least loss, then the uncovered syndromes weigh one more.
// Gains of every syndrome and losses of the set are kept up to date point by point, so a move
// costs the ball once per syndrome whose cover changes, which is what large balls at few
// translates (radius 3, k of 8 to 10) need; the tabu search above reads every candidate's ball.
class FastSok {
 public:
  FastSok(const Tillegg& pluss, const std::vector<int>& ball, int rom, std::uint64_t fro)
      : pluss_(pluss),
        ball_(ball),
        trekk_(fro),
        t_(static_cast<std::size_t>(rom)),
        ute_(static_cast<std::size_t>(rom)) {
    const auto n = static_cast<std::size_t>(rom);
    ant_.assign(n, 0);
    vekt_.assign(n, 1);
    vinning_.assign(n, static_cast<std::int64_t>(ball.size()));
    tap_.assign(n, 0);
    eier_.assign(n, 0);
    tabu_.assign(n, -1);
    for (int x = 0; x < rom; ++x) ute_.inn(x);
  }

  // The greedy cover cut down to m translates, then `trekk` moves; true when they cover. The
  // fewest syndromes left uncovered on the way is naermest().
  bool kjor(std::size_t m, std::int64_t trekk) {
    while (!ute_.empty())
      leggTil(static_cast<int>(std::max_element(vinning_.begin(), vinning_.end(), [&](std::int64_t a, std::int64_t b) {
                                 return a < b;
                               }) - vinning_.begin()));
    while (t_.size() > m)
      fjern(*std::min_element(t_.begin(), t_.end(), [&](int a, int b) { return tapAv(a) < tapAv(b); }));
    naermest_ = ute_.size();
    for (std::int64_t nr = 0; nr < trekk && !ute_.empty(); ++nr) {
      flytt(nr);
      naermest_ = std::min(naermest_, ute_.size());
    }
    return ute_.empty();
  }
  [[nodiscard]] std::size_t naermest() const { return naermest_; }
  [[nodiscard]] std::vector<int> sett() const {
    std::vector<int> t = t_.liste();
    std::sort(t.begin(), t.end());
    return t;
  }

 private:
  static constexpr std::int64_t kTabu = 10;

  std::int64_t tapAv(int t) const { return tap_[static_cast<std::size_t>(t)]; }
  // The gain of every translate covering x changes by d (x uncovered, or its weight changed).
  void endreVinning(int x, std::int64_t d) {
    for (const int b : ball_) vinning_[static_cast<std::size_t>(pluss_(x, b))] += d;
  }
  void leggTil(int c) {
    t_.inn(c);
    // A translate in the set gains nothing: its own gain no longer counts (it is never chosen).
    for (const int b : ball_) {
      const int x = pluss_(c, b);
      const auto i = static_cast<std::size_t>(x);
      if (ant_[i] == 0) {
        endreVinning(x, -vekt_[i]);
        tap_[static_cast<std::size_t>(c)] += vekt_[i];
        ute_.ut(x);
      } else if (ant_[i] == 1) {
        tap_[static_cast<std::size_t>(eier_[i])] -= vekt_[i];
      }
      ++ant_[i];
      eier_[i] += c;
    }
  }
  void fjern(int t) {
    t_.ut(t);
    for (const int b : ball_) {
      const int x = pluss_(t, b);
      const auto i = static_cast<std::size_t>(x);
      --ant_[i];
      eier_[i] -= t;
      if (ant_[i] == 0) {
        endreVinning(x, vekt_[i]);
        ute_.inn(x);
      } else if (ant_[i] == 1) {
        tap_[static_cast<std::size_t>(eier_[i])] += vekt_[i];
      }
    }
    tap_[static_cast<std::size_t>(t)] = 0;
  }
  void flytt(std::int64_t nr) {
    const int x = ute_[static_cast<std::size_t>(trekk_.under(static_cast<int>(ute_.size())))];
    int c = -1;
    std::int64_t mest = INT64_MIN;
    int like = 0;
    for (const int b : ball_) {
      const int y = pluss_(x, b);
      const auto i = static_cast<std::size_t>(y);
      if (t_.har(y) || tabu_[i] > nr) continue;
      if (vinning_[i] > mest) {
        mest = vinning_[i];
        c = y;
        like = 1;
      } else if (vinning_[i] == mest && trekk_.under(++like) == 0) {
        c = y;
      }
    }
    if (c < 0) return;
    leggTil(c);
    int t = -1;
    std::int64_t minst = INT64_MAX;
    like = 0;
    for (const int u : t_) {
      if (u == c) continue;
      if (tapAv(u) < minst) {
        minst = tapAv(u);
        t = u;
        like = 1;
      } else if (tapAv(u) == minst && trekk_.under(++like) == 0) {
        t = u;
      }
    }
    fjern(t);
    tabu_[static_cast<std::size_t>(t)] = nr + kTabu;
    for (const int u : ute_) {
      ++vekt_[static_cast<std::size_t>(u)];
      endreVinning(u, 1);
    }
  }

  const Tillegg& pluss_;
  const std::vector<int>& ball_;
  Trekk trekk_;
  std::size_t naermest_ = 0;
  std::vector<int> ant_;               // how many of the set cover each syndrome
  std::vector<std::int64_t> eier_;     // the sum of those, so the one when it is one
  std::vector<std::int64_t> vekt_;     // 1, raised by one after every move that leaves it uncovered
  std::vector<std::int64_t> vinning_;  // per syndrome: the weight of the uncovered ones its translate covers
  std::vector<std::int64_t> tap_;      // per translate of the set: the weight only it covers
  Indekssett t_;                       // the set
  Indekssett ute_;                     // the syndromes it leaves uncovered
  std::vector<std::int64_t> tabu_;
};

// A code over Fq of m syndromes at k rows of H: a walk over H from the given columns (random ones,
// pairwise independent, when none are given), one column changed at a time and kept when the
// fixed-size search of two short tries leaves no more syndromes uncovered, until one covers or
// after `steg` changes; then, on the H reached, up to kLange tries `langeLengde` times as long (no code
// when none covers). A walk that comes within a syndrome or two often ends in the long tries.
Kode vandre(int q, int n, int radius, int k, std::size_t m, std::vector<int> h, std::int64_t steg,
            std::int64_t langeLengde) {
  Trekk trekk(static_cast<std::uint64_t>(n * 1000003 + radius * 10007 + k * 101) + m);
  if (h.empty()) h = tilfeldigH(q, n, k, trekk);
  const Tillegg tillegg(q, k);
  const int rom = potens(q, k);
  auto uavhengige = [&](const std::vector<int>& kolonner) {
    for (std::size_t i = 0; i < kolonner.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (kolonner[i] == kolonner[j] || kolonner[i] == pluss(q, 0, kolonner[j], k, q - 1)) return false;
    return true;
  };
  // The fewest syndromes uncovered, 0 with the cover in t.
  auto mal = [&](const std::vector<int>& kolonner, std::vector<int>& t, int forsokene, std::int64_t lengde) {
    const std::vector<int> ball = kule(q, kolonner, k, radius);
    // About the same work per try whatever the ball: a move reads it for each syndrome it changes.
    const std::int64_t trekkPerForsok =
        lengde * std::max<std::int64_t>(100, 600'000 / static_cast<std::int64_t>(ball.size()));
    std::size_t minst = SIZE_MAX;
    for (int forsok = 0; forsok < forsokene; ++forsok) {
      FastSok sok(tillegg, ball, rom, trekk.neste());
      if (sok.kjor(m, trekkPerForsok)) {
        t = sok.sett();
        return std::size_t{0};
      }
      minst = std::min(minst, sok.naermest());
    }
    return minst;
  };
  constexpr int kLange = 40;
  std::vector<int> t;
  std::size_t gjeldende = mal(h, t, 2, 1);
  for (std::int64_t s = 0; s < steg && gjeldende > 0; ++s) {
    std::vector<int> ny;
    do {
      ny = h;
      ny[static_cast<std::size_t>(trekk.under(n))] = 1 + trekk.under(rom - 1);
    } while (rang(q, ny, k) != k || !uavhengige(ny));
    std::vector<int> nyT;
    const std::size_t v = mal(ny, nyT, 2, 1);
    if (v <= gjeldende) {
      if (v < gjeldende) {
        std::cerr << "steg " << s << ": " << v << " uncovered, H";
        for (const int c : ny) std::cerr << ' ' << c;
        std::cerr << '\n';
      }
      gjeldende = v;
      h = ny;
      t = nyT;
    }
  }
  if (gjeldende > 0) gjeldende = mal(h, t, kLange, langeLengde);
  if (gjeldende > 0) return Kode{q, n, radius, k, {}, {}};
  const Kode kode{q, n, radius, k, h, t};
  if (!dekker(q, t, kule(q, h, k, radius), k)) {
    std::cerr << "feil: ikke dekket\n";
    std::exit(1);
  }
  return kode;
}

std::string linje(const Kode& k) {
  std::string s = "      {" + std::to_string(k.n) + ", " + std::to_string(k.radius) + ", " + std::to_string(k.k) +
                  ", {";
  for (std::size_t i = 0; i < k.h.size(); ++i) s += (i ? ", " : "") + std::to_string(k.h[i]);
  s += "}, {";
  for (std::size_t i = 0; i < k.t.size(); ++i) s += (i ? ", " : "") + std::to_string(k.t[i]);
  return s + (k.q == 2 ? "}, 2},  // " : "}},  // ") + std::to_string(k.antall()) + " words\n";
}

// Puts the code into the table in place of its line when it has fewer words, or as a new line at
// the end of the table when it has none; the other lines stay.
int flett(const std::string& fil, const Kode& kode) {
  std::ifstream inn(fil);
  const std::string start = "      {" + std::to_string(kode.n) + ", " + std::to_string(kode.radius) + ", ";
  std::string tekst;
  bool funnet = false;
  for (std::string l; std::getline(inn, l);) {
    const bool binar = l.find("}, 2},  //") != std::string::npos;
    if (l.starts_with(start) && binar == (kode.q == 2)) {
      funnet = true;
      const std::size_t p = l.rfind("// ");
      if (!kode.t.empty() && p != std::string::npos && kode.antall() < std::stoll(l.substr(p + 3))) {
        std::cerr << l.substr(p + 3) << " -> " << kode.antall() << " words\n";
        l = linje(kode);
        l.pop_back();
      }
    }
    if (l == "  };" && !funnet && !kode.t.empty()) tekst += linje(kode);
    tekst += l + "\n";
  }
  if (tekst.empty()) {
    std::cerr << "kan ikke lese " << fil << "\n";
    return 1;
  }
  std::ofstream ut(fil);
  ut << tekst;
  return ut ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--flett")
    return flett(argv[2], systematisk(std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[3]) - 2));
  if (argc == 6 && std::string(argv[1]) == "--flett")
    return flett(argv[2], systematisk(std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5])));
  if ((argc == 6 || argc == 7) && std::string(argv[1]) == "--sok")
    return flett(argv[2],
                 finn(std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]), argc == 7 ? std::stoi(argv[6]) : 0));
  if (argc >= 9 && std::string(argv[1]) == "--vandre") {
    // The long tries on the H reached: twenty times a short one unless --lengde follows.
    const bool gittLengde = argc >= 11 && std::string(argv[argc - 2]) == "--lengde";
    const int slutt = gittLengde ? argc - 2 : argc;
    std::vector<int> h;
    for (int i = 9; i < slutt; ++i) h.push_back(std::stoi(argv[i]));
    return flett(argv[2], vandre(std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]), std::stoi(argv[6]),
                                 static_cast<std::size_t>(std::stoi(argv[7])), h, std::stoll(argv[8]),
                                 gittLengde ? std::stoll(argv[argc - 1]) : 20));
  }
  if (argc == 6 && std::string(argv[1]) == "--lineaer")
    return flett(argv[2], lineaer(std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5])));
  if (argc != 2) {
    std::cerr << "bruk: matrisekoder UTFIL | matrisekoder --flett TABELL LENGDE RADIUS [RADER]\n"
                 "       matrisekoder --sok TABELL GRUNNTALL LENGDE RADIUS [RADER]\n"
                 "       matrisekoder --lineaer TABELL GRUNNTALL LENGDE RADIUS\n"
                 "       matrisekoder --vandre TABELL GRUNNTALL LENGDE RADIUS RADER SYNDROMER STEG [KOLONNER]\n"
                 "                [--lengde L]\n";
    return 2;
  }
  std::ofstream ut(argv[1]);
  ut << kHode;
  for (const int q : {3, 2})
    for (int radius = 1; radius <= kMaksRadius; ++radius)
      for (int n = radius + 1; n <= kMaksLengde; ++n) ut << linje(finn(q, n, radius));
  ut << "  };\n  return koder;\n}\n// clang-format on\n\n}  // namespace engine\n";
  return ut ? 0 : 1;
}
