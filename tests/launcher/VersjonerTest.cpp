#include "launcher/Versjoner.h"

#include <gtest/gtest.h>

#include "Programmappe.h"
#include "Standin.h"
#include "platform/Filversjon.h"

namespace {
namespace fs = std::filesystem;
using launcher::Oppdateringsflagg;

const std::string kLokal = platform::tolkFilversjon(KOVANTA_PROSJEKTVERSJON)->heks();

class Versjoner : public ::testing::Test {
 protected:
  Versjoner() : mappe_("versjoner") {}
  platform::IniFil liste() const { return platform::IniFil(mappe_ / "Inifiler/Version.txt"); }
  platform::IniFil manualer() const { return platform::IniFil(mappe_ / "Inifiler/Man_Verion.ini"); }
  void listAlleSom(const std::string& versjon) const {
    for (const char* n : {"Rekkoravia", "Kovanta", "Trondavik", "Lumetra", "Sarvinel", "Updavex"})
      EXPECT_TRUE(liste().skrivTekst("Version", n, versjon).ok());
  }
  Oppdateringsflagg sammenlign() const { return launcher::sammenlign(liste(), manualer(), mappe_.sti()); }

  testhjelp::Programmappe mappe_;
};

TEST_F(Versjoner, ListedVersionsEqualToTheLocalFilesSetNoFlag) {
  mappe_.lenkProgrammene();
  mappe_.leggInnUpdavex();
  listAlleSom(kLokal);
  EXPECT_TRUE(sammenlign().ingen());
}

TEST_F(Versjoner, AGreaterListedVersionSetsThatProgramsFlag) {
  mappe_.lenkProgrammene();
  mappe_.leggInnUpdavex();
  listAlleSom(kLokal);
  EXPECT_TRUE(liste().skrivTekst("Version", "Kovanta", "0001000000000001").ok());
  EXPECT_TRUE(liste().skrivTekst("Version", "Updavex", "0002000000000000").ok());
  EXPECT_TRUE(liste().skrivTekst("Version", "Lumetra", "0000000900000000").ok());  // older than the local one
  EXPECT_EQ(sammenlign(), (Oppdateringsflagg{258, 0}));
}

TEST_F(Versjoner, AFileWithoutVersionIsAlwaysOutdated) {
  // No programs in the folder: every local version is empty, smaller even than the default.
  EXPECT_EQ(sammenlign(), (Oppdateringsflagg{1 | 2 | 4 | 8 | 16 | 256, 0}));
  mappe_.lenkProgrammene();
  testhjelp::skrivFil(mappe_ / "Updavex", "#!/bin/sh\n");
  listAlleSom(kLokal);
  EXPECT_EQ(sammenlign(), (Oppdateringsflagg{256, 0}));
}

TEST_F(Versjoner, ManualDatesAreComparedWithTheInstalledOnes) {
  mappe_.lenkProgrammene();
  mappe_.leggInnUpdavex();
  listAlleSom(kLokal);
  // Both files missing the dates: the defaults on both sides are equal.
  EXPECT_TRUE(sammenlign().ingen());
  EXPECT_TRUE(liste().skrivTekst("Manual", "Lumetra", "20240101").ok());
  EXPECT_TRUE(liste().skrivTekst("Guide", "Kovanta", "20041202").ok());
  EXPECT_TRUE(liste().skrivTekst("Guide", "Sarvinel", "20240101").ok());
  EXPECT_TRUE(manualer().skrivTekst("Guide", "Sarvinel", "20240101").ok());
  EXPECT_EQ(sammenlign(), (Oppdateringsflagg{0, 4 | 256}));
}

TEST(Oppdateringsliste, ProgramsFirstThenManualsEachInFlagOrder) {
  EXPECT_EQ(launcher::oppdateringsliste({258, 0}),
            (std::vector<std::string>{"Kovanta", "Updavex (Uppdateringsprogram)"}));
  EXPECT_EQ(launcher::oppdateringsliste({1 | 16, 2048 | 1 | 256}),
            (std::vector<std::string>{"Huvudprogram", "Sarvinel", "Kovanta Manual", "Kovanta Snabbguide",
                                      "Sarvinel Snabbguide"}));
  EXPECT_TRUE(launcher::oppdateringsliste({}).empty());
  EXPECT_EQ(launcher::parametre({258, 0}), (std::vector<std::string>{"258", "0"}));
  EXPECT_EQ(launcher::parametre({1, 3840}), (std::vector<std::string>{"1", "3840"}));
}

}  // namespace
