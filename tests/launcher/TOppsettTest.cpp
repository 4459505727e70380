// The settings dialog's port field takes at most five digits and nothing else.
#include "launcher/TOppsett.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <system_error>

#include <sys/stat.h>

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
// is told, naming the file and why. A pipe where the file should be was told as a line break in
// the text the player typed.
TEST(TOppsett, EnSparningSomMisslyckasSagsTillSpelaren) {
  enum class Hinder { Mappe, Ror };
  const std::error_code ugyldig = std::make_error_code(std::errc::invalid_argument);
  const struct {
    Hinder hinder;
    std::string grunn;
  } tilfeller[] = {
      {Hinder::Mappe, "där filen ska ligga finns en mapp"},
      {Hinder::Ror, "systemfel " + std::to_string(ugyldig.value()) + " (" + ugyldig.message() + ")"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.grunn);
    testhjelp::Programmappe mappe("oppsett");
    const auto webIni = mappe / "Inifiler/WebIni.ini";
    std::filesystem::create_directories(webIni.parent_path());
    if (t.hinder == Hinder::Mappe) std::filesystem::create_directories(webIni / "hinder");
    if (t.hinder == Hinder::Ror) {
      ASSERT_EQ(::mkfifo(webIni.c_str(), 0600), 0);
    }
    platform::UiSkriptet skript;
    platform::settUi(&skript);
    launcher::TOppsett dialog(webIni);
    dialog.show();
    dialog.findChild<QLineEdit*>(QStringLiteral("Port"))->setText(QStringLiteral("8080"));
    skript.holdSvar = true;
    dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    // The dialog closes once the player has read why.
    EXPECT_TRUE(dialog.isVisible());
    skript.slipp();
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    platform::settUi(nullptr);
    const auto meldinger = skript.dialoger();
    ASSERT_EQ(meldinger.size(), 1u);
    EXPECT_EQ(meldinger[0].tittel, "Fel");
    EXPECT_EQ(meldinger[0].tekst, "Inställningarna kunde inte sparas i " + webIni.string() + ": " + t.grunn + ".");
  }
}

}  // namespace
