#include "storage/Lagring.h"

#include "Hjelp.h"
#include "storage/Distribusjonsfil.h"
#include "storage/Systemfil.h"

namespace {

using namespace lagringstest;
using engine::Motor;
using engine::SystemRec;
using platform::Dagtype;
using storage::LagreSystem;

class LagringTest : public MappeTest {};

TEST_F(LagringTest, SameDescriptionOverwritesAnotherMakesTheNextNumber) {
  SystemRec sys = tomtSystem();
  sys.Uke = 40;

  const auto forste = LagreSystem(sys, "Stryktipset vecka 40", mappe_, Dagtype::Lordag);
  ASSERT_TRUE(forste.resultat);
  EXPECT_EQ(forste.maal, mappe_ / "p0000001.ST2");
  EXPECT_EQ(sys.Navn.bytes(), "Stryktipset vecka 40");
  EXPECT_EQ(storage::filnavnSti(sys), forste.maal);
  EXPECT_EQ(sys.Uke, 60);

  sys.Tegn[0][0] = 1;
  const auto andre = LagreSystem(sys, "Stryktipset vecka 40", mappe_, Dagtype::Lordag);
  ASSERT_TRUE(andre.resultat);
  EXPECT_EQ(andre.maal, forste.maal);
  EXPECT_EQ(lesFil(forste.maal), bilde(sys));

  const auto tredje = LagreSystem(sys, "Med ändrade tecken", mappe_, Dagtype::Lordag);
  ASSERT_TRUE(tredje.resultat);
  EXPECT_EQ(tredje.maal, mappe_ / "p0000002.ST2");
  EXPECT_EQ(sys.Navn.bytes(), "Med \xE4ndrade tecken");

  const auto europa = LagreSystem(sys, "Europatipset vecka 40", mappe_, Dagtype::Sondag);
  EXPECT_EQ(europa.maal, mappe_ / "s0000001.PT2");
}

TEST_F(LagringTest, SystemWithoutDescriptionAlwaysGetsANewFile) {
  // The working copy after a restart carries no description but may carry a file name.
  SystemRec sys = tomtSystem();
  skrivFil(mappe_ / "p0000001.ST2", "gammalt");
  sys.Filnavn.sett((mappe_ / "p0000001.ST2").string());
  const auto l = LagreSystem(sys, "Stryktipset vecka 40", mappe_, Dagtype::Lordag);
  ASSERT_TRUE(l.resultat);
  EXPECT_EQ(l.maal, mappe_ / "p0000002.ST2");
  EXPECT_EQ(lesFil(mappe_ / "p0000001.ST2"), "gammalt");
}

TEST_F(LagringTest, DistributionFileKeepsWeekAndCarriesItsDrawNumber) {
  Motor m;
  engine::NullstillSystem(m, engine::Nullstilling::Alt);
  m.sys.Uke = 53;
  m.sys.Omgang = 201807;
  m.sys.Nivaa = 2;
  const auto sti = storage::MedDistribusjonsendelse(mappe_ / "mitt");
  EXPECT_EQ(sti, mappe_ / "mitt.GJ4");

  ASSERT_TRUE(storage::SkrivDistribusjonsfil(m.sys, sti, 4973, 0));
  EXPECT_EQ(m.sys.Uke, 53);
  EXPECT_EQ(m.sys.Omgang, 4973);
  EXPECT_EQ(storage::filnavnSti(m.sys), sti);

  Motor mottaker;
  engine::NullstillSystem(mottaker, engine::Nullstilling::Alt);
  mottaker.sys.Omgang = 5000;
  ASSERT_TRUE(storage::AapneSystemfil(mottaker, storage::DistribusjonsfilForAapning(mappe_ / "mitt")));
  EXPECT_EQ(mottaker.sys.Uke, 53);
  EXPECT_EQ(mottaker.sys.Omgang, 4973);
  EXPECT_EQ(mottaker.sys.Nivaa, 2);
}

TEST_F(LagringTest, FailedDistributionWriteLeavesTheSystemUnchanged) {
  SystemRec sys = tomtSystem();
  sys.Omgang = 4970;
  sys.Filnavn.sett("/tidigare/p0000001.ST2");
  const std::string foer = bilde(sys);
  fs::create_directory(mappe_ / "upptagen.GJ4");
  const auto r = storage::SkrivDistribusjonsfil(sys, mappe_ / "upptagen.GJ4", 4973, 1);
  ASSERT_FALSE(r);
  EXPECT_FALSE(r.feiltekst().empty());
  EXPECT_EQ(bilde(sys), foer);
}

TEST_F(LagringTest, DistributionFileNames) {
  EXPECT_EQ(storage::MedDistribusjonsendelse(mappe_ / "mitt.gj4"), mappe_ / "mitt.gj4");
  EXPECT_EQ(storage::MedDistribusjonsendelse(mappe_ / "mitt.bak"), mappe_ / "mitt.bak");
  EXPECT_EQ(storage::DistribusjonsfilForAapning(mappe_ / "ingen"), mappe_ / "ingen.gj4");
  skrivFil(mappe_ / "liten.gj4", "x");
  skrivFil(mappe_ / "liten.GJ4", "x");
  EXPECT_EQ(storage::DistribusjonsfilForAapning(mappe_ / "liten"), mappe_ / "liten.gj4");
}

}  // namespace
