#include "engine/Slump.h"

#include <gtest/gtest.h>

#include <random>

#include "GarantiHjelp.h"

namespace {

using namespace engine;
using testhjelp::Opptak;

// The random reduction as described, in floating point: each draw seed / 2^32 against p.
std::vector<int> referanse(Rekkeliste liste, int redProsent, std::int64_t systemrekker, std::int64_t spillFor) {
  const double p = redProsent / 100.0;
  const std::int64_t tasUt = systemrekker - spillFor;
  std::int64_t tatt = 0;
  std::uint64_t fro = 123123123;
  while (tatt < tasUt) {
    for (auto& n : liste) {
      if (!teller(n)) continue;
      fro = (fro * 134775813u + 1u) % 4294967296u;
      if (static_cast<double>(fro) / 4294967296.0 >= p) {
        n.Merke = 1;
        if (++tatt == tasUt) break;
      }
    }
  }
  return testhjelp::merker(liste);
}

Rekkeliste liste(std::size_t n, unsigned fro) {
  std::mt19937 rng(fro);
  Rekkeliste l(n);
  for (auto& node : l) {
    node.rekke = static_cast<Rekke>(rng()) & kRekkeMaske;
    const auto t = rng() % 10;
    node.Merke = t == 0   ? 1
                 : t == 1 ? static_cast<std::uint16_t>(101 + rng() % 899)
                 : t == 2 ? 1000
                 : t == 3 ? 1003
                          : 0;
  }
  return l;
}

TEST(Slumpreduksjon, TakesOutExactlyTheDifferenceAsTheDrawsSay) {
  for (const int prosent : {1, 2, 10, 25, 33, 50, 75, 90, 98, 99}) {
    Rekkeliste l = liste(3000, static_cast<unsigned>(prosent));
    const std::int64_t talt = antallTalt(l);
    const std::int64_t spill = talt * prosent / 100;
    const auto forventet = referanse(l, prosent, talt, spill);
    Opptak o;
    Slumpreduksjon(o.k, l, prosent, talt, spill);
    EXPECT_EQ(testhjelp::merker(l), forventet) << prosent;
    EXPECT_EQ(antallTalt(l), spill) << prosent;
  }
}

TEST(Slumpreduksjon, SameListAndPriceGiveTheSameRows) {
  Rekkeliste a = liste(1000, 5), b = liste(1000, 5);
  Opptak o;
  Slumpreduksjon(o.k, a, 40, antallTalt(a), 300);
  Slumpreduksjon(o.k, b, 40, antallTalt(b), 300);
  EXPECT_EQ(testhjelp::merker(a), testhjelp::merker(b));
}

// Only rows that can still go draw: rows already out or in working state do not move the sequence.
TEST(Slumpreduksjon, OnlyCountedRowsDraw) {
  const Rekkeliste original = liste(800, 9);
  Rekkeliste blandet = original;
  Rekkeliste talte;
  for (const auto& n : original)
    if (teller(n)) talte.push_back(n);
  Opptak o;
  const std::int64_t n = antallTalt(talte);
  Slumpreduksjon(o.k, blandet, 60, n, n / 2);
  Slumpreduksjon(o.k, talte, 60, n, n / 2);
  std::vector<int> fraBlandet;
  for (std::size_t i = 0; i < blandet.size(); ++i) {
    if (teller(original[i])) {
      fraBlandet.push_back(blandet[i].Merke);
    } else {
      EXPECT_EQ(blandet[i].Merke, original[i].Merke);
    }
  }
  EXPECT_EQ(fraBlandet, testhjelp::merker(talte));
}

TEST(Slumpreduksjon, NothingToTakeOutLeavesTheList) {
  for (const auto& [prosent, spill] : {std::pair{100, 50}, std::pair{60, 300}, std::pair{60, 400}}) {
    Rekkeliste l = liste(400, 2);
    const auto for_ = testhjelp::merker(l);
    Opptak o;
    Slumpreduksjon(o.k, l, prosent, std::min<std::int64_t>(antallTalt(l), 300), spill);
    EXPECT_EQ(testhjelp::merker(l), for_);
  }
}

TEST(Slumpreduksjon, CancelStopsWithFewerTakenOut) {
  Rekkeliste l = liste(5000, 4);
  const std::int64_t talt = antallTalt(l);
  Opptak o;
  o.avbryt = true;
  Slumpreduksjon(o.k, l, 20, talt, talt / 5);
  EXPECT_GT(antallTalt(l), talt / 5);
  EXPECT_GE(antallTalt(l), talt - 1);
}

}  // namespace
