// The atomic writer's claim of a new name and the removal of the temporary files that writes
// killed half-way leave behind.
#include "platform/AtomiskFil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class AtomiskFilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mappe_ = fs::temp_directory_path() /
             ("atomisk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mappe_);
    fs::create_directories(mappe_);
  }
  void TearDown() override { fs::remove_all(mappe_); }

  static std::string les(const fs::path& p) {
    std::ifstream inn(p, std::ios::binary);
    std::stringstream ss;
    ss << inn.rdbuf();
    return ss.str();
  }
  static void skriv(const fs::path& p, const std::string& innhold) { std::ofstream(p, std::ios::binary) << innhold; }
  [[nodiscard]] std::set<std::string> navn() const {
    std::set<std::string> ut;
    for (const auto& e : fs::directory_iterator(mappe_)) ut.insert(e.path().filename().string());
    return ut;
  }

  fs::path mappe_;
};

// A new name is taken only where nothing has it, whatever stands there; nothing is left behind.
TEST_F(AtomiskFilTest, ANewFileIsWrittenOnlyWhereNothingHasTheName) {
  enum class Der { Ingenting, Fil, Mappe, BruttLenke };
  const struct {
    Der der;
    bool skrevet;
  } tilfeller[] = {{Der::Ingenting, true}, {Der::Fil, false}, {Der::Mappe, false}, {Der::BruttLenke, false}};
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(static_cast<int>(t.der));
    fs::remove_all(mappe_);
    fs::create_directories(mappe_);
    const fs::path maal = mappe_ / "p0000001.ST2";
    if (t.der == Der::Fil) skriv(maal, "gammal");
    if (t.der == Der::Mappe) fs::create_directory(maal);
    if (t.der == Der::BruttLenke) fs::create_symlink(mappe_ / "et-annet-sted", maal);
    const std::set<std::string> foer = navn();

    const platform::Status feil = platform::skrivAtomiskNy(maal, "ny");
    if (t.skrevet) {
      EXPECT_TRUE(feil.ok()) << feil.tekst();
      EXPECT_EQ(les(maal), "ny");
      EXPECT_EQ(navn(), std::set<std::string>{"p0000001.ST2"});
    } else {
      EXPECT_EQ(feil.kode(), platform::Statuskode::Finnes);
      EXPECT_EQ(navn(), foer);
    }
    if (t.der == Der::Fil) {
      EXPECT_EQ(les(maal), "gammal");
    }
    EXPECT_FALSE(fs::exists(mappe_ / "et-annet-sted"));
  }
}

TEST_F(AtomiskFilTest, TheNamePatternOfTheTemporaryFiles) {
  const struct {
    const char* navn;
    bool midlertidig;
  } tilfeller[] = {
      {".Kovanta.ini.tmp0123456789abcdef", true},
      {".p0000001.ST2.tmpfedcba9876543210", true},
      {".x.tmp0000000000000000", true},
      {"..tmp0123456789abcdef", false},             // no target name
      {"Kovanta.ini.tmp0123456789abcdef", false},   // no leading dot
      {".Kovanta.ini.tmp0123456789ABCDEF", false},  // the writer writes lower case
      {".Kovanta.ini.tmp0123456789abcde", false},   // fifteen digits
      {".Kovanta.ini.tmp0123456789abcdeg", false},
      {".Kovanta.ini.tnp0123456789abcdef", false},
      {".stpfull-a1B2c3.dbf", false},
      {"Kovanta.ini", false},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(platform::erMidlertidigNavn(t.navn), t.midlertidig) << t.navn;
}

// Of 200 kills during writes, 65 left their temporary file for good. At start those older than
// an hour go; a younger one may be a write under way in another program, and nothing else of
// the folder is touched.
TEST_F(AtomiskFilTest, LeftoverTemporaryFilesOlderThanAnHourAreRemoved) {
  enum class Art { Fil, Mappe, Lenke };
  const struct {
    const char* navn;
    Art art;
    std::chrono::minutes alder;
    bool fjernet;
  } tilfeller[] = {
      {".Kovanta.ini.tmp0123456789abcdef", Art::Fil, 61min, true},
      {".p0000001.ST2.tmp00000000000000ff", Art::Fil, 24h, true},
      {".WebIni.ini.tmp1111111111111111", Art::Fil, 59min, false},
      {".Omtale.$$$.tmp2222222222222222", Art::Mappe, 24h, false},
      {".LTippX.$$$.tmp3333333333333333", Art::Lenke, 24h, false},
      {"Kovanta.ini", Art::Fil, 24h, false},
      {".Kovanta.ini.tmp0123456789ABCDEF", Art::Fil, 24h, false},
      {"p0000002.ST2", Art::Fil, 24h, false},
  };
  const fs::path lenkemaal = mappe_ / "maal";
  skriv(lenkemaal, "beholdes");
  const auto naa = fs::file_time_type::clock::now();
  for (const auto& t : tilfeller) {
    const fs::path p = mappe_ / t.navn;
    if (t.art == Art::Fil) skriv(p, "x");
    if (t.art == Art::Mappe) fs::create_directory(p);
    if (t.art == Art::Lenke) fs::create_symlink(lenkemaal, p);
    if (t.art != Art::Lenke) fs::last_write_time(p, naa - t.alder);
  }
  fs::last_write_time(lenkemaal, naa - 24h);

  platform::ryddMidlertidige(mappe_);

  for (const auto& t : tilfeller) EXPECT_EQ(fs::exists(fs::symlink_status(mappe_ / t.navn)), !t.fjernet) << t.navn;
  EXPECT_EQ(les(lenkemaal), "beholdes");
}

}  // namespace
