// The info line shows its whole text, figures included, for every size of system.
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "Vert.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Infolinje.h"
#include "tjeneste/Prisfigurer.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

QString infotekst(std::int32_t rader, std::int32_t systemrader, std::int32_t kuponger, int garanti) {
  engine::SystemRec s{};
  s.AntallRekker = rader;
  s.Systemrekker = systemrader;
  s.Kuponger = kuponger;
  return QString::fromStdString(tjeneste::prisInfotekst(s, garanti));
}

TEST(Infolinje, HeleTekstenFaarPlassForHverStorrelse) {
  Vert v;
  auto* linje = v.finn<Infolinje>(komp::hovedvindu::Infolinje);
  const QFont egen = linje->font();
  // Every figure at its widest at once: the full 3^13 system, all of it played, and the widest
  // reduction "100,0" (which a real system only has with few rows; digits are equally wide).
  QString bredest = infotekst(1594323, 1594323, 159433, 100);
  bredest.replace(QStringLiteral("Reduktion:  0,0%"), QStringLiteral("Reduktion: 100,0%"));
  ASSERT_TRUE(bredest.contains(QStringLiteral("Reduktion: 100,0%")));
  struct Tilfelle {
    QString tekst;
    bool egenStorrelse;  // short enough for the line's own font
  };
  const Tilfelle tilfeller[] = {
      {bredest, false},
      {infotekst(1594323, 1594323, 159433, 100), false},
      {infotekst(1594323, 1, 1, 1), true},
      {infotekst(81, 72, 8, 100), true},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.tekst.toStdString());
    linje->setText(t.tekst);
    const QFont f = linje->passendeFont();
    // Measured in the project's font, not a stand-in.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(f.bold());
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(t.tekst), linje->tekstflate().width());
    EXPECT_GE(linje->tekstflate().width(), linje->width() - 8);
    if (t.egenStorrelse) {
      EXPECT_EQ(f.pixelSize(), egen.pixelSize());
    } else {
      EXPECT_LT(f.pixelSize(), egen.pixelSize());
      EXPECT_GE(f.pixelSize(), 9);
    }
  }
}

}  // namespace
}  // namespace kovanta::test
