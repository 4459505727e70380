// The play schedule as a PDF file: rendered to pictures with pdftoppm and read back with
// pdftotext, it has the pages and the texts of its sections, by level.
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>

#include "Filer.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "output/qt/Skjematrykk.h"

namespace {

namespace fs = std::filesystem;

struct Utfall {
  int sider = 0;
  std::string tekst;
};

// The file as pictures (one per page) and as text.
Utfall les(const fs::path& pdf) {
  Utfall u;
  const fs::path bilder = pdf.parent_path() / "side";
  QProcess ppm;
  ppm.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QString::fromStdString(pdf.string()),
             QString::fromStdString(bilder.string())});
  EXPECT_TRUE(ppm.waitForFinished(60000));
  EXPECT_EQ(ppm.exitCode(), 0) << ppm.readAllStandardError().toStdString();
  for (const auto& f : fs::directory_iterator(pdf.parent_path()))
    if (f.path().extension() == ".png" && fs::file_size(f.path()) > 0) ++u.sider;
  QProcess txt;
  txt.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
  EXPECT_TRUE(txt.waitForFinished(60000));
  u.tekst = QString::fromUtf8(txt.readAllStandardOutput()).toStdString();
  return u;
}

// At a lower level the window leaves no categories and no additions (they are reset with it).
engine::SystemRec system(int utganger, bool avansert = true) {
  engine::Motor motor;
  engine::NullstillSystem(motor, engine::Nullstilling::Alt);
  engine::SystemRec s = motor.sys;
  for (int m = 0; m < 13; ++m) {
    s.Tegn[m][0] = 1;
    s.Poeng[m][0] = 3;
  }
  s.Tegn[0][1] = s.Tegn[0][2] = 1;
  s.PoengMin = 0;
  s.PoengMax = 38;
  engine::red(s, engine::kBetingelser[0]).Max = 9;  // "Antal 1"
  engine::red(s, engine::kBetingelser[0]).Kat = avansert ? 1 : 0;
  for (int n = 0; n < utganger; ++n) s.Utgang[n].Tegn[12][n % 3] = 1;  // only match 13 marked
  s.Utgang[0].MinRatt = 1;
  if (!avansert) return s;
  s.Utgang[0].Tillegg[0].Max = 4;
  s.Utgang[0].TilleggAktiv = 1;
  s.Kategori[0] = {1, 49, 1};
  return s;
}

output::Skjemadata data(const engine::SystemRec& s, bool avansert) {
  output::Skjemadata d;
  d.sys = &s;
  for (int m = 1; m <= 13; ++m) {
    d.hjemmelag << QStringLiteral("Hemma%1").arg(m);
    d.bortelag << QStringLiteral("Borta%1").arg(m);
  }
  for (auto& k : d.fordeling) k = {50, 30, 20};
  d.garantiStat = {10.0, 5.25, 1.0, 0.5};
  d.avansert = avansert;
  d.tittel = QStringLiteral("Stryktipset - 2024-03- - Pris: kr. 3 - Alltid 13 rätt");
  d.infolinje = QStringLiteral("Antal rader: 3  >  Systemrader: 3");
  return d;
}

bool har(const std::string& tekst, const std::string& bit) { return tekst.find(bit) != std::string::npos; }

TEST(SpilleskjemaPdf, AdvancedLevelShowsEverySection) {
  const testhjelp::Mappe mappe("skjema");
  const engine::SystemRec s = system(1);
  const fs::path pdf = mappe / "spilleskjema.pdf";
  ASSERT_TRUE(output::skrivSpilleskjemaPdf(pdf, data(s, true)));
  const Utfall u = les(pdf);
  EXPECT_EQ(u.sider, 1);
  for (const char* bit : {"Spelschema Kovanta",
                          "Stryktipset - 2024-03- - Pris: kr. 3 - Alltid 13 rätt",
                          "Antal rader: 3",
                          "KUPONGLAGEN",
                          "RAM",
                          "POÄNG",
                          "FÖRDELNING",
                          "GARANTI",
                          "Hemma13 - Borta13",
                          "50%",
                          "13 rätt",
                          "0.5%",
                          "10.0%",
                          "16.8% vinstchans",
                          "Reduktioner tecken 1",
                          "Antal 1",
                          "Kat",
                          "Utg. 1",
                          "Tillegg utg. 1",
                          "Kategori 1"})
    EXPECT_TRUE(har(u.tekst, bit)) << bit << "\n" << u.tekst;
}

TEST(SpilleskjemaPdf, SimpleLevelShowsNoPointsAndNoCategory) {
  const testhjelp::Mappe mappe("skjema");
  const engine::SystemRec s = system(1, false);
  const fs::path pdf = mappe / "spilleskjema.pdf";
  ASSERT_TRUE(output::skrivSpilleskjemaPdf(pdf, data(s, false)));
  const Utfall u = les(pdf);
  EXPECT_EQ(u.sider, 1);
  EXPECT_TRUE(har(u.tekst, "FÖRDELNING")) << u.tekst;
  EXPECT_TRUE(har(u.tekst, "Utg. 1")) << u.tekst;  // the base row marked only on match 13
  EXPECT_TRUE(har(u.tekst, "Reduktioner tecken 1")) << u.tekst;
  EXPECT_FALSE(har(u.tekst, "POÄNG")) << u.tekst;
  EXPECT_FALSE(har(u.tekst, "Kat")) << u.tekst;
}

TEST(SpilleskjemaPdf, ManyBaseRowsGoOnFurtherPages) {
  const testhjelp::Mappe mappe("skjema");
  const engine::SystemRec s = system(40);  // five blocks of base rows
  const fs::path pdf = mappe / "spilleskjema.pdf";
  ASSERT_TRUE(output::skrivSpilleskjemaPdf(pdf, data(s, true)));
  const Utfall u = les(pdf);
  EXPECT_GE(u.sider, 2);
  EXPECT_TRUE(har(u.tekst, "Utg. 40")) << u.tekst;
  EXPECT_TRUE(har(u.tekst, "\f")) << "no page break";
}

}  // namespace
