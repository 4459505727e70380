#include <gtest/gtest.h>

#include <random>

#include "MaalReferanse.h"
#include "engine/Modell.h"
#include "engine/Sjekk.h"

namespace {

using namespace engine;
using referanse::rekke;

// The base-row check of one row, match by match as the rules read, with the closing step 14.
bool referanseUtgang(const SystemRec& sys, const UtgangRec& u, Rekke r, Utgangsfeil& feil) {
  const auto toPlasser = [](int l, int& a, int& b) {
    if (l > a) {
      b = a;
      a = l;
    } else if (l > b) {
      b = l;
    }
  };
  bool rett[15] = {};
  int rette = 0;
  Rekke rettmaske = 0;
  for (int m = 1; m <= 13; ++m) {
    const int s = tegn(r, m);
    rett[m] = s != 0 && u.Tegn[m - 1][s - 1] == 1;
    if (rett[m]) {
      ++rette;
      rettmaske = medTegn(rettmaske, m, s);
    }
  }
  if (u.TilleggAktiv != 1) {
    if (rette >= u.MinRatt && rette <= u.MaxRatt) return true;
    feil[0] = {1, static_cast<std::uint8_t>(rette), u.MinRatt, u.MaxRatt};
    return false;
  }
  int perTegn[4] = {}, lengstPerTegn[4] = {0, 1, 1, 1};
  int rettLengde = 0, a10 = 0, a11 = 0;
  int lengde = 0, kode = 0, a8 = 0, a9 = 0;
  for (int i = 1; i <= 14; ++i) {
    const bool er = i <= 13 && rett[i];
    const int s = i <= 13 ? tegn(r, i) : 0;
    if (er) ++perTegn[s];
    if (er) {
      ++rettLengde;
    } else if (rettLengde > 0) {
      toPlasser(rettLengde, a10, a11);
      rettLengde = 0;
    }
    if (er && lengde > 0 && s == kode) {
      ++lengde;
    } else {
      if (lengde > 0) {
        lengstPerTegn[kode] = std::max(lengstPerTegn[kode], lengde);
        toPlasser(lengde, a8, a9);
      }
      lengde = er ? 1 : 0;
      kode = s;
    }
  }
  for (int* v : {&a8, &a9, &a10, &a11})
    if (*v == 0) *v = 1;

  bool feilet = false;
  const auto prov = [&](int entry, int verdi, int min, int max) {
    if (verdi < min || verdi > max) {
      feil[entry] = {1, static_cast<std::uint8_t>(verdi), static_cast<std::uint8_t>(min),
                     static_cast<std::uint8_t>(max)};
      feilet = true;
    }
  };
  prov(0, rette, u.MinRatt, u.MaxRatt);
  const int verdi[12] = {
      perTegn[1], perTegn[2], perTegn[3], 0, lengstPerTegn[1], lengstPerTegn[2], lengstPerTegn[3], a8, a9, a10, a11, 0};
  const int tillegg[10] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11};
  for (int e = 1; e <= 10; ++e) {
    const Reduksjon& t = u.Tillegg[tillegg[e - 1] - 1];
    prov(e, verdi[tillegg[e - 1] - 1], t.Min, t.Max);
  }
  if (!feilet) {
    const Rekke p = TilPoengrekke(sys, rettmaske);
    int sum = 0;
    for (int m = 1; m <= 13; ++m) sum += tegn(p, m);
    prov(11, sum, u.Tillegg[11].Min, u.Tillegg[11].Max);
  }
  return !feilet;
}

class UtgangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NullstillSystem(motor_, Nullstilling::Alt);
    nullstillUtgang(u_);
    for (auto& e : feil_) e = {0, 0, 0, 0};
  }

  // Covers the signs of a row text on every match ("1X2..." one sign per match).
  void dekk(const char* rad) {
    for (int m = 1; m <= 13; ++m) u_.Tegn[m - 1][tegn(rekke(rad), m) - 1] = 1;
  }
  void dekkAlt() {
    for (auto& kamp : u_.Tegn)
      for (auto& s : kamp) s = 1;
  }

  Rekkeliste liste(std::initializer_list<const char*> rader) {
    Rekkeliste l;
    for (const char* r : rader) l.push_back(RekkeNode{rekke(r)});
    return l;
  }

  Motor motor_;
  Kontekst k_{motor_};
  UtgangRec u_{};
  Utgangsfeil feil_{};
};

TEST_F(UtgangTest, RightsLimitKeepsRowsWithEnoughRights) {
  dekk("1111111111111");
  u_.MinRatt = 10;
  auto l = liste({"1111111111111", "111111111XXX1", "11111111XXX22", "XXXXXXXXXXXXX", "2111111111112"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].rekke, rekke("1111111111111"));
  EXPECT_EQ(l[1].rekke, rekke("111111111XXX1"));
  EXPECT_EQ(l[2].rekke, rekke("2111111111112"));
  // Entry 0 holds the last failing row: 0 rights against 10..13; nothing else was written.
  EXPECT_EQ(feil_[0], (std::array<std::uint8_t, 4>{1, 0, 10, 13}));
  for (int e = 1; e < 12; ++e) EXPECT_EQ(feil_[e][0], 0) << e;

  // As a category-2 condition the same base row counts those rows and keeps every row.
  u_.Kat = 2;
  l = liste({"1111111111111", "11111111XXX22", "2111111111112"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].KatTeller[1], 1);
  EXPECT_EQ(l[1].KatTeller[1], 0);
  EXPECT_EQ(l[2].KatTeller[1], 1);
}

