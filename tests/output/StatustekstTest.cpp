// The refused status text: decoded from URL form and wrapped into lines of three or two words.
#include <gtest/gtest.h>

#include "output/Statustekst.h"

namespace {

TEST(Statustekst, UrlForm) {
  const struct {
    const char* inn;
    const char* ut;
  } tilfeller[] = {
      {"Spelet+%E4r+st%E4ngt+f%F6r+inl%E4mning", "Spelet är stängt för inlämning"},
      {"100%25+s%E4kert", "100% säkert"},
      {"noll%00kvar", "noll%00kvar"},  // a value of 0 is not decoded
      {"halv%4", "halv%4"},            // too short
      {"fel%zzhex", "fel%zzhex"},      // not hexadecimal
      {"%80uro", "€uro"},              // Windows-1252, not Latin-1
      {"<b>fet</b>", "<b>fet</b>"},    // markup stays text
  };
  for (const auto& t : tilfeller) EXPECT_EQ(output::fraUrlform(t.inn), t.ut) << t.inn;
}

TEST(Statustekst, Wrapping) {
  const struct {
    const char* inn;
    const char* ut;
  } tilfeller[] = {
      {"Spelet är stängt för inlämning", "Spelet är stängt\r\nför inlämning\r\n"},
      {"ett", "ett\r\n"},
      {"", ""},
      {"aaaaaaaaaa bbbbbbbbbb c", "aaaaaaaaaa bbbbbbbbbb\r\nc\r\n"},               // three do not fit: two
      {"aaaaaa bbbbbb cccccc", "aaaaaa bbbbbb cccccc\r\n"},                        // exactly 20
      {"aaaaaaaaaaa bbbbbbbbbb", "aaaaaaaaaaa\r\nbbbbbbbbbb\r\n"},                 // last two do not fit
      {"ett två tre fyra fem sex sju", "ett två tre\r\nfyra fem sex\r\nsju\r\n"},  // a single last word
      {"  dubbla  blanka  ", "dubbla blanka\r\n"},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(output::ombrekk(t.inn), t.ut) << t.inn;
}

}  // namespace
