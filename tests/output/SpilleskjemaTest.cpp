// What the play schedule lists: the two-column tables of conditions and additions, the used base
// rows and categories, the order of the sections and the subtitle.
#include <gtest/gtest.h>

#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "output/Spilleskjema.h"

namespace {

using output::Seksjon;

engine::SystemRec tomt() {
  engine::Motor motor;
  engine::NullstillSystem(motor, engine::Nullstilling::Alt);
  return motor.sys;
}

// Narrows a condition of a group by its grid row (1-based).
void begrens(engine::SystemRec& s, engine::Gruppe g, int rad, int max, int kat = 0) {
  for (const auto& b : engine::gruppe(g))
    if (b.rad == rad) {
      engine::red(s, b).Max = static_cast<std::uint8_t>(max);
      engine::red(s, b).Kat = static_cast<std::uint8_t>(kat);
    }
}

std::string kolonne(const std::vector<output::Tabellrad>& t, bool venstre) {
  std::string ut;
  for (const auto& r : t) ut += (venstre ? r.venstre : r.hoyre).tekst + "|";
  return ut;
}

TEST(Spilleskjema, ReductionTableColumns) {
  engine::SystemRec s = tomt();
  EXPECT_TRUE(output::reduksjonstabell(s).empty());

  using engine::Gruppe;
  begrens(s, Gruppe::TegnRed1, 1, 8, 2);  // block 1: left from the top
  begrens(s, Gruppe::TegnRed1, 2, 8);
  begrens(s, Gruppe::TegnRed1, 5, 5);   // block 2: right from the top
  begrens(s, Gruppe::TegnRed1, 10, 6);  // block 3: the shorter column (right, 1 line < 2)
  begrens(s, Gruppe::TegnRed1, 14, 3);  // block 4: a tie: left
  begrens(s, Gruppe::PoengRed1, 8, 9);  // group 2: left, below the longer column
  begrens(s, Gruppe::TegnRed2, 1, 9);   // group 3: left, below the longer column
  begrens(s, Gruppe::TegnRed2, 6, 9);   // its block 2: right, from the group's first row
  const auto t = output::reduksjonstabell(s);
  EXPECT_EQ(kolonne(t, true), "Antal 1|Antal X|Ensam 1|Ant. 1/2/3 rad|Antal 1 rad|");
  EXPECT_EQ(kolonne(t, false), "Ant. 1 rad|Avstånd 1|||Avstånd 1|");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].venstre.max, 8);
  EXPECT_EQ(t[0].venstre.tredje, 2);
  EXPECT_EQ(t[0].venstre.gruppe, 1);
  EXPECT_EQ(t[3].venstre.gruppe, 2);
  EXPECT_EQ(t[4].hoyre.gruppe, 3);
  EXPECT_EQ(t[2].hoyre.gruppe, 0);  // an empty slot

  // Without a first block the second goes to the left.
  engine::SystemRec andre = tomt();
  begrens(andre, Gruppe::TegnRed1, 9, 4);
  EXPECT_EQ(kolonne(output::reduksjonstabell(andre), true), "Antal olika|");
}

TEST(Spilleskjema, BaseRowsAdditionsAndCategories) {
  engine::SystemRec s = tomt();
  s.Utgang[4].Tegn[12][2] = 1;       // base row 5: only match 13 marked
  s.Utgang[9].Tegn[0][0] = 1;        // base row 10
  s.Utgang[9].Tillegg[0].Max = 5;    // "Antal 1"
  s.Utgang[9].Tillegg[11].Min = 12;  // "S:a poäng"
  s.Utgang[9].TilleggAktiv = 1;
  s.Utgang[20].Tillegg[0].Max = 5;  // no sign marked: not used, not listed
  s.Utgang[20].TilleggAktiv = 1;
  EXPECT_EQ(output::brukteUtganger(s), (std::vector<int>{5, 10}));
  const auto t = output::tilleggstabell(s);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].venstre.tekst, "Antal 1");
  EXPECT_EQ(t[1].venstre.tekst, "S:a poäng");
  EXPECT_EQ(t[1].venstre.min, 12);
  EXPECT_EQ(t[1].venstre.gruppe, 10);
  EXPECT_TRUE(t[0].hoyre.tom());

  s.Kategori[2] = {1, 49, 3};
  s.Kategori[4] = {1, 49, 0};  // no condition in it
  s.Kategori[6] = {0, 49, 2};  // no limit
  EXPECT_EQ(output::brukteKategorier(s), std::vector<int>{3});
}

TEST(Spilleskjema, Sections) {
  using V = std::vector<Seksjon>;
  const auto seksjoner = [](const engine::SystemRec& s, bool avansert) {
    return output::seksjoner(s, output::reduksjonstabell(s), output::tilleggstabell(s), avansert);
  };
  engine::SystemRec s = tomt();
  EXPECT_EQ(seksjoner(s, true), V{Seksjon::Kamper});
  s.Kategori[0] = {1, 49, 1};
  EXPECT_EQ(seksjoner(s, true), V{Seksjon::Kamper});  // categories only after conditions or base rows
  s.PoengMax = 38;
  EXPECT_EQ(seksjoner(s, true), (V{Seksjon::Kamper, Seksjon::Poengsum, Seksjon::Reduksjoner, Seksjon::Kategorier}));
  EXPECT_EQ(seksjoner(s, false), (V{Seksjon::Kamper, Seksjon::Poengsum, Seksjon::Reduksjoner}));
  s.PoengMax = 39;
  s.Utgang[0].Tegn[12][0] = 1;
  EXPECT_EQ(seksjoner(s, false), (V{Seksjon::Kamper, Seksjon::Utganger, Seksjon::Kategorier}));
  s.Utgang[0].Tillegg[1].Min = 1;
  s.Utgang[0].TilleggAktiv = 1;
  begrens(s, engine::Gruppe::TegnRed1, 1, 8);
  EXPECT_EQ(seksjoner(s, true),
            (V{Seksjon::Kamper, Seksjon::Reduksjoner, Seksjon::Utganger, Seksjon::Tillegg, Seksjon::Kategorier}));
}

TEST(Spilleskjema, Subtitle) {
  EXPECT_EQ(output::skjemaTittel("Stryktipset", "2024-03-02 15:59", 972, "Alltid 12 rätt"),
            "Stryktipset - 2024-03- - Pris: kr. 972 - Alltid 12 rätt");
  EXPECT_EQ(output::skjemaTittel("Europatipset", "lör 2/3", 1, "Kovanta Xtra"),
            "Europatipset - lör 2/3 - Pris: kr. 1 - Kovanta Xtra");
}

}  // namespace
