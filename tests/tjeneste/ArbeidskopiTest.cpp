// The working copies and the editorial cache the module keeps in its folder.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/stotte/Filer.h"
#include "tjeneste/Arbeidskopi.h"

namespace tjeneste {
namespace {

using platform::Dagtype;

TEST(Arbeidskopi, HvertSpelHarSinDagOgSinFil) {
  struct Tilfelle {
    int spel;
    Dagtype dag;
    const char* fil;
  };
  const Tilfelle tilfeller[] = {
      {0, Dagtype::Lordag, "LTippX.$$$"},
      {1, Dagtype::Sondag, "STippX.$$$"},
      {2, Dagtype::Spesial, "OTippX.$$$"},
      {-1, Dagtype::Spesial, "OTippX.$$$"},
  };
  const std::filesystem::path mappe = "Kovanta";
  for (const auto& t : tilfeller) {
    EXPECT_EQ(dagtypeForSpel(t.spel), t.dag) << t.spel;
    EXPECT_EQ(arbeidskopi(mappe, dagtypeForSpel(t.spel)), mappe / t.fil) << t.spel;
  }
}

// Bytes 24..27 of each block, little-endian and signed.
void settOmgang(std::string& innhold, std::size_t blokk, std::uint32_t verdi) {
  for (std::size_t i = 0; i < 4; ++i)
    innhold[blokk * Omtale::kBlokk + 24 + i] = static_cast<char>((verdi >> (8 * i)) & 0xFF);
}

TEST(Omtale, LesesHelOgSkrivesTilbakeUendret) {
  testhjelp::Mappe mappe;
  std::string innhold(Omtale::kStorrelse, '\0');
  for (std::size_t i = 0; i < innhold.size(); i += 97) innhold[i] = static_cast<char>(i % 251);
  settOmgang(innhold, 0, 0x01020304);
  settOmgang(innhold, 1, 0xFFFFFFFE);
  testhjelp::skrivFil(mappe / "Omtale.$$$", innhold);

  Omtale omtale;
  omtale.les(mappe / "Omtale.$$$");
  EXPECT_EQ(omtale.omgang(0), 0x01020304);
  EXPECT_EQ(omtale.omgang(1), -2);
  omtale.skriv(mappe / "Kopia.$$$");
  EXPECT_EQ(testhjelp::lesFil(mappe / "Kopia.$$$"), innhold);
}

TEST(Omtale, ManglendeEllerKortFilGirBareNuller) {
  testhjelp::Mappe mappe;
  testhjelp::skrivFil(mappe / "Kort.$$$", std::string(Omtale::kStorrelse - 1, '\x7F'));
  for (const char* fil : {"Saknas.$$$", "Kort.$$$"}) {
    Omtale omtale;
    omtale.les(mappe / fil);
    for (std::uint8_t b : omtale.bytes()) ASSERT_EQ(b, 0) << fil;
    EXPECT_EQ(omtale.omgang(0), 0) << fil;
    EXPECT_EQ(omtale.omgang(1), 0) << fil;
  }
}

}  // namespace
}  // namespace tjeneste
