#include "platform/IniFil.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "Samtidig.h"

namespace {

namespace fs = std::filesystem;

// Runs `handling` in a child process and gives its exit status. As root the child first becomes
// an unprivileged user, so that file permissions bind it as they bind a player.
int iBarneprosess(const std::function<int()>& handling, bool somVanligBruker = false) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (somVanligBruker && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(100);
    ::_exit(handling());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

  EXPECT_TRUE(ini.skrivHeltall("Oppsett", "Dag", 1).ok());
  EXPECT_EQ(ini.lesHeltall("Oppsett", "Omgang", 99999), 99999);
  EXPECT_EQ(ini.lesHeltall("Annet", "Dag", 7), 7);
}

TEST_F(IniFilTest, SectionsAndKeysIgnoreCase) {
  platform::IniFil ini(mappe_ / "k.ini");
  EXPECT_TRUE(ini.skrivHeltall("Oppsett", "dag", 1).ok());
  EXPECT_EQ(ini.lesHeltall("oppsett", "Dag", 0), 1);
  EXPECT_TRUE(ini.skrivHeltall("OPPSETT", "DAG", 0).ok());  // overwrites the same key, adds no second one
  EXPECT_EQ(ini.lesHeltall("Oppsett", "dag", 5), 0);
  EXPECT_EQ(innhold(ini.sti()), "[Oppsett]\r\ndag=0\r\n");
}

TEST_F(IniFilTest, WritesKeepOtherSectionsAndKeys) {
  platform::IniFil ini(mappe_ / "k.ini");
  EXPECT_TRUE(ini.skrivHeltall("Stop", "Kovanti", 1).ok());
  EXPECT_TRUE(ini.skrivHeltall("Beregner", "Pris", 1).ok());
  EXPECT_TRUE(ini.skrivHeltall("Stop", "Annet", 4).ok());
  EXPECT_TRUE(ini.skrivHeltall("Stop", "Kovanti", 0).ok());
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
  EXPECT_TRUE(ini.skrivTekst("Lag", "H1", "Malmö FF – Åtvidaberg").ok());
  EXPECT_EQ(ini.lesTekst("Lag", "h1", ""), "Malmö FF – Åtvidaberg");
  EXPECT_EQ(innhold(ini.sti()), "[Lag]\r\nH1=Malm\xF6 FF \x96 \xC5tvidaberg\r\n");
}

TEST_F(IniFilTest, AFailedWriteSaysWhyAndThrowsNothing) {
  // The "file" is a folder: nothing can be written, and nothing is thrown.
  const auto p = mappe_ / "mappe.ini";
  fs::create_directories(p);
  platform::IniFil ini(p);
  platform::Status feil;
  EXPECT_NO_THROW(feil = ini.skrivHeltall("Stop", "Kovanti", 1));
  EXPECT_EQ(feil.systemfeil(), std::errc::is_a_directory);
  EXPECT_EQ(ini.lesHeltall("Stop", "Kovanti", 0), 0);
}

// A value that carries a line break could end its line and write sections and keys of its own
// (a reply stored as the nick rewrote the agent number and the update address): a control
// character anywhere in section, key or value is refused and nothing is written.
TEST_F(IniFilTest, ControlCharactersAreRefusedAndNothingIsWritten) {
  const struct {
    std::string seksjon, nokkel, verdi;
    bool avvist;
  } tilfeller[] = {
      {"Spill", "Nick", "Kalle\r\n[Innlevering]\r\nOmbud=6666666\r\n[Http]\r\nURL=http://annen.example/", true},
      {"Spill", "Nick", "Kalle\nOmbud=6666666", true},
      {"Spill", "Nick", "Kalle\r", true},
      {"Spill", "Nick", std::string("Kal\0le", 6), true},
      {"Spill", "Nick", "Kalle\tAnka", true},
      {"Spill", "Nick", "Kalle\x7F", true},
      {"Spill", "Nick", "Kalle\xC2\x85", true},  // U+0085, next line
      {"Spill", "Nick\r\nOmbud", "Kalle", true},
      {"Spill]\r\n[Innlevering", "Nick", "Kalle", true},
      {"Spill", "Nick", "Kalle Anka", false},
      {"Spill", "Nick", "Malmö FF – Åtvidaberg", false},
      {"Spill", "Nick", "\xC3\x82\xE2\x82\xAC", false},  // "Â€": C1 bytes only in Windows-1252
      {"Spill", "Nick", "", false},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.verdi);
    platform::IniFil ini(mappe_ / "WebIni.ini");
    ASSERT_TRUE(ini.skrivTekst("Innlevering", "Ombud", "1234567").ok());
    const std::string foer = innhold(ini.sti());
    const platform::Status feil = ini.skrivTekst(t.seksjon, t.nokkel, t.verdi);
    if (t.avvist) {
      EXPECT_EQ(feil.kode(), platform::Statuskode::Ugyldig);
      EXPECT_EQ(innhold(ini.sti()), foer);
    } else {
      EXPECT_TRUE(feil.ok()) << feil.tekst();
      EXPECT_EQ(ini.lesTekst(t.seksjon, t.nokkel, "-"), t.verdi);
    }
    EXPECT_EQ(ini.lesTekst("Innlevering", "Ombud", ""), "1234567");
    fs::remove(ini.sti());
  }
  platform::IniFil ini(mappe_ / "k.ini");
  EXPECT_EQ(ini.skrivHeltall("Opp\nsett", "Dag", 1).kode(), platform::Statuskode::Ugyldig);
  EXPECT_FALSE(fs::exists(ini.sti()));
}

