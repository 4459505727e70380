#include "engine/Maal.h"

#include <gtest/gtest.h>

#include <bit>

#include "MaalReferanse.h"
#include "engine/Modell.h"

namespace {

using namespace engine;
using referanse::rekke;

struct Tre {
  int en, x, to;
};

Tre tre(int (*f)(Rekke, int), Rekke r) { return {f(r, 1), f(r, 2), f(r, 3)}; }

void forvent(Tre faktisk, Tre venter, const char* navn) {
  EXPECT_EQ(faktisk.en, venter.en) << navn << " 1";
  EXPECT_EQ(faktisk.x, venter.x) << navn << " X";
  EXPECT_EQ(faktisk.to, venter.to) << navn << " 2";
}

TEST(Maal, WorkedRowWithRunsAndDistances) {
  const Rekke r = rekke("11X2221XX1211");
  forvent(tre(maal::Antall, r), {6, 3, 4}, "Antall");
  forvent(tre(maal::Rad, r), {2, 2, 3}, "Rad");
  forvent(tre(maal::Rad2, r), {2, 1, 1}, "Rad2");
  forvent(tre(maal::Avstand, r), {5, 5, 5}, "Avstand");
  forvent(tre(maal::Avstand2, r), {3, 1, 1}, "Avstand2");
  forvent(tre(maal::Ensam, r), {2, 1, 1}, "Ensam");
  EXPECT_EQ(maal::Olika(r), 4);
  EXPECT_EQ(maal::Olika2(r), 3);
  EXPECT_EQ(maal::Gruppsplit(r), 0);
}

TEST(Maal, WorkedAlternatingRow) {
  const Rekke r = rekke("1X21X21X21X21");
  EXPECT_EQ(maal::Olika(r), 13);
  EXPECT_EQ(maal::Olika2(r), 0);
  forvent(tre(maal::Rad, r), {1, 1, 1}, "Rad");
  forvent(tre(maal::Avstand, r), {3, 3, 3}, "Avstand");
  forvent(tre(maal::Ensam, r), {5, 4, 4}, "Ensam");
  EXPECT_EQ(maal::Gruppsplit(r), 4);
}

TEST(Maal, WorkedRowOfOnlyOnes) {
  const Rekke r = rekke("1111111111111");
  EXPECT_EQ(maal::Rad(r, 1), 13);
  EXPECT_EQ(maal::Rad2(r, 1), 0);
  EXPECT_EQ(maal::Avstand(r, 1), 1);
  EXPECT_EQ(maal::Ensam(r, 1), 0);
  EXPECT_EQ(maal::Olika(r), 0);
  EXPECT_EQ(maal::Antall(r, 2), 0);
  EXPECT_EQ(maal::Avstand(r, 2), 0);
}

TEST(Maal, MaalVerdiGivesOneOrThreeValues) {
  const Rekke r = rekke("11X2221XX1211");
  const Maalverdi rad = maalVerdi(Maal::RadAlle, r);
  EXPECT_TRUE(rad.tre);
  EXPECT_EQ(rad.v, (std::array<std::uint8_t, 3>{2, 2, 3}));
  const Maalverdi avst = maalVerdi(Maal::Avstand2, r, 1);
  EXPECT_FALSE(avst.tre);
  EXPECT_EQ(avst.v[0], 3);
  EXPECT_EQ(maalVerdi(Maal::Olika2, r).v[0], 3);
}

// Points rows carry code 0 for a sign worth no points.
TEST(Maal, CodeZeroInPointsRows) {
  struct Fall {
    const char* rad;
    int olika, olika2, gruppsplit, rad1, antall1;
  };
  const Fall fall[] = {
      // 0 is a code of its own for Olika: 0 1 0 1 ... alternates over all 13 matches; groups 1
      // and 3 open with 0.
      {"0101010101010", 13, 0, 2, 1, 6},
      // Two 0s are equal neighbours; a 0 breaks runs of 1.
      {"1100111002323", 5, 2, 1, 3, 5},
      // Every neighbour differs, but the first group opens with 0 and so is never split.
      {"0121231232323", 13, 0, 3, 1, 3},
      // Only 0s: nothing counts at all.
      {"0000000000000", 0, 0, 0, 0, 0},
  };
  for (const auto& f : fall) {
    const Rekke r = referanse::poengrekke(f.rad);
    EXPECT_EQ(maal::Olika(r), f.olika) << f.rad;
    EXPECT_EQ(maal::Olika2(r), f.olika2) << f.rad;
    EXPECT_EQ(maal::Gruppsplit(r), f.gruppsplit) << f.rad;
    EXPECT_EQ(maal::Rad(r, 1), f.rad1) << f.rad;
    EXPECT_EQ(maal::Antall(r, 1), f.antall1) << f.rad;
  }
}

TEST(Maal, GruppsplitReadsTheLastGroupOverFourMatches) {
  // Groups 1-3, 4-6, 7-9 split; the last group 1X21 is split too, 1X11 is not.
  EXPECT_EQ(maal::Gruppsplit(rekke("1X21X21X21X21")), 4);
  EXPECT_EQ(maal::Gruppsplit(rekke("1X21X21X21X11")), 3);
  // Matches 9 and 10 are equal but lie in different groups.
  EXPECT_EQ(maal::Gruppsplit(rekke("1X21X21X22X21")), 4);
}

TEST(Maal, OlikaLimitsReadOneAsZero) {
  EXPECT_EQ(justerteGrenser(Maal::Olika, 1, 0).min, 0);
  EXPECT_EQ(justerteGrenser(Maal::Olika, 1, 0).max, 1);
  EXPECT_EQ(justerteGrenser(Maal::Olika2, 1, 5).min, 0);
  EXPECT_EQ(justerteGrenser(Maal::Olika2, 2, 0).max, 1);
  // Other measures keep their limits as they are.
  EXPECT_EQ(justerteGrenser(Maal::Rad, 1, 0).min, 1);
  EXPECT_EQ(justerteGrenser(Maal::Rad, 1, 0).max, 0);
}

TEST(Maal, FulfilledWhenAnyOfThreeValuesIsInside) {
  EXPECT_TRUE(oppfylt(Maalverdi{{0, 13, 4}, true}, {3, 6}));
  EXPECT_FALSE(oppfylt(Maalverdi{{0, 13, 2}, true}, {3, 6}));
  EXPECT_FALSE(oppfylt(Maalverdi{{4, 13, 2}, false}, {5, 6}));
  EXPECT_FALSE(oppfylt(Maalverdi{{4, 0, 0}, false}, {5, 3}));  // Min above Max: nothing passes
}

// Every measure of the fast forms against the plain ones.
void sammenlign(Rekke r, const char* hva) {
  const referanse::Koder k = referanse::pakkUt(r);
  for (int c = 1; c <= 3; ++c) {
    ASSERT_EQ(maal::Antall(r, c), referanse::antall(k, c)) << hva << " " << r << " c" << c;
    ASSERT_EQ(maal::Rad(r, c), referanse::rad(k, c)) << hva << " " << r << " c" << c;
    ASSERT_EQ(maal::Rad2(r, c), referanse::rad2(k, c)) << hva << " " << r << " c" << c;
    ASSERT_EQ(maal::Avstand(r, c), referanse::avstand(k, c)) << hva << " " << r << " c" << c;
    ASSERT_EQ(maal::Avstand2(r, c), referanse::avstand2(k, c)) << hva << " " << r << " c" << c;
    ASSERT_EQ(maal::Ensam(r, c), referanse::ensam(k, c)) << hva << " " << r << " c" << c;
  }
  ASSERT_EQ(maal::Olika(r), referanse::olika(k)) << hva << " " << r;
  ASSERT_EQ(maal::Olika2(r), referanse::olika2(k)) << hva << " " << r;
  ASSERT_EQ(maal::Gruppsplit(r), referanse::gruppsplit(k)) << hva << " " << r;
}

TEST(Maal, MatchesPlainFormOnRandomSignRows) {
  std::mt19937 g(1301);
  for (int i = 0; i < 20000; ++i) sammenlign(referanse::tilfeldig(g), "jevn");
  for (int i = 0; i < 20000; ++i) sammenlign(referanse::tilfeldigKlumpet(g), "klumpet");
}

TEST(Maal, MatchesPlainFormOnRandomPointsRows) {
  std::mt19937 g(1302);
  SystemRec sys{};
  for (int runde = 0; runde < 40; ++runde) {
    // A points frame with plenty of 0s, and now and then a damaged value above 3.
    std::uniform_int_distribution<int> p(0, runde % 5 == 4 ? 9 : 3);
    for (auto& kamp : sys.Poeng)
      for (auto& v : kamp) v = static_cast<std::uint8_t>(p(g));
    const Kodetabell poengkoder(sys);
    for (int i = 0; i < 1000; ++i) {
      const Rekke r = i % 2 ? referanse::tilfeldig(g) : referanse::tilfeldigKlumpet(g);
      const Rekke pr = TilPoengrekke(sys, r);
      sammenlign(pr, "poeng");
      // The points table reads exactly the codes of the points row.
      ASSERT_EQ(poengkoder(r), Kodetabell::tegn()(pr)) << r;
    }
  }
}

TEST(Maal, CodeMasksCoverEveryMatchOnce) {
  std::mt19937 g(1303);
  for (int i = 0; i < 5000; ++i) {
    const Rekke r = referanse::tilfeldig(g, 0, 3);
    const Kodemasker k = Kodetabell::tegn()(r);
    EXPECT_EQ(maske(k, 0) | maske(k, 1) | maske(k, 2) | maske(k, 3), kKampmaske);
    EXPECT_EQ(std::popcount(k), 13);
    for (int m = 1; m <= 13; ++m) EXPECT_TRUE((maske(k, tegn(r, m)) >> (m - 1)) & 1u);
  }
  // Bits above match 13 are no match: a damaged row reads the same as its clean form.
  EXPECT_EQ(Kodetabell::tegn()(0xFC000000u | rekke("1X21X21X21X21")), Kodetabell::tegn()(rekke("1X21X21X21X21")));
}

TEST(Maal, OppfyllerMeasuresPointsConditionsOnThePointsRow) {
  SystemRec sys{};
  for (int m = 0; m < 13; ++m) {
    sys.Poeng[m][0] = 1;  // "1" is worth 1 point
    sys.Poeng[m][1] = 2;  // "X" 2
    sys.Poeng[m][2] = 0;  // "2" nothing
  }
  const Betingelse& antall2p = kBetingelser[28];  // "Antal 2p"
  ASSERT_STREQ(antall2p.tekst, "Antal 2p");
  const Rekke r = rekke("XXX2222111111");
  EXPECT_TRUE(oppfyller(sys, antall2p, Reduksjon{3, 3, 0}, r));
  EXPECT_FALSE(oppfyller(sys, antall2p, Reduksjon{4, 13, 0}, r));
  const Betingelse& olika = kBetingelser[8];  // "Antal olika"
  ASSERT_STREQ(olika.tekst, "Antal olika");
  EXPECT_TRUE(oppfyller(sys, olika, Reduksjon{1, 0, 0}, rekke("1111111111111")));  // value 0 with limits read as 0..1
}

}  // namespace
