// Where an installed program and a build keep their files, and the player's folder laid out from
// an installed program's read-only data.
#include "platform/Programmappe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Filer.h"
#include "platform/Programmappemal.h"

namespace {

namespace fs = std::filesystem;
using testhjelp::lesFil;
using testhjelp::skrivFil;

TEST(Installasjon, TheMarkerBesideTheProgramsNamesTheirDataFolder) {
  struct Tilfelle {
    const char* navn;
    std::optional<std::string> merke;  // nothing: no marker
    std::optional<std::string> data;   // relative to the root of the case; nothing: a build
  };
  for (const auto& t : {
           Tilfelle{"a build has no marker", std::nullopt, std::nullopt},
           Tilfelle{"the installed layout", "[Installasjon]\r\nData=../../share/rekkoravia\r\n", "share/rekkoravia"},
           Tilfelle{"key and section in any case, LF lines", "[installasjon]\ndata=../data\n", "lib/data"},
       }) {
    SCOPED_TRACE(t.navn);
    testhjelp::Mappe rot("installasjon");
    const fs::path programfiler = rot / "lib/rekkoravia";
    fs::create_directories(programfiler);
    if (t.merke) skrivFil(programfiler / platform::kInstallasjonsmerke, *t.merke);
    const auto data = platform::installertData(programfiler);
    ASSERT_EQ(data.has_value(), t.data.has_value());
    if (data) {
      EXPECT_EQ(*data, (rot.sti() / *t.data).lexically_normal());
    }
  }
}

TEST(Installasjon, ThePlayersFolderFollowsXdgDataHomeOnlyWhenItIsAbsolute) {
  struct Tilfelle {
    const char* xdg;
    const char* forventet;
  };
  for (const auto& t :
       {Tilfelle{"/data/kalle", "/data/kalle/rekkoravia"}, Tilfelle{nullptr, "/home/kalle/.local/share/rekkoravia"},
        Tilfelle{"", "/home/kalle/.local/share/rekkoravia"},
        Tilfelle{"data/kalle", "/home/kalle/.local/share/rekkoravia"}}) {
    SCOPED_TRACE(t.xdg == nullptr ? "unset" : t.xdg);
    EXPECT_EQ(platform::brukermappe(t.xdg, "/home/kalle"), fs::path(t.forventet));
  }
}

// The test program runs where it was built: no marker beside it.
TEST(Installasjon, ABuildRunsFromItsOwnFolderUnlessRekkoraviaDirIsSet) {
  const char* gammel = std::getenv("REKKORAVIA_DIR");
  const std::optional<std::string> forrige = gammel ? std::optional<std::string>(gammel) : std::nullopt;

  unsetenv("REKKORAVIA_DIR");
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_EQ(platform::exemappe(), exe);
  EXPECT_FALSE(platform::installert());
  EXPECT_EQ(platform::programmappe(), exe);
  EXPECT_EQ(platform::programfiler("/et/annet/sted"), fs::path("/et/annet/sted"));

  setenv("REKKORAVIA_DIR", "/tmp/en/programmappe", 1);
  EXPECT_EQ(platform::programmappe(), fs::path("/tmp/en/programmappe"));

  if (forrige)
    setenv("REKKORAVIA_DIR", forrige->c_str(), 1);
  else
    unsetenv("REKKORAVIA_DIR");
}

class Utlegging : public ::testing::Test {
 protected:
  void SetUp() override {
    skrivFil(data_ / "div/notify2.wav", "RIFF lyd");
    skrivFil(data_ / "Inifiler/Kovanta.ini", "[Visning]\r\nStandard=1\r\n");
    skrivFil(data_ / "Manualer/Kovanta.pdf", "%PDF manual");
    fs::create_directories(data_ / "Kovanta/System");
  }

