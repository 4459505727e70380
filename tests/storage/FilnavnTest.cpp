#include "storage/Filnavn.h"

#include <vector>

#include "Hjelp.h"

namespace {

using namespace lagringstest;
using platform::Dagtype;
using storage::NesteFilnavn;

class FilnavnTest : public MappeTest {};

TEST_F(FilnavnTest, NextNameFollowsTheLastMatchingName) {
  struct Tilfelle {
    const char* navn;
    Dagtype dag;
    std::vector<std::string> filer;
    const char* forventet;
  };
  const Tilfelle tilfeller[] = {
      {"empty folder", Dagtype::Lordag, {}, "p0000001.ST2"},
      {"after nine", Dagtype::Lordag, {"p0000001.ST2", "p0000009.ST2"}, "p0000010.ST2"},
      {"foreign name sorts last", Dagtype::Lordag, {"p0000001.ST2", "p0000009.ST2", "pnotes.ST2"}, "p0000010.ST2"},
      {"only a foreign name", Dagtype::Lordag, {"pnotes.ST2"}, "p0000001.ST2"},
      {"twelve characters but no number", Dagtype::Lordag, {"p0000005.ST2", "pabcdefg.ST2"}, "p0000006.ST2"},
      {"sorted without regard to case", Dagtype::Lordag, {"P0000003.ST2", "p0000002.st2"}, "p0000004.ST2"},
      {"longer name with a number", Dagtype::Lordag, {"p0000004.ST2", "p0000041b.ST2"}, "p0000042.ST2"},
      {"other day types do not count",
       Dagtype::Lordag,
       {"p0000007.PT2", "s0000008.ST2", "x0000009.ST2"},
       "p0000001.ST2"},
      {"Sunday", Dagtype::Sondag, {"s0000004.PT2", "o0000009.PT2", "p0000011.ST2"}, "s0000005.PT2"},
      {"special", Dagtype::Spesial, {"s0000004.PT2", "o0000009.PT2"}, "o0000010.PT2"},
      {"numbers wrap but never onto a taken name", Dagtype::Lordag, {"p0000000.ST2", "p9999999.ST2"}, "p0000001.ST2"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    const auto mappe = mappe_ / t.navn;
    fs::create_directory(mappe);
    for (const auto& f : t.filer) skrivFil(mappe / f, "x");
    EXPECT_EQ(NesteFilnavn(mappe, t.dag), mappe / t.forventet);
  }
}

TEST_F(FilnavnTest, MissingFolderStartsAtOne) {
  EXPECT_EQ(NesteFilnavn(mappe_ / "finns-inte", Dagtype::Lordag), mappe_ / "finns-inte" / "p0000001.ST2");
}

}  // namespace
