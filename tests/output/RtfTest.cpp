// The coupon overview's rich-text files: written lines come back as they were.
#include <gtest/gtest.h>

#include "output/Rtf.h"

namespace {

TEST(Rtf, RoundTripAndForeignDocuments) {
  const std::vector<std::string> linjer = {"Kupongöversikt Kovanta - Stryktipset", " ", "1X2 X11 2X1 1X22", "a\\b{c}",
                                           "~ Sida 1 ~"};
  const std::string rtf = output::tilRtf(linjer, "Courier New", 8);
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi"));
  EXPECT_NE(rtf.find("\\fs16"), std::string::npos);
  EXPECT_NE(rtf.find("Kupong\\'f6versikt"), std::string::npos);
  EXPECT_EQ(output::fraRtf(rtf), linjer);

  // A document of another writer: destinations skipped, \line and \par end lines.
  EXPECT_EQ(output::fraRtf("{\\rtf1{\\*\\generator X;}{\\colortbl;\\red0;}\\pard Hej\\line d\\'e5\\par sist}"),
            (std::vector<std::string>{"Hej", "då", "sist"}));
  EXPECT_TRUE(output::fraRtf("").empty());
  EXPECT_EQ(output::fraRtf("{\\rtf1 halv\\'"), std::vector<std::string>{"halv"});
}

}  // namespace
