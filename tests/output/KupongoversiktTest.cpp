// The coupon overview listing: blocks of ten rows with their coupon lines, the total on the last
// page, page footers of the screen and the print version's page lines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Rekkeliste.h"
#include "output/Kupongoversikt.h"
#include "output/Spilterader.h"

namespace {

using output::kupongoversikt;

// Row i: match 13 carries i mod 3 + 1 and the others "1", so rows differ and are easy to read.
std::vector<engine::Rekke> rader(int antall) {
  std::vector<engine::Rekke> ut;
  for (int i = 0; i < antall; ++i) {
    engine::Rekke r = 0;
    for (int m = 1; m <= 12; ++m) r = engine::medTegn(r, m, 1);
    ut.push_back(engine::medTegn(r, 13, i % 3 + 1));
  }
  return ut;
}

output::Oversiktshode hode(int antall) { return {"Stryktipset", 10, "2024-03-02", antall, engine::kuponger(antall)}; }

// The lines after the four heading lines.
std::vector<std::string> kropp(const std::vector<std::string>& linjer) { return {linjer.begin() + 4, linjer.end()}; }

TEST(Kupongoversikt, HeadingAndRowLayout) {
  const auto o = kupongoversikt(hode(1), rader(1), 5, 6);
  ASSERT_GE(o.skjerm.size(), 4u);
  EXPECT_EQ(o.skjerm[0], "Kupongöversikt Kovanta - Stryktipset - vecka 10 (2024-03-02)");
  EXPECT_EQ(o.skjerm[1], " ");
  EXPECT_EQ(o.skjerm[2], "Antal rader: 1   Antal kuponger: 1");
  EXPECT_EQ(o.skjerm[3], " ");
  EXPECT_EQ(o.skjerm, o.utskrift);

  engine::Rekke r = 0;
  const char* tegn = "1X2X112X11X22";
  for (int m = 1; m <= 13; ++m) r = engine::medTegn(r, m, tegn[m - 1] == '1' ? 1 : tegn[m - 1] == 'X' ? 2 : 3);
  EXPECT_EQ(output::oversiktsrad(r), "1X2 X11 2X1 1X22");
}

struct Tilfelle {
  const char* navn;
  int rader;
  int kolonner;
  int blokker;
  std::vector<std::string> kropp;  // "R" stands for the next row in order
};

TEST(Kupongoversikt, LastPage) {
  const std::vector<Tilfelle> tilfeller = {
      {"empty list: heading only", 0, 5, 6, {}},
      {"single row: no coupon line, no total", 1, 5, 6, {"R"}},
      {"ten rows: one block, the coupon line with 10, the total",
       10,
       5,
       6,
       {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "------------- 10", " ", "Antal", "kuponger: 1"}},
      {"eleven rows in 3 columns of 40 rows",
       11,
       3,
       4,
       {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "------------- 10", "R", "------------- 11", " ", "Antal",
        "kuponger: 2"}},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const auto alle = rader(t.rader);
    const auto o = kupongoversikt(hode(t.rader), alle, t.kolonner, t.blokker);
    std::vector<std::string> forventet;
    std::size_t neste = 0;
    for (const std::string& l : t.kropp) forventet.push_back(l == "R" ? output::oversiktsrad(alle[neste++]) : l);
    EXPECT_EQ(kropp(o.skjerm), forventet);
    EXPECT_EQ(kropp(o.utskrift), forventet);
  }
}

// A second column that ends early carries the total two and three lines below its coupon line.
TEST(Kupongoversikt, TotalBesideTheFirstColumn) {
  // 3 columns of 4 blocks: column 1 holds 40 rows; 15 more rows end in column 2's second block.
  const auto alle = rader(55);
  const auto o = kupongoversikt(hode(55), alle, 3, 4);
  const auto linjer = kropp(o.skjerm);
  ASSERT_EQ(linjer.size(), 44u);  // column 1: four blocks of ten rows and a coupon line each
  const std::string sep = "   ";
  EXPECT_EQ(linjer[10], "------------- 10" + sep + "------------- 50");
  EXPECT_EQ(linjer[15].substr(0, 16), output::oversiktsrad(alle[14]));
  EXPECT_EQ(linjer[15].substr(19), output::oversiktsrad(alle[54]));
  EXPECT_EQ(linjer[16].substr(19), "------------- 55");
  EXPECT_EQ(linjer[18].substr(16), sep + "Antal");
  EXPECT_EQ(linjer[19].substr(16), sep + "kuponger: 6");
  EXPECT_EQ(linjer[17].size(), 16u);
}

// Full pages end with a centred footer on screen and a form feed and page line in print; the
// printer gets one document per page with the page lines completed and centred.
TEST(Kupongoversikt, PagesAndPrint) {
  // 3 columns of 4 blocks hold 120 rows a page; 130 rows make two pages.
  const auto o = kupongoversikt(hode(130), rader(130), 3, 4);
  const std::size_t fot = 4 + 44;
  ASSERT_GT(o.skjerm.size(), fot + 1);
  const std::string siste = o.skjerm[fot - 1];  // three coupon lines side by side
  EXPECT_EQ(siste, "------------- 40   ------------- 80   ------------ 120");
  const std::string f = "~ Sida 1 ~";
  EXPECT_EQ(o.skjerm[fot], std::string((siste.size() - f.size()) / 2, ' ') + f);
  EXPECT_EQ(o.skjerm[fot + 1], " ");
  EXPECT_EQ(o.utskrift[fot], "\f");
  EXPECT_EQ(o.utskrift[fot + 1], "Sida 2 av ");
  EXPECT_EQ(o.skjerm.back(), "kuponger: 13");
  EXPECT_EQ(o.utskrift.back(), "kuponger: 13");

  const auto sider = output::utskriftssider(o.utskrift);
  ASSERT_EQ(sider.size(), 2u);
  EXPECT_EQ(sider[0].size(), fot);
  const std::string sidelinje = "Sida 2 av 2";
  const int bredest = output::tegnlengde(o.skjerm[0]);  // the heading is the widest line of page 1
  EXPECT_EQ(sider[1][0], std::string(static_cast<std::size_t>(bredest - 11) / 2, ' ') + sidelinje);
  EXPECT_EQ(sider[1][1], "");
  EXPECT_EQ(sider[1][2], output::oversiktsrad(rader(130)[120]));
}

TEST(Spilterader, CountedNodesInOrder) {
  engine::Rekkeliste liste(5);
  const std::uint16_t merker[5] = {0, 1, 101, 1000, 1001};
  for (std::size_t i = 0; i < 5; ++i) {
    liste[i].rekke = engine::medTegn(0, 1, static_cast<int>(i % 3) + 1);
    liste[i].Merke = merker[i];
  }
  const auto spilte = output::spilteRader(liste);
  ASSERT_EQ(spilte.size(), 3u);
  EXPECT_EQ(spilte[0], liste[0].rekke);
  EXPECT_EQ(spilte[1], liste[2].rekke);
  EXPECT_EQ(spilte[2], liste[3].rekke);
}

}  // namespace
