#include "engine/Optimert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "GarantiHjelp.h"
#include "engine/Dekkekoder.h"
#include "engine/Garanti.h"

namespace {

using namespace engine;
using testhjelp::Opptak;

// Marks every word of the space within the radius of a code word; true when all are marked.
bool dekkerRommet(const Dekkekode& kode, int radius) {
  const std::size_t n = kode.lengde();
  std::vector<int> grunntall(n);
  std::vector<std::int64_t> vekt(n);
  std::int64_t storrelse = 1;
  for (std::size_t i = 0; i < n; ++i) {
    grunntall[i] = static_cast<int>(i) < kode.ternare ? 3 : 2;
    vekt[i] = storrelse;
    storrelse *= grunntall[i];
  }
  std::vector<std::uint8_t> dekket(static_cast<std::size_t>(storrelse), 0);
  std::function<void(const std::uint8_t*, std::size_t, int, std::int64_t)> merk =
      [&](const std::uint8_t* ord, std::size_t fra, int igjen, std::int64_t nr) {
        dekket[static_cast<std::size_t>(nr)] = 1;
        if (igjen == 0) return;
        for (std::size_t i = fra; i < n; ++i)
          for (int s = 0; s < grunntall[i]; ++s)
            if (s != ord[i]) merk(ord, i + 1, igjen - 1, nr + (s - ord[i]) * vekt[i]);
      };
  for (std::size_t w = 0; w < kode.antall(); ++w) {
    const std::uint8_t* ord = kode.ord.data() + w * n;
    std::int64_t k = 0;
    for (std::size_t i = 0; i < n; ++i) k += ord[i] * vekt[i];
    merk(ord, 0, radius, k);
  }
  return std::all_of(dekket.begin(), dekket.end(), [](std::uint8_t d) { return d != 0; });
}

TEST(Dekkekoder, KnownCodesAndTheirSumsCoverTheirSpace) {
  struct Tilfelle {
    int ternare, binare, radius;
    std::int64_t antall;
  };
  const Tilfelle tilfeller[] = {
      {4, 0, 1, 9},       // ternary Hamming, perfect
      {13, 0, 1, 59049},  // ternary Hamming, perfect
      {11, 0, 2, 729},    // ternary Golay, perfect
      {0, 7, 1, 16},      // binary Hamming, perfect
      {13, 0, 2, 6561},   // Golay and two free matches
      {13, 0, 3, 2187},   // Golay and a constant pair
      {5, 0, 1, 27},      // Hamming and one free match
      {6, 3, 2, 162},     // mixed: Hamming, two free fulls, a constant binary triple
      {2, 2, 1, 12},     {1, 0, 1, 1}, {0, 0, 2, 1},
  };
  for (const auto& t : tilfeller) {
    const Dekkekode kode = lagDekkekode(t.ternare, t.binare, t.radius);
    EXPECT_EQ(dekkekodeStorrelse(t.ternare, t.binare, t.radius), t.antall) << t.ternare << "+" << t.binare;
    EXPECT_EQ(static_cast<std::int64_t>(kode.antall()), t.antall) << t.ternare << "+" << t.binare;
    EXPECT_TRUE(dekkerRommet(kode, t.radius)) << t.ternare << "+" << t.binare << " radius " << t.radius;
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
      {5, 0, 12, 27, 23},    {4, 0, 11, 3, 3}, {13, 0, 12, 59049, 59049},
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

TEST(OptimertGaranti, MoreWorkNeverGivesMoreRows) {
  std::mt19937 rng(7);
  const System s = tilfeldigSystem(rng, 2000, 5000);
  std::int64_t forrige = INT64_MAX;
  for (const std::int64_t innsats : {0LL, 3'000'000LL, 30'000'000LL}) {
    Rekkeliste liste = s.liste;
    Opptak o;
    const Optimeringsresultat r = OptimertGaranti(o.k, liste, 12, 20, 100, {innsats});
    EXPECT_LE(r.rader, forrige) << "innsats " << innsats;
    forrige = r.rader;
  }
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
