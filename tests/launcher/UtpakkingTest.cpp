#include "launcher/Utpakking.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Standin.h"
#include "Zip.h"

namespace {
namespace fs = std::filesystem;
using testhjelp::lagZip;
using testhjelp::lesFil;
using testhjelp::Zippost;

class Utpakking : public ::testing::Test {
 protected:
  void SetUp() override {
    rot_ = testhjelp::nyMappe("utpakking");
    program_ = rot_ / "program";
    fs::create_directories(program_);
  }
  void TearDown() override { fs::remove_all(rot_); }

  // Every file under the root outside the program folder, and the archives, are known.
  std::vector<fs::path> filerUtenfor() const {
    std::vector<fs::path> ut;
    for (const auto& e : fs::recursive_directory_iterator(rot_)) {
      if (e.path().string().starts_with(program_.string())) continue;
      if (e.path().extension() == ".zip") continue;
      ut.push_back(e.path());
    }
    return ut;
  }

  fs::path rot_;
  fs::path program_;
};

TEST_F(Utpakking, WritesEveryFileIntoTheFolderOverwriting) {
  testhjelp::skrivFil(program_ / "Updavex", "gammal");
  lagZip(rot_ / "a.zip", {{"Updavex", "ny", S_IFREG | 0755},
                          {"Manualer/", "", S_IFDIR | 0755},
                          {"Manualer/Kovanta.pdf", "%PDF"},
                          {"./div/x.txt", "x"}});
  const auto r = launcher::pakkUt(rot_ / "a.zip", program_);
  ASSERT_TRUE(r.ok) << r.feil;
  EXPECT_EQ(lesFil(program_ / "Updavex"), "ny");
  EXPECT_EQ(lesFil(program_ / "Manualer/Kovanta.pdf"), "%PDF");
  EXPECT_EQ(lesFil(program_ / "div/x.txt"), "x");
  EXPECT_EQ(r.skrevet.size(), 3u);
  // The mode comes along, without anything beyond rwxr-xr-x.
  EXPECT_EQ(fs::status(program_ / "Updavex").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
}

TEST_F(Utpakking, AnArchiveWithAnEntryOutsideTheFolderIsRefusedWhole) {
  struct Tilfelle {
    const char* navn;
  };
  for (const auto& t : {Tilfelle{"../evil"}, Tilfelle{"Manualer/../../evil"}, Tilfelle{"..\\evil"},
                        Tilfelle{"/tmp/evil-absolutt"}, Tilfelle{"\\evil"}, Tilfelle{"C:/evil"},
                        Tilfelle{"C:evil"}}) {
    SCOPED_TRACE(t.navn);
    const fs::path arkiv = rot_ / "ond.zip";
    lagZip(arkiv, {{"Updavex", "ny"}, {t.navn, "ondt"}});
    const auto r = launcher::pakkUt(arkiv, program_);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.feil.find("otillåten sökväg"), std::string::npos) << r.feil;
    EXPECT_TRUE(r.skrevet.empty());
    EXPECT_TRUE(filerUtenfor().empty());
    // Not even the harmless entry is written: the archive is not trusted.
    EXPECT_FALSE(fs::exists(program_ / "Updavex"));
    EXPECT_FALSE(fs::exists("/tmp/evil-absolutt"));
  }
}

TEST_F(Utpakking, LinksAndDevicesAreRefused) {
  lagZip(rot_ / "lenke.zip", {{"Updavex", "/bin/sh", S_IFLNK | 0777}});
  auto r = launcher::pakkUt(rot_ / "lenke.zip", program_);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(fs::exists(fs::symlink_status(program_ / "Updavex")));

  lagZip(rot_ / "enhet.zip", {{"fifo", "", S_IFIFO | 0644}});
  r = launcher::pakkUt(rot_ / "enhet.zip", program_);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(fs::exists(fs::symlink_status(program_ / "fifo")));
}

TEST_F(Utpakking, NeverWritesThroughALinkInsideTheFolder) {
  fs::create_directories(rot_ / "utenfor");
  fs::create_directory_symlink(rot_ / "utenfor", program_ / "div");
  testhjelp::skrivFil(rot_ / "utenfor/mal.txt", "urørt");
  fs::create_symlink(rot_ / "utenfor/mal.txt", program_ / "lenket.txt");

  // A file whose place is a link replaces the link, not what it points at.
  lagZip(rot_ / "a.zip", {{"lenket.txt", "ny"}});
  auto r = launcher::pakkUt(rot_ / "a.zip", program_);
  ASSERT_TRUE(r.ok) << r.feil;
  EXPECT_FALSE(fs::is_symlink(program_ / "lenket.txt"));
  EXPECT_EQ(lesFil(program_ / "lenket.txt"), "ny");
  EXPECT_EQ(lesFil(rot_ / "utenfor/mal.txt"), "urørt");

  // A folder that is a link to elsewhere is not written into.
  lagZip(rot_ / "b.zip", {{"div/Updavex.Zip", "ondt"}});
  r = launcher::pakkUt(rot_ / "b.zip", program_);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(fs::exists(rot_ / "utenfor/Updavex.Zip"));
}

TEST_F(Utpakking, ADamagedArchiveFailsAndWritesNothing) {
  testhjelp::skrivFil(rot_ / "skadet.zip", "PK\x03\x04 ikke et arkiv");
  const auto r = launcher::pakkUt(rot_ / "skadet.zip", program_);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(fs::is_empty(program_));
}

TEST(TryggSti, KeepsOnlyPathsInsideTheFolder) {
  EXPECT_EQ(launcher::tryggSti("a/b.txt"), fs::path("a/b.txt"));
  EXPECT_EQ(launcher::tryggSti("a\\b.txt"), fs::path("a/b.txt"));
  EXPECT_EQ(launcher::tryggSti("./a//b"), fs::path("a/b"));
  EXPECT_EQ(launcher::tryggSti("a/"), fs::path("a"));
  EXPECT_EQ(launcher::tryggSti("..a/b..c"), fs::path("..a/b..c"));
  EXPECT_FALSE(launcher::tryggSti("a/../../b").has_value());
  EXPECT_FALSE(launcher::tryggSti("a/..").has_value());
  EXPECT_FALSE(launcher::tryggSti("/etc/passwd").has_value());
}

}  // namespace
