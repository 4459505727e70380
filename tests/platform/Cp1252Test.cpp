#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, RoundTripsEveryByte) {
  std::string alle;
  for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
  EXPECT_EQ(platform::tilCp1252(platform::fraCp1252(alle)), alle);
}

TEST(Cp1252, ConvertsSwedishLettersAndTheHighRange) {
  struct Fall {
    std::string cp;
    std::string utf8;
  };
  const Fall fall[] = {
      {"\xE5\xE4\xF6\xC5\xC4\xD6", "åäöÅÄÖ"}, {"\x80", "€"}, {"\x96\x97", "–—"}, {"\x9F", "Ÿ"}, {"\xF8\xE6", "øæ"},
  };
  for (const auto& f : fall) {
    EXPECT_EQ(platform::fraCp1252(f.cp), f.utf8);
    EXPECT_EQ(platform::tilCp1252(f.utf8), f.cp);
  }
}

TEST(Cp1252, CharactersOutsideThePageBecomeQuestionMarks) {
  EXPECT_EQ(platform::tilCp1252("a\xE2\x98\x83z"), "a?z");      // snowman
  EXPECT_EQ(platform::tilCp1252("a\xF0\x9F\x98\x80z"), "a?z");  // emoji, four bytes
  EXPECT_EQ(platform::tilCp1252("a\xC3"), "a?");                // cut sequence
  EXPECT_EQ(platform::tilCp1252("\xC3\x28"), "?(");             // broken continuation
}

}  // namespace
