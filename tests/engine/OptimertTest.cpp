#include "engine/garanti/Optimert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Dekkehjelp.h"
#include "GarantiHjelp.h"
#include "engine/Beregn.h"
#include "engine/Modell.h"
#include "engine/garanti/Blandkoder.h"
#include "engine/garanti/Dekkekoder.h"
#include "engine/garanti/Garanti.h"
#include "engine/garanti/Matrisekoder.h"

namespace {

using namespace engine;
using testhjelp::dekkerRommet;
using testhjelp::Opptak;

// The perfect codes have exactly their size (no code beats the sphere bound they meet); the other
// spaces at most the words of the construction noted, and never more than a direct sum of the best
// code of a part and the best of the rest. Each code built covers its space, word by word.
TEST(Dekkekoder, KnownCodesAndTheirSumsCoverTheirSpace) {
  struct Tilfelle {
    int ternare, binare, radius;
    std::int64_t hoyst;  // 0: no construction noted
    bool perfekt;
  };
  const Tilfelle tilfeller[] = {
      {4, 0, 1, 9, true},                                                        // ternary Hamming
      {13, 0, 1, 59049, true},                                                   // ternary Hamming
      {11, 0, 2, 729, true},                                                     // ternary Golay
      {0, 7, 1, 16, true},                                                       // binary Hamming
      {1, 0, 1, 1, true},      {0, 0, 2, 1, true},     {13, 0, 2, 6561, false},  // Golay and two free matches
      {13, 0, 3, 1458, false},  // the table's matrix code: 6 syndromes of F3^8, each with 3^5 words
      {10, 0, 3, 108, false},   // the table's matrix code: 12 syndromes of F3^8, each with 9 words
      {5, 0, 1, 27, false},                                                      // Hamming and one free match
      {6, 3, 2, 162, false},                            // Hamming, two free fulls, a constant binary triple
      {2, 2, 1, 12, false},                             // a constant full pair, two free halves
      {3, 1, 1, 9, false},                              // the ternary Hamming code with a half guard for a full one
      {10, 1, 2, 729, false},                           // the ternary Golay code, its last coordinate a half guard
      {9, 2, 2, 729, false},   {10, 1, 3, 270, false},  // the codes of 11 full guards mapped
      {7, 3, 1, 0, false},     {8, 2, 2, 0, false},    {9, 1, 3, 0, false},
      {6, 4, 1, 0, false},     {10, 2, 2, 0, false},   {7, 5, 3, 0, false},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(std::to_string(t.ternare) + " + " + std::to_string(t.binare) + " radius " + std::to_string(t.radius));
    const Dekkekode kode = lagDekkekode(t.ternare, t.binare, t.radius);
    const std::int64_t storrelse = dekkekodeStorrelse(t.ternare, t.binare, t.radius);
    EXPECT_LE(static_cast<std::int64_t>(kode.antall()), storrelse);
    if (t.perfekt) {
      EXPECT_EQ(static_cast<std::int64_t>(kode.antall()), t.hoyst);
    }
    if (t.hoyst > 0) {
      EXPECT_LE(storrelse, t.hoyst);
    }
    if (kode.antall() <= 100000) {
      EXPECT_TRUE(dekkerRommet(kode, t.radius));
    }
  }
}

// Over every space of up to 13 matches and radius up to 3: never more words than the code of a
// space that holds it (a full guard where it has a half guard, a guard more) or than a direct sum
// of the codes of two parts with the radius split between them.
TEST(Dekkekoder, NoSpaceGetsMoreWordsThanALargerSpaceOrADirectSum) {
  for (int r = 0; r <= 3; ++r)
    for (int f = 0; f <= 13; ++f)
      for (int h = 0; f + h <= 13; ++h) {
        SCOPED_TRACE(std::to_string(f) + " + " + std::to_string(h) + " radius " + std::to_string(r));
        const std::int64_t n = dekkekodeStorrelse(f, h, r);
        if (h > 0) {
          EXPECT_LE(n, dekkekodeStorrelse(f + 1, h - 1, r));
        }
        if (f + h < 13) {
          EXPECT_LE(n, dekkekodeStorrelse(f, h + 1, r));
          EXPECT_LE(n, dekkekodeStorrelse(f + 1, h, r));
        }
        for (int f1 = 0; f1 <= f; ++f1)
          for (int h1 = 0; h1 <= h; ++h1)
            for (int r1 = 0; r1 <= r; ++r1)
              EXPECT_LE(n, dekkekodeStorrelse(f1, h1, r1) * dekkekodeStorrelse(f - f1, h - h1, r - r1));
      }
}

// The codes of whole frames reach the best known covering codes (G. Kéri's tables) where the
// table has them: ternary for full guards, binary for half guards.
TEST(Dekkekoder, WholeFramesReachTheBestKnownCodes) {
  struct Tilfelle {
    int hele, halve, radius;
    std::int64_t rekord;
  };
  const Tilfelle tilfeller[] = {
      {6, 0, 1, 73},   {7, 0, 1, 186},  {8, 0, 1, 486},  {6, 0, 2, 17},   {7, 0, 2, 34},   {8, 0, 2, 81},
      {9, 0, 2, 219},  {7, 0, 3, 12},   {8, 0, 3, 27},   {9, 0, 3, 54},   {11, 0, 3, 243}, {0, 5, 1, 7},
      {0, 6, 1, 12},   {0, 9, 1, 62},   {0, 10, 1, 120}, {0, 11, 1, 192}, {0, 9, 2, 16},   {0, 13, 2, 128},
      {0, 9, 3, 7},    {0, 12, 1, 380}, {0, 10, 2, 30},  {0, 11, 2, 44},  {0, 12, 2, 78},  {0, 10, 3, 12},
      {0, 11, 3, 16},  {0, 12, 3, 28},  {0, 13, 3, 42},
  };
  for (const Tilfelle& t : tilfeller)
    EXPECT_LE(dekkekodeStorrelse(t.hele, t.halve, t.radius), t.rekord)
        << t.hele << " hele " << t.halve << " halve radius " << t.radius;
}

// Every table code by its syndromes: every syndrome of Fq^k lies within the radius of one of T
// (brute force over Fq^k), H has rank k, and the words the engine builds from it are that many
// and cover their whole space word by word.
TEST(Matrisekoder, EveryTableCodeCoversItsSpace) {
  ASSERT_FALSE(matrisekoder().empty());
  for (const Matrisekode& m : matrisekoder()) {
    const int q = m.grunntall;
    auto pluss = [q](int a, int b, int faktor) {
      int s = 0;
      for (int v = 1; a > 0 || b > 0; v *= q, a /= q, b /= q) s += (a % q + faktor * (b % q)) % q * v;
      return s;
    };
    SCOPED_TRACE("q " + std::to_string(q) + " lengde " + std::to_string(m.lengde) + " radius " +
                 std::to_string(m.radius));
    ASSERT_EQ(static_cast<int>(m.kolonner.size()), m.lengde);
    ASSERT_LE(m.rader, m.lengde);
    int rom = 1;
    for (int i = 0; i < m.rader; ++i) rom *= q;
    // The combinations of at most `radius` columns reach every syndrome from T.
    std::vector<std::uint8_t> naadd(static_cast<std::size_t>(rom), 0);
    std::function<void(int, std::size_t, int)> gren = [&](int s, std::size_t fra, int igjen) {
      naadd[static_cast<std::size_t>(s)] = 1;
      if (igjen == 0) return;
      for (std::size_t j = fra; j < m.kolonner.size(); ++j)
        for (int a = 1; a < q; ++a) gren(pluss(s, m.kolonner[j], a), j + 1, igjen - 1);
    };
    for (const int t : m.syndromer) {
      ASSERT_LT(t, rom);
      gren(t, 0, m.radius);
    }
    EXPECT_TRUE(std::all_of(naadd.begin(), naadd.end(), [](std::uint8_t d) { return d != 0; }));
    // Rank k: the span of the columns is all of Fq^k.
    std::vector<std::uint8_t> spenn(static_cast<std::size_t>(rom), 0);
    spenn[0] = 1;
    for (const int c : m.kolonner) {
      const std::vector<std::uint8_t> for_ = spenn;
      for (int s = 0; s < rom; ++s)
        if (for_[static_cast<std::size_t>(s)]) {
          for (int a = 1; a < q; ++a) spenn[static_cast<std::size_t>(pluss(s, c, a))] = 1;
        }
    }
    EXPECT_TRUE(std::all_of(spenn.begin(), spenn.end(), [](std::uint8_t d) { return d != 0; }));
    const Dekkekode kode = lagMatrisekode(m);
    EXPECT_EQ(static_cast<std::int64_t>(kode.antall()), m.antall());
    EXPECT_LE(dekkekodeStorrelse(q == 3 ? m.lengde : 0, q == 2 ? m.lengde : 0, m.radius), m.antall());
    EXPECT_TRUE(dekkerRommet(kode, m.radius));
  }
}

// Every mixed table code: its words lie in its space and differ, and the words the engine builds
// from them cover the whole space word by word.
TEST(Blandkoder, EveryTableCodeCoversItsSpace) {
  ASSERT_FALSE(blandkoder().empty());
  for (const Blandkode& b : blandkoder()) {
    SCOPED_TRACE(std::to_string(b.ternare) + " hele " + std::to_string(b.binare) + " halve radius " +
                 std::to_string(b.radius));
    std::int64_t rom = 1;
    for (int i = 0; i < b.ternare + b.binare; ++i) rom *= i < b.ternare ? 3 : 2;
    std::vector<std::int32_t> ord = b.ord;
    std::sort(ord.begin(), ord.end());
    EXPECT_EQ(std::adjacent_find(ord.begin(), ord.end()), ord.end());
    EXPECT_GE(ord.front(), 0);
    EXPECT_LT(ord.back(), rom);
    const Dekkekode kode = lagBlandkode(b);
    EXPECT_EQ(kode.antall(), b.ord.size());
    EXPECT_LE(dekkekodeStorrelse(b.ternare, b.binare, b.radius), static_cast<std::int64_t>(b.ord.size()));
    EXPECT_TRUE(dekkerRommet(kode, b.radius));
  }
}

// A row list as the pass joins it: the rows of a frame, thinned.
struct System {
  Rekkeliste liste;
  std::string hva;
};

// Random systems: frames of full, half and single guards, thinned as conditions (a sign count,
// at random) or base rows (rows near a chosen row) would thin them. A few rows are marked taken
// out, so the counted rows are no cover to start from.
System tilfeldigSystem(std::mt19937& rng, std::int64_t minRader, std::int64_t maksRader) {
  testhjelp::Partisjon p = testhjelp::tilfeldigPartisjon(rng, minRader, maksRader);
  System s{std::move(p.liste), "partisjon"};
  if (rng() % 3 == 0 && !s.liste.empty()) {
    // A base row: the rows within a few differences of one of them.
    const Rekke utgang = s.liste[rng() % s.liste.size()].rekke;
    const int maks = 3 + static_cast<int>(rng() % 4);
    std::erase_if(s.liste, [&](const RekkeNode& n) { return avstand(n.rekke, utgang) > maks; });
    s.hva = "utgangsrad " + std::to_string(maks);
  }
  for (auto& n : s.liste)
    if (rng() % 50 == 0) n.Merke = 1;
  return s;
}

std::vector<Rekke> alle(const Rekkeliste& liste) {
  std::vector<Rekke> r;
  for (const auto& n : liste) r.push_back(n.rekke);
  return r;
}

// Checks the promise by brute force: the kept rows are rows of the list S, every row of S lies
// within the radius of one of them, they are numbered 101.. in list order and every other row is
// taken out.
void sjekkLofte(const Rekkeliste& for_, const Rekkeliste& etter, int nivaa, const Optimeringsresultat& r) {
  ASSERT_EQ(for_.size(), etter.size());
  std::vector<Rekke> beholdt;
  int nummer = 100;
  for (std::size_t i = 0; i < for_.size(); ++i) {
    ASSERT_EQ(for_[i].rekke, etter[i].rekke);
    if (etter[i].Merke == 1) continue;
    if (++nummer == 1000) nummer = 101;
    ASSERT_EQ(etter[i].Merke, nummer) << "row " << i;
    beholdt.push_back(etter[i].rekke);
  }
  EXPECT_EQ(static_cast<std::int64_t>(beholdt.size()), r.rader);
  for (const Rekke x : alle(for_)) {
    const bool naer = std::any_of(beholdt.begin(), beholdt.end(), [&](Rekke c) { return avstand(c, x) <= 13 - nivaa; });
    ASSERT_TRUE(naer) << "row not within " << 13 - nivaa << " of a kept row";
  }
  EXPECT_LE(r.undreGrense, r.rader);
}

TEST(OptimertGaranti, EveryRowOfRandomSystemsLiesWithinTheRadiusOfAKeptRow) {
  for (int nr = 0; nr < 24; ++nr) {
    std::mt19937 rng(static_cast<unsigned>(nr * 104729 + 17));
    const System s = tilfeldigSystem(rng, 30, nr < 16 ? 800 : 6000);
    for (const int nivaa : {12, 11, 10}) {
      Opptak o;
      Rekkeliste liste = s.liste;
      Optimeringsoppsett oppsett;
      oppsett.innsats = 2'000'000;
      const Optimeringsresultat r = OptimertGaranti(o.k, liste, nivaa, 20, 100, oppsett);
      ASSERT_TRUE(r.fullfort);
      SCOPED_TRACE(s.hva + " nr " + std::to_string(nr) + " nivå " + std::to_string(nivaa) + " rader " +
                   std::to_string(liste.size()));
      sjekkLofte(s.liste, liste, nivaa, r);
      EXPECT_EQ(r.undreGrense, undreGrense(alle(s.liste), nivaa));
    }
  }
}

// The smallest cover by trying every subset: the bound never exceeds it, the reduction finds it on
// sets this small.
TEST(OptimertGaranti, BoundAndResultAgainstTheTrueMinimumOfSmallSets) {
  for (int nr = 0; nr < 40; ++nr) {
    std::mt19937 rng(static_cast<unsigned>(nr * 31 + 5));
    std::vector<Rekke> s;
    Rekke grunn = 0;
    for (int m = 1; m <= kKamper; ++m) grunn = medTegn(grunn, m, 1 + static_cast<int>(rng() % 3));
    while (s.size() < 12) {
      Rekke r = grunn;
      for (int k = 0; k < 4; ++k) r = medTegn(r, 1 + static_cast<int>(rng() % 6), 1 + static_cast<int>(rng() % 3));
      if (std::find(s.begin(), s.end(), r) == s.end()) s.push_back(r);
    }
    for (const int nivaa : {12, 11, 10}) {
      const int radius = 13 - nivaa;
      int minst = static_cast<int>(s.size());
      for (std::uint32_t del = 1; del < (1u << s.size()); ++del) {
        if (std::popcount(del) >= minst) continue;
        bool alle = true;
        for (const Rekke x : s) {
          bool naer = false;
          for (std::size_t j = 0; j < s.size() && !naer; ++j) naer = (del >> j & 1u) && avstand(s[j], x) <= radius;
          alle = alle && naer;
        }
        if (alle) minst = std::popcount(del);
      }
      Rekkeliste liste;
      for (const Rekke r : s) liste.push_back({r, 0, {}, 0});
      Opptak o;
      const Optimeringsresultat r = OptimertGaranti(o.k, liste, nivaa, 20, 100, {200'000});
      EXPECT_LE(r.undreGrense, minst) << "nr " << nr << " nivå " << nivaa;
      EXPECT_EQ(r.rader, minst) << "nr " << nr << " nivå " << nivaa;
    }
  }
}

TEST(OptimertGaranti, FullFramesGetTheirCodes) {
  struct Tilfelle {
    int hele, halve, nivaa;
    std::int64_t rader, grense;
  };
  const Tilfelle tilfeller[] = {
      {4, 0, 12, 9, 9},       // the perfect ternary Hamming code
      {11, 0, 11, 729, 729},  // the perfect ternary Golay code
      {0, 7, 12, 16, 16},     // the perfect binary Hamming code
      {5, 0, 12, 27, 27},    {4, 0, 11, 3, 3}, {13, 0, 12, 59049, 59049},
      {6, 0, 12, 73, 71},  // no code is known smaller; the search gets there from the 81 of the start
  };
  for (const auto& t : tilfeller) {
    std::vector<std::string> ramme(kKamper, "1");
    for (int m = 0; m < t.hele; ++m) ramme[static_cast<std::size_t>(m)] = "1X2";
    for (int m = t.hele; m < t.hele + t.halve; ++m) ramme[static_cast<std::size_t>(m)] = "X2";
    const Rekkeliste alle = testhjelp::rader(ramme);
    Rekkeliste liste = alle;
    Opptak o;
    const Optimeringsresultat r = OptimertGaranti(o.k, liste, t.nivaa, 20, 100);
    EXPECT_EQ(r.rader, t.rader) << t.hele << " hele " << t.halve << " halve";
    EXPECT_EQ(r.undreGrense, t.grense) << t.hele << " hele " << t.halve << " halve";
    if (alle.size() <= 20000) sjekkLofte(alle, liste, t.nivaa, r);
  }
}

// Mixed frames play no more rows than the constructions give: the code of a frame holding them (a
// full guard's code where they have a half guard) and direct sums of the codes of their parts.
TEST(OptimertGaranti, MixedFramesPlayNoMoreThanTheConstructions) {
  struct Tilfelle {
    int hele, halve, nivaa;
    std::int64_t hoyst;
  };
  const Tilfelle tilfeller[] = {
      {10, 1, 11, 729},  // the ternary Golay code, one sign of its last coordinate mapped into the half guard
      {9, 2, 11, 729},   // the same with two half guards
      {10, 1, 10, 270},  // the code of 11 full guards at 10 right
      {3, 1, 12, 9},     // the ternary Hamming code of length 4
      {2, 9, 11, 96},    // no more than 3 full + 8 half guards, which map into it, play
      // each word of the code of the full guards at one difference less with its half guards
      {5, 2, 10, 8},
      {6, 2, 10, 17},
      {5, 2, 11, 27},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(std::to_string(t.hele) + " hele " + std::to_string(t.halve) + " halve nivå " +
                 std::to_string(t.nivaa));
    std::vector<std::string> ramme(kKamper, "1");
    for (int m = 0; m < t.hele; ++m) ramme[static_cast<std::size_t>(m)] = "1X2";
    for (int m = t.hele; m < t.hele + t.halve; ++m) ramme[static_cast<std::size_t>(m)] = "X2";
    const Rekkeliste alle = testhjelp::rader(ramme);
    Rekkeliste liste = alle;
    Opptak o;
    const Optimeringsresultat r = OptimertGaranti(o.k, liste, t.nivaa, 20, 100, {1'000'000});
    EXPECT_LE(r.rader, t.hoyst);
    EXPECT_LE(r.rader, dekkekodeStorrelse(t.hele, t.halve, 13 - t.nivaa));
    sjekkLofte(alle, liste, t.nivaa, r);
  }
}

// The reduced systems of Svenska Spel's brochure for Stryktipset (full guards, half guards, rows,
// guarantee): the whole frame plays no more rows than the published system.
TEST(OptimertGaranti, PublishedReducedSystemsPlayNoMoreRows) {
  struct Tilfelle {
    int hele, halve, nivaa;
    std::int64_t publisert;
  };
  const Tilfelle tilfeller[] = {
      {6, 3, 11, 72}, {4, 6, 11, 72},     {9, 0, 11, 222}, {4, 6, 10, 24},
      {4, 8, 12, 1296}, {6, 3, 10, 24}, {7, 2, 10, 34},   {5, 5, 11, 108},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE("R " + std::to_string(t.hele) + "-" + std::to_string(t.halve) + "-" + std::to_string(t.publisert));
    std::vector<std::string> ramme(kKamper, "1");
    for (int m = 0; m < t.hele; ++m) ramme[static_cast<std::size_t>(m)] = "1X2";
    for (int m = t.hele; m < t.hele + t.halve; ++m) ramme[static_cast<std::size_t>(m)] = "X2";
    const Rekkeliste alle = testhjelp::rader(ramme);
    Rekkeliste liste = alle;
    Opptak o;
    const Optimeringsresultat r = OptimertGaranti(o.k, liste, t.nivaa, 20, 100);
    EXPECT_LE(r.rader, t.publisert);
    sjekkLofte(alle, liste, t.nivaa, r);
  }
}

// The whole pass with "Optimera garantin" on full frames: every row of the frame lies within the
// level's distance of a played row, and the frame's covering code bounds the played rows.
TEST(OptimertGaranti, ThePassOnFullFramesKeepsThePromise) {
  struct Tilfelle {
    int hele, nivaa;
  };
  for (const Tilfelle t : {Tilfelle{7, 12}, Tilfelle{8, 11}, Tilfelle{9, 10}}) {
    SCOPED_TRACE(std::to_string(t.hele) + " hele, nivå " + std::to_string(t.nivaa));
    Motor motor;
    NullstillSystem(motor, Nullstilling::Alt);
    for (int m = 0; m < kKamper; ++m)
      for (int s = 0; s < 3; ++s) motor.sys.Tegn[m][s] = (m < t.hele || s == 0) ? 1 : 0;
    motor.sys.Garanti = static_cast<std::uint8_t>(t.nivaa);
    motor.sys.OptimerGaranti = 1;
    tomUtgang(motor);
    OppdaterKategorier(motor.sys);
    totpris(motor.sys);
    BeregnSystem(motor);
    std::vector<Rekke> spilt;
    for (const auto& n : motor.rekkeliste)
      if (teller(n)) spilt.push_back(n.rekke);
    ASSERT_EQ(static_cast<std::int64_t>(motor.rekkeliste.size()), motor.TotalRekker);
    EXPECT_EQ(static_cast<std::int64_t>(spilt.size()), motor.sys.Systemrekker);
    EXPECT_LE(motor.sys.Systemrekker, dekkekodeStorrelse(t.hele, 0, 13 - t.nivaa));
    std::int64_t ramme = 1;
    for (int i = 0; i < t.hele; ++i) ramme *= 3;
    ASSERT_EQ(motor.TotalRekker, ramme);
    for (const auto& n : motor.rekkeliste) {
      const bool naer = std::any_of(spilt.begin(), spilt.end(),
                                    [&](Rekke c) { return avstand(c, n.rekke) <= 13 - t.nivaa; });
      ASSERT_TRUE(naer) << "a row not within " << 13 - t.nivaa << " of a played row";
    }
  }
}

// Handed the rows the partition's own reduction kept, it never keeps more, and still covers
// every row.
TEST(OptimertGaranti, NeverMoreRowsThanTheGuaranteeReductionItStartsFrom) {
  for (int nr = 0; nr < 12; ++nr) {
    std::mt19937 rng(static_cast<unsigned>(nr * 7 + 3));
    const testhjelp::Partisjon p = testhjelp::tilfeldigPartisjon(rng, 200, 3000);
    for (const int nivaa : {12, 11, 10}) {
      Rekkeliste liste = p.liste;
      Opptak g;
      Garantireduksjon(g.k, liste, 0, nivaa, p.antallSikre, 100);
      const std::int64_t gradig = antallTalt(liste);
      const Rekkeliste redusert = liste;
      Opptak o;
      const Optimeringsresultat r = OptimertGaranti(o.k, liste, nivaa, 20, 100, {0});
      SCOPED_TRACE("nr " + std::to_string(nr) + " nivå " + std::to_string(nivaa));
      EXPECT_LE(r.rader, gradig);
      sjekkLofte(redusert, liste, nivaa, r);
    }
  }
}

TEST(OptimertGaranti, SameRowsEveryTime) {
  std::mt19937 rng(99);
  const System s = tilfeldigSystem(rng, 1500, 4000);
  for (const int nivaa : {12, 10}) {
    Rekkeliste a = s.liste;
    Rekkeliste b = s.liste;
    Opptak oa;
    Opptak ob;
    Optimeringsoppsett oppsett;
    oppsett.innsats = 5'000'000;
    OptimertGaranti(oa.k, a, nivaa, 20, 100, oppsett);
    OptimertGaranti(ob.k, b, nivaa, 20, 100, oppsett);
    EXPECT_EQ(testhjelp::merker(a), testhjelp::merker(b));
  }
}

// More work never gives more rows, and on a system whose start leaves room the search finds
// fewer at every level.
TEST(OptimertGaranti, MoreWorkNeverGivesMoreRows) {
  std::mt19937 rng(7);
  const System s = tilfeldigSystem(rng, 2000, 5000);
  // The work pays somewhere: a level whose start is already a table code the search cannot
  // better (10 right here) may stay where it starts, the three together may not.
  std::int64_t start = 0;
  std::int64_t mest = 0;
  for (const int nivaa : {12, 11, 10}) {
    std::int64_t forrige = INT64_MAX;
    for (const std::int64_t innsats : {0LL, 3'000'000LL, 30'000'000LL}) {
      Rekkeliste liste = s.liste;
      Opptak o;
      const Optimeringsresultat r = OptimertGaranti(o.k, liste, nivaa, 20, 100, {innsats});
      EXPECT_LE(r.rader, forrige) << "nivå " << nivaa << " innsats " << innsats;
      if (innsats == 0) start += r.rader;
      forrige = r.rader;
    }
    mest += forrige;
  }
  EXPECT_LT(mest, start);
}

TEST(OptimertGaranti, CancelLeavesTheListAsItWasAndTheGaugeMoves) {
  const Rekkeliste alle = testhjelp::rader({"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1", "1", "1", "1",
                                            "1"});
  Rekkeliste liste = alle;
  Opptak o;
  o.steg = 30;
  o.vedGauge = [&o](int p) {
    if (p >= 40) o.avbryt = true;
  };
  const Optimeringsresultat r = OptimertGaranti(o.k, liste, 12, 20, 100, {1'000'000'000});
  EXPECT_FALSE(r.fullfort);
  EXPECT_EQ(testhjelp::merker(liste), testhjelp::merker(alle));
  ASSERT_FALSE(o.gauge.empty());
  EXPECT_TRUE(std::is_sorted(o.gauge.begin(), o.gauge.end()));
  EXPECT_GE(o.gauge.front(), 30);

  // Not cancelled: the gauge ends at the reduction's last step.
  Opptak ferdig;
  ferdig.steg = 30;
  liste = alle;
  ASSERT_TRUE(OptimertGaranti(ferdig.k, liste, 12, 20, 100, {1'000'000}).fullfort);
  EXPECT_EQ(ferdig.steg.load(), 50);
  EXPECT_EQ(ferdig.gauge.back(), 50);
}

}  // namespace