TEST_F(IniFilTest, AFileThatCannotBeReadIsNeitherTakenAsEmptyNorWrittenOver) {
  platform::IniFil ini(mappe_ / "Kovanta.ini");
  EXPECT_TRUE(ini.skrivHeltall("Oppsett", "Dag", 1).ok());
  EXPECT_TRUE(ini.skrivHeltall("Stop", "Kovanti", 1).ok());
  const std::string foer = innhold(ini.sti());
  // Write-only, in a folder anyone may write in: a writer that took the file for empty could
  // replace it.
  fs::permissions(mappe_, fs::perms::all);
  fs::permissions(ini.sti(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);

  const int status = iBarneprosess(
      [&] {
        if (::open(ini.sti().c_str(), O_RDONLY) >= 0) return 10;  // the file must really be unreadable
        if (::access(mappe_.c_str(), W_OK) != 0) return 11;       // and the folder writable
        if (ini.lesHeltall("Oppsett", "Dag", -1) != -1) return 12;
        if (ini.skrivHeltall("Oppsett", "Omgang", 4711).ok()) return 13;  // the refusal is told
        return 0;
      },
      true);
  EXPECT_EQ(status, 0);
  fs::permissions(ini.sti(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(innhold(ini.sti()), foer);
}

TEST_F(IniFilTest, TwoProcessesWritingAtOnceKeepEveryKey) {
  constexpr int kSkriv = 150;
  const platform::IniFil ini(mappe_ / "Kovanta.ini");
  EXPECT_TRUE(testhjelp::kjorSamtidig(2, [&](int nummer) {
    const std::string navn = nummer == 0 ? "A" : "B";
    for (int i = 0; i < kSkriv; ++i) EXPECT_TRUE(ini.skrivHeltall("Oppsett", navn + std::to_string(i), i).ok());
    return true;
  }));
  int mangler = 0;
  for (const char* navn : {"A", "B"})
    for (int i = 0; i < kSkriv; ++i)
      if (ini.lesHeltall("Oppsett", navn + std::to_string(i), -1) != i) ++mangler;
  EXPECT_EQ(mangler, 0);
}

TEST_F(IniFilTest, AWriteKeepsThePermissionsAndLeavesNoTemporaryFile) {
  platform::IniFil ini(mappe_ / "k.ini");
  EXPECT_TRUE(ini.skrivHeltall("Oppsett", "Dag", 1).ok());
  const auto modus = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(ini.sti(), modus);
  EXPECT_TRUE(ini.skrivHeltall("Oppsett", "Omgang", 4711).ok());
  EXPECT_EQ(ini.lesHeltall("Oppsett", "Omgang", 0), 4711);
  EXPECT_EQ(fs::status(ini.sti()).permissions() & fs::perms::all, modus);
  std::set<std::string> filer;
  for (const auto& e : fs::directory_iterator(mappe_)) filer.insert(e.path().filename().string());
  EXPECT_EQ(filer, (std::set<std::string>{"k.ini", "k.ini.lock"}));
}

}  // namespace
