// The settings dialog's port field takes at most five digits and nothing else.
#include "launcher/TOppsett.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Programmappe.h"
#include "platform/IniFil.h"
#include "platform/qt/UiSkriptet.h"

namespace {

TEST(TOppsett, PortfeltetTarBareFemSiffror) {
  struct Tilfelle {
    const char* skrevet;
    const char* vist;
  };
  const Tilfelle tilfeller[] = {
      {"8080", "8080"}, {"3128x", "3128"}, {"80a8b0", "8080"}, {"123456789", "12345"}, {" -80:", "80"}, {"port", ""},
  };
  testhjelp::Programmappe mappe("oppsett");
  const auto webIni = mappe / "Inifiler/WebIni.ini";
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.skrevet);
    launcher::TOppsett dialog(webIni);
    dialog.show();
    auto* port = dialog.findChild<QLineEdit*>(QStringLiteral("Port"));
    ASSERT_NE(port, nullptr);
    port->clear();
    QTest::keyClicks(port, QString::fromLatin1(t.skrevet));
    EXPECT_EQ(port->text().toStdString(), t.vist);
    dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(platform::IniFil(webIni).lesTekst("Http", "ProxyPort", "?"), t.vist);
  }
}

// Settings the player changed that could not be written were dropped without a word: the player
// is told, naming the file and why.
TEST(TOppsett, EnSparningSomMisslyckasSagsTillSpelaren) {
  testhjelp::Programmappe mappe("oppsett");
  const auto webIni = mappe / "Inifiler/WebIni.ini";
  std::filesystem::create_directories(webIni / "hinder");  // a folder where the file should be
  platform::UiSkriptet skript;
  platform::settUi(&skript);
  launcher::TOppsett dialog(webIni);
  dialog.show();
  dialog.findChild<QLineEdit*>(QStringLiteral("Port"))->setText(QStringLiteral("8080"));
  dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
  platform::settUi(nullptr);
  const auto meldinger = skript.dialoger();
  ASSERT_EQ(meldinger.size(), 1u);
  EXPECT_EQ(meldinger[0].tittel, "Fel");
  EXPECT_EQ(meldinger[0].tekst,
            "Inställningarna kunde inte sparas i " + webIni.string() + ": där filen ska ligga finns en mapp.");
}

}  // namespace
