// The player's program folder of an installed program laid out before the first window.
#include "launcher/Programoppsett.h"

#include <gtest/gtest.h>

#include <QObject>

#include "Filer.h"
#include "launcher/Tekster.h"
#include "platform/qt/UiSkriptet.h"

namespace {

class Forberedelse : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::settUi(&ui_);
    testhjelp::skrivFil(data_ / "div/notify2.wav", "lyd");
  }
  void TearDown() override { platform::settUi(nullptr); }

  platform::UiSkriptet ui_;
  QObject kontekst_;
  testhjelp::Mappe data_{"data"};
  testhjelp::Mappe hjem_{"hjem"};
};

TEST_F(Forberedelse, AnInstalledProgramsFolderIsLaidOutAndABuildsIsLeftAlone) {
  launcher::forberedProgrammappe(data_.sti(), hjem_ / "rekkoravia", &kontekst_);
  EXPECT_EQ(testhjelp::lesFil(hjem_ / "rekkoravia/div/notify2.wav"), "lyd");
  launcher::forberedProgrammappe(std::nullopt, hjem_ / "bygg", &kontekst_);
  EXPECT_FALSE(std::filesystem::exists(hjem_ / "bygg"));
  EXPECT_TRUE(ui_.poster.empty());
}

TEST_F(Forberedelse, AFolderThatCannotBeLaidOutIsToldToThePlayerInSwedish) {
  testhjelp::skrivFil(hjem_ / "rekkoravia", "en fil");
  launcher::forberedProgrammappe(data_.sti(), hjem_ / "rekkoravia", &kontekst_);
  ASSERT_EQ(ui_.poster.size(), 1u);
  EXPECT_EQ(ui_.poster[0].tittel, "Fel");
  EXPECT_EQ(ui_.poster[0].tekst, std::string(launcher::tekster::kProgrammappeIkkeUtlagt) +
                                     (hjem_ / "rekkoravia").string() +
                                     std::string(launcher::tekster::kProgrammappeIkkeUtlagtSlutt));
}

}  // namespace
