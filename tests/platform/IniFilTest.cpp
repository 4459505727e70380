#include "platform/IniFil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class IniFilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mappe_ = fs::temp_directory_path() / ("ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                          "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mappe_);
    fs::create_directories(mappe_);
  }
  void TearDown() override { fs::remove_all(mappe_); }

  std::string innhold(const fs::path& p) {
    std::ifstream inn(p, std::ios::binary);
    std::stringstream ss;
    ss << inn.rdbuf();
    return ss.str();
  }

  fs::path mappe_;
};

TEST_F(IniFilTest, MissingFileSectionOrKeyGivesDefault) {
  platform::IniFil ini(mappe_ / "Inifiler" / "Kovanta.ini");
  EXPECT_EQ(ini.lesHeltall("Oppsett", "MainTop", -100), -100);
  EXPECT_EQ(ini.lesTekst("Data", "system", "std"), "std");
  EXPECT_TRUE(ini.lesBool("Spill", "HuskSpillekortnummer", true));

  ini.skrivHeltall("Oppsett", "Dag", 1);
  EXPECT_EQ(ini.lesHeltall("Oppsett", "Omgang", 99999), 99999);
  EXPECT_EQ(ini.lesHeltall("Annet", "Dag", 7), 7);
}

TEST_F(IniFilTest, SectionsAndKeysIgnoreCase) {
  platform::IniFil ini(mappe_ / "k.ini");
  ini.skrivHeltall("Oppsett", "dag", 1);
  EXPECT_EQ(ini.lesHeltall("oppsett", "Dag", 0), 1);
  ini.skrivHeltall("OPPSETT", "DAG", 0);  // overwrites the same key, adds no second one
  EXPECT_EQ(ini.lesHeltall("Oppsett", "dag", 5), 0);
  EXPECT_EQ(innhold(ini.sti()), "[Oppsett]\r\ndag=0\r\n");
}

TEST_F(IniFilTest, WritesKeepOtherSectionsAndKeys) {
  platform::IniFil ini(mappe_ / "k.ini");
  ini.skrivHeltall("Stop", "Kovanti", 1);
  ini.skrivHeltall("Beregner", "Pris", 1);
  ini.skrivHeltall("Stop", "Annet", 4);
  ini.skrivHeltall("Stop", "Kovanti", 0);
  EXPECT_EQ(innhold(ini.sti()), "[Stop]\r\nKovanti=0\r\nAnnet=4\r\n\r\n[Beregner]\r\nPris=1\r\n");
}

TEST_F(IniFilTest, ReadsHandWrittenFilesWithLfAndSpaces) {
  const auto p = mappe_ / "h.ini";
  std::ofstream(p) << "; kommentar\n[Data]\n system = /hem/System \nTal= 42\nFel=12x\n[Tom]\n";
  platform::IniFil ini(p);
  EXPECT_EQ(ini.lesTekst("data", "SYSTEM", ""), "/hem/System");
  EXPECT_EQ(ini.lesHeltall("Data", "Tal", 0), 42);
  EXPECT_EQ(ini.lesHeltall("Data", "Fel", -1), -1);  // not a whole number: the default
  EXPECT_EQ(ini.lesTekst("Tom", "x", "d"), "d");
}

TEST_F(IniFilTest, TextIsStoredAsWindows1252) {
  platform::IniFil ini(mappe_ / "t.ini");
  ini.skrivTekst("Lag", "H1", "Malmö FF – Åtvidaberg");
  EXPECT_EQ(ini.lesTekst("Lag", "h1", ""), "Malmö FF – Åtvidaberg");
  EXPECT_EQ(innhold(ini.sti()), "[Lag]\r\nH1=Malm\xF6 FF \x96 \xC5tvidaberg\r\n");
}

TEST_F(IniFilTest, FailedWriteIsIgnored) {
  // The "file" is a folder: nothing can be written, and nothing is thrown.
  const auto p = mappe_ / "mappe.ini";
  fs::create_directories(p);
  platform::IniFil ini(p);
  EXPECT_NO_THROW(ini.skrivHeltall("Stop", "Kovanti", 1));
  EXPECT_EQ(ini.lesHeltall("Stop", "Kovanti", 0), 0);
}

}  // namespace
