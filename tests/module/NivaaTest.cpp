// The three levels: what each shows, and what closing a level resets.
#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

#include "Vert.h"
#include "engine/Betingelser.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

bool synlig(Vert& v, const char* navn) { return v.finn<QWidget>(navn)->isVisibleTo(v.form()); }

TEST(Nivaa, HvertNivaaViserSineOmraader) {
  Vert v;
  struct Tilfelle {
    int nivaa;
    std::vector<const char*> vist;
    std::vector<const char*> skjult;
  };
  const Tilfelle tilfeller[] = {
      {1,
       {komp::hovedvindu::Tegnramme, komp::hovedvindu::Garantivalg, komp::hovedvindu::Spelvalg,
        komp::hovedvindu::Infolinje, komp::hovedvindu::Sidefelt},
       {komp::hovedvindu::Infoknapp, komp::hovedvindu::Utgangskolonner[0], komp::hovedvindu::MinMaxRad,
        komp::hovedvindu::Tegnbetingelser1, komp::hovedvindu::Poengramme, komp::hovedvindu::Kategorirad,
        komp::hovedvindu::Poengbetingelser1, komp::hovedvindu::Kategoritabell, komp::hovedvindu::Nummerknapper[0]}},
      {2,
       {komp::hovedvindu::Infoknapp, komp::hovedvindu::Utgangskolonner[0], komp::hovedvindu::Utgangskolonner[4],
        komp::hovedvindu::MinMaxRad, komp::hovedvindu::Tegnbetingelser1},
       {komp::hovedvindu::Utgangskolonner[5], komp::hovedvindu::Utgangskolonner[7], komp::hovedvindu::Poengramme,
        komp::hovedvindu::Kategorirad, komp::hovedvindu::Poengbetingelser1, komp::hovedvindu::Tegnbetingelser2,
        komp::hovedvindu::Poengbetingelser2, komp::hovedvindu::Kategoritabell, komp::hovedvindu::Nummerknapper[0],
        komp::hovedvindu::BladFram, komp::hovedvindu::BladTilbake}},
      {3,
       {komp::hovedvindu::Infoknapp, komp::hovedvindu::Poengramme, komp::hovedvindu::Utgangskolonner[0],
        komp::hovedvindu::Utgangskolonner[7], komp::hovedvindu::Nummerknapper[0], komp::hovedvindu::Nummerknapper[7],
        komp::hovedvindu::BladFram, komp::hovedvindu::BladTilbake, komp::hovedvindu::MinMaxRad,
        komp::hovedvindu::Kategorirad, komp::hovedvindu::Tegnbetingelser1, komp::hovedvindu::Poengbetingelser1,
        komp::hovedvindu::Tegnbetingelser2, komp::hovedvindu::Poengbetingelser2, komp::hovedvindu::Kategoritabell},
       {komp::hovedvindu::Utgangspanel}},
  };
  for (const auto& t : tilfeller) {
    v.niva(t.nivaa);
    EXPECT_EQ(static_cast<int>(v.form()->nivaa()), t.nivaa);
    for (const char* n : t.vist) EXPECT_TRUE(synlig(v, n)) << t.nivaa << " " << n;
    for (const char* n : t.skjult) EXPECT_FALSE(synlig(v, n)) << t.nivaa << " " << n;
  }
  // MEDEL puts base row 1 right of the sign frame and sign conditions 1 without categories at the
  // upper right; AVANCERAD moves them and shows the category column.
  v.skript.svarJa();
  v.niva(2);
  auto* tabell = v.finn<QTableView>(komp::hovedvindu::Tegnbetingelser1);
  EXPECT_EQ(v.finn<QWidget>(komp::hovedvindu::Utgangskolonner[0])->x(), 372);
  EXPECT_TRUE(tabell->isColumnHidden(3));
  EXPECT_GT(tabell->x(), 560);
  v.niva(3);
  EXPECT_EQ(v.finn<QWidget>(komp::hovedvindu::Utgangskolonner[0])->x(), 411);
  EXPECT_FALSE(tabell->isColumnHidden(3));
  EXPECT_LT(tabell->x(), 120);
  EXPECT_GT(tabell->y(), 280);
}

// Marks and limits on every part a level can reset.
void fyllAlt(Vert& v) {
  v.niva(3);
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  v.klikk(komp::hovedvindu::Poengramme, 0, 0);
  for (int k = 0; k < 8; ++k) v.klikk(komp::hovedvindu::Utgangskolonner[k], k, 1);
  v.skriv(komp::hovedvindu::MinMaxRad, 0, 2, "5");    // base row 1 MinRatt
  v.skriv(komp::hovedvindu::MinMaxRad, 1, 8, "11");   // base row 7 MaxRatt
  v.skriv(komp::hovedvindu::Kategorirad, 0, 2, "2");  // base row 2 Kat
  v.skriv(komp::hovedvindu::Tegnbetingelser1, 0, 1, "3");
  v.skriv(komp::hovedvindu::Tegnbetingelser1, 1, 3, "1");
  v.skriv(komp::hovedvindu::Poengbetingelser1, 0, 1, "2");
  v.skriv(komp::hovedvindu::Tegnbetingelser2, 0, 2, "9");
  v.skriv(komp::hovedvindu::Poengbetingelser2, 0, 2, "8");
  v.skriv(komp::hovedvindu::Kategoritabell, 0, 1, "1");
  v.klikk(komp::hovedvindu::Tegnramme, 1, 1);
  sys().Utgang[0].Tillegg[0] = {2, 13, 0};
  sys().Utgang[0].TilleggAktiv = 1;
}

