// The side bar's tab captions fit their tabs.
#include "launcher/Bilder.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace {

TEST(Bilder, FanetekstenFaarPlassIFanen) {
  struct Tilfelle {
    launcher::Fane fane;
    const char* tekst;
  };
  const Tilfelle tilfeller[] = {
      {launcher::Fane::Kovanta, "Kovanta"}, {launcher::Fane::Trondavik, "Trondavik"},
      {launcher::Fane::Lumetra, "Lumetra"}, {launcher::Fane::Sarvinel, "Sarvinel"},
      {launcher::Fane::Startside, "Start"},
  };
  for (const auto& t : tilfeller)
    for (const bool valgt : {false, true}) {
      SCOPED_TRACE(::testing::Message() << t.tekst << (valgt ? " chosen" : ""));
      const QFont f = launcher::bilder::faneskrift(valgt);
      EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
      EXPECT_EQ(f.bold(), valgt);
      EXPECT_GE(f.pixelSize(), 9);
      // The caption runs along the tab, which is as long as its click area is high.
      EXPECT_LE(QFontMetrics(f).horizontalAdvance(QString::fromLatin1(t.tekst)),
                launcher::bilder::sidefeltFelt(t.fane).height() - 2 * launcher::bilder::kFanemarg);
    }
}

}  // namespace
