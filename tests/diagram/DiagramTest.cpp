// The chart pane drawn offscreen and saved, and the statistics charts built from a run's series.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "diagram/Diagramrute.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiSkriptet.h"
#include "stats/qt/Statistikkdiagram.h"
#include "tests/stotte/Filer.h"

namespace {

stats::Saldoserie serie(bool avbrutt) {
  stats::Saldoserie s;
  s.avbrutt = avbrutt;
  s.punkter = {{2023, 40, 0, 0, 3, -3}, {2024, 12, 0, 22, 3, 16}, {2024, 13, 1, 51000, 3, 51013},
               {2025, 3, 0, 102000, 3, 153010}};
  return s;
}

// Pixels that are not the white background, and of those the ones of the line's blue.
struct Piksler {
  int farget = 0, blaa = 0;
};
Piksler tell(const QImage& bilde) {
  Piksler p;
  for (int y = 0; y < bilde.height(); ++y)
    for (int x = 0; x < bilde.width(); ++x) {
      const QColor c = bilde.pixelColor(x, y);
      if (c != QColor(Qt::white)) ++p.farget;
      if (c.blue() > c.red() + 60) ++p.blaa;
    }
  return p;
}

TEST(Diagramrute, DrawsTheChartOffscreen) {
  diagram::Diagramrute rute(nullptr, QSize(472, 250));
  const Piksler tom = tell(rute.bilde());
  rute.vis(kovanta::saldodiagram(serie(false)));
  const QImage bilde = rute.bilde();
  EXPECT_EQ(bilde.size(), QSize(472, 250));
  const Piksler fylt = tell(bilde);
  // Axes, labels and title, and the balance line itself.
  EXPECT_GT(fylt.farget, tom.farget + 2000);
  EXPECT_GT(fylt.blaa, 100);
  EXPECT_LT(tom.blaa, 10);
}

TEST(Diagramrute, SavesAsPngAndSvg) {
  testhjelp::Mappe mappe("diagram");
  diagram::Diagramrute rute(nullptr, QSize(472, 250));
  rute.vis(kovanta::saldodiagram(serie(false)));
  ASSERT_TRUE(rute.lagrePng(mappe / "saldo.png"));
  const QImage lest(QString::fromStdString((mappe / "saldo.png").string()));
  ASSERT_FALSE(lest.isNull());
  EXPECT_EQ(lest.convertToFormat(QImage::Format_ARGB32), rute.bilde());

  ASSERT_TRUE(rute.lagreSvg(mappe / "saldo.svg"));
  const std::string svg = testhjelp::lesFil(mappe / "saldo.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Saldo per spelomgång"), std::string::npos);

  EXPECT_FALSE(rute.lagrePng(mappe / "finns-inte" / "saldo.png"));
  EXPECT_FALSE(rute.lagreSvg(mappe / "finns-inte" / "saldo.svg"));
}

// "Spara diagram...": the file type chosen in the dialog gives the format when the name has none;
// nothing to save before a chart is shown.
TEST(Diagramrute, TheSaveButtonTakesTheTypeChosen) {
  testhjelp::Mappe mappe("diagram");
  platform::UiSkriptet skript;
  const platform::BrukUi bruk(skript);
  diagram::Diagramrute rute(nullptr, QSize(300, 200));
  auto* knapp = rute.findChild<QPushButton*>(QStringLiteral("SparaDiagram"));
  ASSERT_NE(knapp, nullptr);
  EXPECT_FALSE(knapp->isEnabled());
  rute.vis(kovanta::andelsdiagram({{2024, 4, 1}, {2025, 2, 2}}));
  ASSERT_TRUE(knapp->isEnabled());
  // The dialog does not wait: the save follows once it is answered.
  const auto klikk = [knapp] {
    knapp->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
  };
  skript.svarLagring(mappe / "andel", 1);
  klikk();
  EXPECT_NE(testhjelp::lesFil(mappe / "andel.svg").find("<svg"), std::string::npos);
  skript.svarLagring(mappe / "andel", 0);
  klikk();
  EXPECT_FALSE(QImage(QString::fromStdString((mappe / "andel.png").string())).isNull());
  skript.svarLagring(mappe / "saknas" / "andel.png", 0);
  klikk();
  ASSERT_FALSE(skript.dialoger().empty());
  EXPECT_EQ(skript.dialoger().back().tekst, "Kan inte spara diagrammet");
  rute.vis(nullptr);
  EXPECT_FALSE(knapp->isEnabled());
}

// The click returns with the save dialog unanswered and nothing written; the answer writes. A pane
// that goes while the dialog is open writes nothing when the answer comes.
TEST(Diagramrute, TheSaveDialogDoesNotWait) {
  for (const bool borte : {false, true}) {
    SCOPED_TRACE(borte);
    testhjelp::Mappe mappe("diagram");
    platform::UiSkriptet skript;
    const platform::BrukUi bruk(skript);
    auto rute = std::make_unique<diagram::Diagramrute>(nullptr, QSize(300, 200));
    rute->vis(kovanta::andelsdiagram({{2024, 4, 1}, {2025, 2, 2}}));
    skript.holdSvar = true;
    skript.svarLagring(mappe / "andel.png", 0);
    rute->findChild<QPushButton*>(QStringLiteral("SparaDiagram"))->click();
    EXPECT_EQ(skript.holdte(), 1u);
    QTest::qWait(20);
    EXPECT_FALSE(std::filesystem::exists(mappe / "andel.png"));
    if (borte) rute.reset();
    skript.slipp();
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
    EXPECT_EQ(std::filesystem::exists(mappe / "andel.png"), !borte);
  }
}

TEST(Statistikkdiagram, SeriesAreTheRunsFigures) {
  for (const bool avbrutt : {false, true}) {
    std::unique_ptr<QChart> saldo(kovanta::saldodiagram(serie(avbrutt)));
    EXPECT_EQ(saldo->title().endsWith(" (avbruten)"), avbrutt);
    auto* linje = qobject_cast<QLineSeries*>(saldo->series().value(0));
    ASSERT_NE(linje, nullptr);
    const QList<QPointF> punkter = linje->points();
    ASSERT_EQ(punkter.size(), 4);
    EXPECT_EQ(punkter.front().y(), -3);
    EXPECT_EQ(punkter.back().y(), 153010);
  }

  std::unique_ptr<QChart> treff(kovanta::treffdiagram({{2024, {1, 5, 2, 0}}, {2025, {1, 0, 0, 7}}}, false));
  auto* staver = qobject_cast<QBarSeries*>(treff->series().value(0));
  ASSERT_NE(staver, nullptr);
  ASSERT_EQ(staver->count(), 4);
  EXPECT_EQ(staver->barSets()[0]->label(), "13 rätt");
  EXPECT_EQ(staver->barSets()[1]->at(0), 5);  // 12 right in 2024
  EXPECT_EQ(staver->barSets()[3]->at(1), 7);  // 10 right in 2025

  std::unique_ptr<QChart> andel(kovanta::andelsdiagram({{2023, 0, 0}, {2024, 4, 1}, {2025, 2, 2}}));
  auto* andeler = qobject_cast<QBarSeries*>(andel->series().value(0));
  ASSERT_NE(andeler, nullptr);
  const QBarSet* sett = andeler->barSets().value(0);
  ASSERT_NE(sett, nullptr);
  ASSERT_EQ(sett->count(), 3);
  EXPECT_EQ(sett->at(0), 0);  // a year without draws has no share
  EXPECT_EQ(sett->at(1), 25);
  EXPECT_EQ(sett->at(2), 100);
}

}  // namespace
