#include "platform/Filversjon.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <filesystem>

#include "Standin.h"

namespace {
namespace fs = std::filesystem;
using testhjelp::binmappe;

TEST(Filversjon, EveryBuiltProgramAndLibraryCarriesTheProjectVersion) {
  for (const char* fil : {"libKovanta.so", "libTrondavik.so", "libLumetra.so", "libSarvinel.so", "Rekkoravia"}) {
    SCOPED_TRACE(fil);
    const auto v = platform::lesFilversjon(binmappe() / fil);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->tekst(), KOVANTA_PROSJEKTVERSJON);
  }
  // The test program is built by the same rule.
  EXPECT_EQ(platform::versjonstekst("/proc/self/exe"), KOVANTA_PROSJEKTVERSJON);
}

TEST(Filversjon, HexFormIsTheTwoWordsMostSignificantFirst) {
  EXPECT_EQ((platform::Filversjon{{1, 0, 0, 0}}).heks(), "0001000000000000");
  EXPECT_EQ((platform::Filversjon{{0x12, 0xABCD, 7, 65535}}).heks(), "0012ABCD0007FFFF");
  EXPECT_EQ((platform::Filversjon{{2, 10, 3, 4}}).tekst(), "2.10.3.4");
  EXPECT_EQ(platform::versjonsheks(binmappe() / "libLumetra.so"),
            platform::tolkFilversjon(KOVANTA_PROSJEKTVERSJON)->heks());
}

TEST(Filversjon, ParsesOnlyFourNumbersUpTo65535) {
  struct Tilfelle {
    const char* tekst;
    bool gyldig;
  };
  for (const auto& t : {Tilfelle{"1.0.0.0", true}, Tilfelle{"65535.0.1.2", true}, Tilfelle{"65536.0.0.0", false},
                        Tilfelle{"1.0.0", false}, Tilfelle{"1.0.0.0.0", false}, Tilfelle{"1.0.0.x", false},
                        Tilfelle{"", false}, Tilfelle{"-1.0.0.0", false}, Tilfelle{"1..0.0", false}}) {
    SCOPED_TRACE(t.tekst);
    EXPECT_EQ(platform::tolkFilversjon(t.tekst).has_value(), t.gyldig);
  }
}

class UtenVersjon : public ::testing::Test {
 protected:
  void SetUp() override { mappe_ = testhjelp::nyMappe("filversjon"); }
  void TearDown() override { fs::remove_all(mappe_); }
  fs::path mappe_;
};

TEST_F(UtenVersjon, MissingTextAndDamagedFilesHaveNoVersion) {
  EXPECT_EQ(platform::versjonstekst(mappe_ / "finnes-ikke"), "");
  testhjelp::skrivFil(mappe_ / "tekst", "1.0.0.0 .rekkoravia_versjon");
  EXPECT_EQ(platform::versjonstekst(mappe_ / "tekst"), "");

  // The first kilobyte of a real library: an ELF header whose section table lies past the end.
  const std::string bibliotek = testhjelp::lesFil(binmappe() / "libSarvinel.so");
  testhjelp::skrivFil(mappe_ / "avkortet", bibliotek.substr(0, 1024));
  EXPECT_EQ(platform::versjonstekst(mappe_ / "avkortet"), "");
  EXPECT_EQ(platform::versjonsheks(mappe_ / "avkortet"), "");
}

TEST_F(UtenVersjon, ALibraryWhoseVersionSectionIsGoneHasNoVersion) {
  std::string bibliotek = testhjelp::lesFil(binmappe() / "libTrondavik.so");
  // Rename the section in the section-name table; the version text itself stays in the file.
  const auto pos = bibliotek.find(std::string(".rekkoravia_versjon") + '\0');
  ASSERT_NE(pos, std::string::npos);
  bibliotek[pos + 1] = 'x';
  testhjelp::skrivFil(mappe_ / "libUten.so", bibliotek);
  EXPECT_FALSE(platform::lesFilversjon(mappe_ / "libUten.so").has_value());
}

}  // namespace