TEST(Nivaa, AaLukkeAvanceradBeholderTegnOgTreffgrenserForUtgangsrad1Til5) {
  Vert v;
  fyllAlt(v);
  v.skript.svarNei();
  v.niva(2);
  EXPECT_EQ(sys().Nivaa, 3);
  EXPECT_EQ(sys().Red[1].Kat, 1);

  v.skript.svarJa();
  v.niva(2);
  EXPECT_EQ(sys().Nivaa, 2);
  const auto d = v.skript.dialoger();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1].tittel, "Bekräfta");
  EXPECT_EQ(d[1].tekst, "Om du stänger AVANCERAD nollställs alla reduktionerna i den nivån. Vill du fortsätta?");
  // Kept: sign frame, sign conditions 1 (without categories), base rows 1-5's signs and hit limits.
  EXPECT_EQ(sys().Tegn[0][0], 1);
  EXPECT_EQ(sys().Red[0].Min, 3);
  EXPECT_EQ(sys().Red[1].Kat, 0);
  EXPECT_EQ(sys().Utgang[0].Tegn[0][1], 1);
  EXPECT_EQ(sys().Utgang[4].Tegn[4][1], 1);
  EXPECT_EQ(sys().Utgang[0].MinRatt, 5);
  EXPECT_EQ(sys().Utgang[1].Kat, 0);
  EXPECT_EQ(sys().Utgang[0].Tillegg[0].Min, 0);
  EXPECT_EQ(sys().Utgang[0].TilleggAktiv, 0);
  // Reset: points, the other three tables, categories, base rows 6-240.
  EXPECT_EQ(sys().Poeng[0][0], 0);
  const auto& p1 = engine::gruppe(engine::Gruppe::PoengRed1)[0];
  const auto& t2 = engine::gruppe(engine::Gruppe::TegnRed2)[0];
  const auto& p2 = engine::gruppe(engine::Gruppe::PoengRed2)[0];
  EXPECT_EQ(engine::red(sys(), p1).Min, 0);
  EXPECT_EQ(engine::red(sys(), t2).Max, 13);
  EXPECT_EQ(engine::red(sys(), p2).Max, 13);
  EXPECT_EQ(sys().Kategori[0].Min, 0);
  EXPECT_EQ(sys().Utgang[5].Tegn[5][1], 0);
  EXPECT_EQ(sys().Utgang[6].MaxRatt, 13);
  // The grids show the record.
  EXPECT_EQ(v.tekst(komp::hovedvindu::Utgangskolonner[0], 0, 1), "X");
  EXPECT_EQ(v.tekst(komp::hovedvindu::MinMaxRad, 0, 2), "5");
}

TEST(Nivaa, AaLukkeMedelFraAvanceradNollstillerBeggeNivaaene) {
  Vert v;
  fyllAlt(v);
  const std::int32_t rader = sys().AntallRekker;
  v.skript.svarJa();
  v.niva(1);
  EXPECT_EQ(sys().Nivaa, 1);
  ASSERT_EQ(v.skript.dialoger().size(), 1u);
  EXPECT_EQ(v.skript.dialoger()[0].tekst,
            "Om du stänger MEDEL nollställs alla reduktionerna både i den nivån och i AVANCERAD nivå. Vill du "
            "fortsätta?");
  // Only the sign frame stays; every base row is reset, signs of 1-5 included.
  EXPECT_EQ(sys().Tegn[0][0], 1);
  EXPECT_EQ(sys().AntallRekker, rader);
  EXPECT_EQ(sys().Red[0].Min, 0);
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(sys().Utgang[j].Tegn[j][1], 0) << j;
    EXPECT_EQ(sys().Utgang[j].MinRatt, 0) << j;
    EXPECT_EQ(sys().Utgang[j].MaxRatt, 13) << j;
  }
  EXPECT_EQ(sys().Poeng[0][0], 0);
  EXPECT_EQ(sys().Kategori[0].Min, 0);
  EXPECT_EQ(sys().HardeUtganger, 0);
  EXPECT_FALSE(synlig(v, komp::hovedvindu::Tegnbetingelser1));
}

TEST(Nivaa, AaAapneEtNivaaSporIkke) {
  Vert v;
  v.niva(3);
  v.niva(3);
  EXPECT_TRUE(v.skript.poster.empty());
  EXPECT_EQ(sys().Nivaa, 3);
}

}  // namespace
}  // namespace kovanta::test