TEST_F(UtgangTest, WithoutAdditionsTheirLimitsAreNotRead) {
  dekk("1111111111111");
  u_.Tillegg[0] = {13, 13, 0};  // narrow, but TilleggAktiv says no additions
  u_.TilleggAktiv = 0;
  auto l = liste({"111111111111X"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  EXPECT_EQ(l.size(), 1u);
  for (const auto& e : feil_) EXPECT_EQ(e[0], 0);
}

// Every covered sign is right, so each addition reads its value off the worked row; one addition
// at a time is narrowed just past it and must fail alone, in its own entry.
TEST_F(UtgangTest, EachAdditionFailsIntoItsOwnEntry) {
  struct Fall {
    int tillegg;  // 1..12
    int entry;
    int verdi;
  };
  const Fall fall[] = {
      {1, 1, 6},
      {2, 2, 3},
      {3, 3, 4},  // signs among the right matches
      {5, 4, 2},
      {6, 5, 2},
      {7, 6, 3},  // longest run per sign
      {8, 7, 3},
      {9, 8, 2},  // longest and second over all signs
      {10, 9, 13},
      {11, 10, 1},                      // runs of rights: one run, the second raised to 1
      {12, 11, 6 * 1 + 3 * 2 + 4 * 3},  // points of the right matches
  };
  for (const auto& f : fall) {
    SetUp();
    dekkAlt();
    for (int m = 0; m < 13; ++m)
      for (int s = 0; s < 3; ++s) motor_.sys.Poeng[m][s] = static_cast<std::uint8_t>(s + 1);
    u_.TilleggAktiv = 1;
    const std::uint8_t topp = f.tillegg == 12 ? 39 : 13;
    u_.Tillegg[f.tillegg - 1] = {static_cast<std::uint8_t>(f.verdi + 1), topp, 0};
    auto l = liste({"11X2221XX1211"});
    SjekkUtgang(k_, l, 0, u_, feil_);
    EXPECT_TRUE(l.empty()) << f.tillegg;
    for (int e = 0; e < 12; ++e) {
      if (e == f.entry) {
        EXPECT_EQ(feil_[e], (std::array<std::uint8_t, 4>{1, static_cast<std::uint8_t>(f.verdi),
                                                         static_cast<std::uint8_t>(f.verdi + 1), topp}))
            << f.tillegg;
      } else {
        EXPECT_EQ(feil_[e][0], 0) << f.tillegg << " entry " << e;
      }
    }
  }
}

TEST_F(UtgangTest, FailedRightsStillRecordAdditionsButNotPoints) {
  dekk("1111111111111");
  for (auto& kamp : motor_.sys.Poeng) kamp[0] = 1;
  u_.TilleggAktiv = 1;
  u_.MinRatt = 13;
  u_.Tillegg[0] = {13, 13, 0};   // "Antal 1"
  u_.Tillegg[11] = {39, 39, 0};  // "S:a poäng", out of reach
  auto l = liste({"X111111111111"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(feil_[0], (std::array<std::uint8_t, 4>{1, 12, 13, 13}));
  EXPECT_EQ(feil_[1], (std::array<std::uint8_t, 4>{1, 12, 13, 13}));
  EXPECT_EQ(feil_[11][0], 0);  // not evaluated

  // A row passing everything else is checked for its points.
  l = liste({"1111111111111"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(feil_[11], (std::array<std::uint8_t, 4>{1, 13, 39, 39}));
}

TEST_F(UtgangTest, SignRunAdditionReadsOneWithoutRightRuns) {
  dekk("XXXXXXXXXXXXX");
  u_.TilleggAktiv = 1;
  u_.Tillegg[4] = {0, 0, 0};  // "Antal 1 rad" at most 0
  auto l = liste({"XXXXXXXXXXXXX", "1111111111111", "2222222222222"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(feil_[4], (std::array<std::uint8_t, 4>{1, 1, 0, 0}));
}

// Bytes only a damaged file holds: covered means exactly 1, a row's code 0 is never right, points
// above 3 count as 3, TilleggAktiv other than 1 means no additions, Kat above 9 does nothing.
TEST_F(UtgangTest, DamagedBytesAreReadSafely) {
  for (int m = 0; m < 13; ++m) {
    u_.Tegn[m][0] = 1;
    u_.Tegn[m][1] = 2;    // not a covered sign
    u_.Tegn[m][2] = 255;  // nor this
    motor_.sys.Poeng[m][0] = 200;
  }
  u_.MinRatt = 13;
  u_.TilleggAktiv = 7;
  u_.Tillegg[0] = {0, 0, 0};  // "Antal 1" at most 0, not read without additions
  auto l = liste({"1111111111111", "111111111111X", "1111111111110"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].rekke, rekke("1111111111111"));
  EXPECT_EQ(feil_[0], (std::array<std::uint8_t, 4>{1, 12, 13, 13}));

  // With additions: the points of thirteen right 1s are 13 x 3.
  u_.TilleggAktiv = 1;
  u_.Tillegg[0] = {0, 13, 0};
  u_.Tillegg[11] = {0, 38, 0};
  l = liste({"1111111111111"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(feil_[11], (std::array<std::uint8_t, 4>{1, 39, 0, 38}));

  // Kat 12: nothing removed, nothing counted.
  u_.Kat = 12;
  l = liste({"XXXXXXXXXXXXX", "1111111111111"});
  SjekkUtgang(k_, l, 0, u_, feil_);
  ASSERT_EQ(l.size(), 2u);
  for (const auto& n : l) EXPECT_EQ(n.KatTeller, (std::array<std::uint8_t, 9>{}));
}

TEST_F(UtgangTest, CancelStopsAfterTheCurrentRow) {
  dekk("1111111111111");
  u_.MinRatt = 13;
  auto l = liste({"XXXXXXXXXXXXX", "XXXXXXXXXXXXX", "1111111111111"});
  motor_.Avbryt = true;
  SjekkUtgang(k_, l, 0, u_, feil_);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].rekke, rekke("XXXXXXXXXXXXX"));
}

// Random base rows, limits, additions and points against the row-by-row rules.
TEST_F(UtgangTest, MatchesTheRulesOnRandomBaseRows) {
  std::mt19937 g(1401);
  std::bernoulli_distribution halv(0.5);
  std::uniform_int_distribution<int> tilTretten(0, 13), poeng(0, 3), byte(0, 255);
  Rekkeliste rader;
  for (int i = 0; i < 600; ++i)
    rader.push_back(RekkeNode{i % 2 ? referanse::tilfeldig(g) : referanse::tilfeldigKlumpet(g)});
  for (int runde = 0; runde < 300; ++runde) {
    UtgangRec u{};
    nullstillUtgang(u);
    for (auto& kamp : u.Tegn)
      for (auto& s : kamp) s = halv(g) ? 1 : (runde % 10 == 9 ? static_cast<std::uint8_t>(byte(g)) : 0);
    for (auto& kamp : motor_.sys.Poeng)
      for (auto& p : kamp) p = static_cast<std::uint8_t>(poeng(g));
    u.MinRatt = static_cast<std::uint8_t>(tilTretten(g) / 2);
    u.MaxRatt = static_cast<std::uint8_t>(6 + tilTretten(g) / 2);
    u.TilleggAktiv = runde % 4 == 0 ? 0 : 1;
    for (int t = 0; t < 12; ++t) {
      if (t == 3 || halv(g)) continue;  // addition 4 is reserved; the others narrowed half the time
      const int topp = t == 11 ? 39 : 13;
      std::uniform_int_distribution<int> grense(0, topp);
      int a = grense(g) / 3, b = topp - grense(g) / 3;
      u.Tillegg[t] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(byte(g))};
    }
    u.Kat = runde % 3 == 0 ? 4 : 0;
    if (runde % 25 == 24) {
      // Every byte as a damaged file may hold it, TilleggAktiv and Kat included.
      auto* bytes = reinterpret_cast<std::uint8_t*>(&u);
      for (std::size_t i = 0; i < sizeof u; ++i) bytes[i] = static_cast<std::uint8_t>(byte(g));
      if (runde % 50 == 49) u.TilleggAktiv = 1;
      for (auto& kamp : motor_.sys.Poeng)
        for (auto& p : kamp) p = static_cast<std::uint8_t>(byte(g));
    }

    Utgangsfeil venterFeil, feil;
    for (auto& e : venterFeil) e = {0xAB, 0xAB, 0xAB, 0xAB};
    feil = venterFeil;
    Rekkeliste venter;
    for (const auto& n : rader) {
      const bool ok = referanseUtgang(motor_.sys, u, n.rekke, venterFeil);
      if (ok || u.Kat != 0) {
        venter.push_back(n);
        if (ok && u.Kat >= 1 && u.Kat <= 9) ++venter.back().KatTeller[u.Kat - 1];
      }
    }
    Rekkeliste l = rader;
    SjekkUtgang(k_, l, 0, u, feil);
    ASSERT_EQ(l.size(), venter.size()) << runde;
    for (std::size_t i = 0; i < l.size(); ++i) {
      ASSERT_EQ(l[i].rekke, venter[i].rekke) << runde << " " << i;
      ASSERT_EQ(l[i].KatTeller, venter[i].KatTeller) << runde << " " << i;
    }
    ASSERT_EQ(feil, venterFeil) << runde;
  }
}

}  // namespace