  testhjelp::Mappe data_{"data"};
  testhjelp::Mappe hjem_{"hjem"};
  fs::path mappe_ = hjem_ / ".local/share/rekkoravia";
};

TEST_F(Utlegging, TheFirstStartCopiesEveryFileAndFolder) {
  EXPECT_TRUE(platform::leggUtProgrammappe(data_.sti(), mappe_).ok());
  EXPECT_EQ(lesFil(mappe_ / "div/notify2.wav"), "RIFF lyd");
  EXPECT_EQ(lesFil(mappe_ / "Inifiler/Kovanta.ini"), "[Visning]\r\nStandard=1\r\n");
  EXPECT_EQ(lesFil(mappe_ / "Manualer/Kovanta.pdf"), "%PDF manual");
  EXPECT_TRUE(fs::is_directory(mappe_ / "Kovanta/System"));
  // Copies, not links: the player owns them and may change them.
  EXPECT_FALSE(fs::is_symlink(mappe_ / "Inifiler/Kovanta.ini"));
  fs::remove(data_ / "Inifiler/Kovanta.ini");
  EXPECT_EQ(lesFil(mappe_ / "Inifiler/Kovanta.ini"), "[Visning]\r\nStandard=1\r\n");
}

TEST_F(Utlegging, ThePlayersFilesAreKeptAndWhatANewerInstallationAddsArrives) {
  ASSERT_TRUE(platform::leggUtProgrammappe(data_.sti(), mappe_).ok());
  skrivFil(mappe_ / "Inifiler/Kovanta.ini", "[Visning]\r\nStandard=0\r\n");
  skrivFil(mappe_ / "Kovanta/System/p0000001.ST2", "mitt system");
  fs::remove(mappe_ / "Manualer/Kovanta.pdf");
  skrivFil(data_ / "Manualer/SnabbguideKovanta.pdf", "%PDF guide");

  EXPECT_TRUE(platform::leggUtProgrammappe(data_.sti(), mappe_).ok());
  EXPECT_EQ(lesFil(mappe_ / "Inifiler/Kovanta.ini"), "[Visning]\r\nStandard=0\r\n");
  EXPECT_EQ(lesFil(mappe_ / "Kovanta/System/p0000001.ST2"), "mitt system");
  EXPECT_EQ(lesFil(mappe_ / "Manualer/SnabbguideKovanta.pdf"), "%PDF guide");
  EXPECT_EQ(lesFil(mappe_ / "Manualer/Kovanta.pdf"), "%PDF manual");
}

TEST_F(Utlegging, APlayersLinkIsNotFollowedNorReplacedAndLinksOfTheDataArePassedOver) {
  testhjelp::Mappe annet("annet");
  fs::create_directories(mappe_ / "Inifiler");
  // The player's own link, even a dangling one, stands for the file.
  fs::create_symlink(annet / "mangler.ini", mappe_ / "Inifiler/Kovanta.ini");
  fs::create_symlink("/etc/passwd", data_ / "passord");

  EXPECT_TRUE(platform::leggUtProgrammappe(data_.sti(), mappe_).ok());
  EXPECT_TRUE(fs::is_symlink(mappe_ / "Inifiler/Kovanta.ini"));
  EXPECT_FALSE(fs::exists(annet / "mangler.ini"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(mappe_ / "passord")));
}

TEST_F(Utlegging, AFolderThatCannotBeMadeEndsTheLayoutAndIsNamed) {
  // A file stands where the data has a folder.
  skrivFil(mappe_ / "div", "ikke en mappe");
  const platform::Status feil = platform::leggUtProgrammappe(data_.sti(), mappe_);
  ASSERT_FALSE(feil.ok());
  EXPECT_EQ(feil.tekst(), (mappe_ / "div").string());
  EXPECT_NE(feil.detalj().find("create " + (mappe_ / "div").string()), std::string::npos) << feil.detalj();
  EXPECT_EQ(lesFil(mappe_ / "div"), "ikke en mappe");
}

TEST_F(Utlegging, AMissingDataFolderIsAFailure) {
  const platform::Status feil = platform::leggUtProgrammappe(data_ / "finnes-ikke", mappe_);
  ASSERT_FALSE(feil.ok());
  EXPECT_EQ(feil.tekst(), (data_ / "finnes-ikke").string());
}

}  // namespace
