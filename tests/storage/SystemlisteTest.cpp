#include "storage/Systemliste.h"

#include <cstdio>

#include "Hjelp.h"
#include "platform/Cp1252.h"
#include "storage/Systemfil.h"

namespace {

using namespace lagringstest;
using engine::SystemRec;
using storage::ListSystemer;

class SystemlisteTest : public MappeTest {
 protected:
  // A saved system as the save dialog leaves it.
  static SystemRec sparet(std::string_view navnUtf8, std::uint8_t uke, std::int32_t omgang) {
    SystemRec s = tomtSystem();
    s.Navn.sett(platform::tilCp1252(navnUtf8));
    s.Uke = uke;
    s.Omgang = omgang;
    return s;
  }
  void lagre(const std::string& filnavn, SystemRec s) {
    if (s.Filnavn.lengde == 0) s.Filnavn.sett((mappe_ / filnavn).string());
    skrivBilde(mappe_ / filnavn, s);
  }
  static std::vector<std::string> kolonne(const storage::Systemliste& l, std::size_t k) {
    std::vector<std::string> v;
    for (const auto& r : l.rader) v.push_back(r.kolonner[k]);
    return v;
  }
};

TEST_F(SystemlisteTest, NewestFirstByWeekThenDrawNumber) {
  lagre("p0000001.ST2", sparet("Gammal vecka", 53, 201807));
  lagre("p0000002.ST2", sparet("Omgång 4972", 60, 4972));
  lagre("p0000003.ST2", sparet("Omgång 4973", 60, 4973));
  lagre("s0000001.PT2", sparet("Europa 4973", 60, 4973));
  lagre("p0000004.ST2", sparet("Vecka 7", 7, 201707));

  const auto l = ListSystemer(mappe_);
  EXPECT_EQ(kolonne(l, 0),
            (std::vector<std::string>{"Europa 4973", "Omgång 4973", "Omgång 4972", "Gammal vecka", "Vecka 7"}));
}

TEST_F(SystemlisteTest, RowShowsTheThirteenColumns) {
  SystemRec s = sparet("Stryktipset vecka 40 – säkra", 60, 4973);
  s.AntallSikre = 5;
  s.AntallHalv = 4;
  s.AntallHel = 4;
  s.Innlevert = 1;
  s.AntallUker = 5;
  s.Radpris = 10;
  s.Spel = 1;
  s.Systemrekker = 96;
  s.Vinst = 1250;
  s.Filnavn.sett("C:\\Spel\\Kovanta\\System\\p0000007.ST2");
  lagre("p0000007.ST2", s);

  const auto l = ListSystemer(mappe_);
  ASSERT_EQ(l.rader.size(), 1u);
  EXPECT_EQ(l.rader[0].kolonner,
            (std::array<std::string, 13>{"Stryktipset vecka 40 – säkra", "60", "4973", "5", "4", "4", "Ja", "5", "10",
                                         "P", "96", "1250", "p0000007.ST2"}));
  EXPECT_EQ(l.rader[0].fil, mappe_ / "p0000007.ST2");
}

TEST_F(SystemlisteTest, FileNameColumnAndTypeCases) {
  struct Tilfelle {
    const char* fil;
    const char* lagretFilnavn;
    std::uint8_t spel;
    std::uint8_t innlevert;
    const char* forventetNavn;
    const char* forventetType;
    const char* forventetInnlevert;
  };
  const Tilfelle tilfeller[] = {
      {"p0000001.ST2", "/hem/spelare/Kovanta/System/p0000001.ST2", 0, 1, "p0000001.ST2", "V", "Ja"},
      {"p0000002.ST2", "D:\\p0000002.ST2", 1, 0, "p0000002.ST2", "P", "Nei"},
      {"p0000003.ST2", "ab\\cd.ST2", 2, 2, "ab\\cd.ST2", "V/P", "Nei"},  // twelve or fewer: as stored
      {"p0000004.ST2", "", 7, 1, "", "V/P", "Ja"},
  };
  for (const auto& t : tilfeller) {
    SystemRec s = sparet(t.fil, 60, 1);
    s.Filnavn.sett(t.lagretFilnavn);
    s.Spel = t.spel;
    s.Innlevert = t.innlevert;
    skrivBilde(mappe_ / t.fil, s);
  }
  const auto l = ListSystemer(mappe_);
  ASSERT_EQ(l.rader.size(), std::size(tilfeller));
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.fil);
    const auto rad = std::find_if(l.rader.begin(), l.rader.end(),
                                  [&](const auto& r) { return r.kolonner[0] == t.fil; });
    ASSERT_NE(rad, l.rader.end());
    EXPECT_EQ(rad->kolonner[12], t.forventetNavn);
    EXPECT_EQ(rad->kolonner[9], t.forventetType);
    EXPECT_EQ(rad->kolonner[6], t.forventetInnlevert);
  }
}

TEST_F(SystemlisteTest, SummaryCountsOnlySubmittedSystems) {
  SystemRec a = sparet("Stryk", 60, 4973);
  a.Innlevert = 1;
  a.Systemrekker = 96;
  a.Vinst = 150;
  SystemRec b = sparet("Båda", 60, 4974);
  b.Innlevert = 1;
  b.Systemrekker = 96;
  b.Spel = 2;  // "V/P"
  SystemRec c = sparet("Ej inlämnat", 60, 4975);
  c.Systemrekker = 5000;
  c.Vinst = 99;
  lagre("p0000001.ST2", a);
  lagre("p0000002.ST2", b);
  lagre("p0000003.ST2", c);

  EXPECT_EQ(ListSystemer(mappe_).sammendrag,
            "Antal inlämnade omgångar: 2    -    Inlämningspris: 288    -    Vinst: 150    -    Resultat: -138");
}

TEST_F(SystemlisteTest, StakeMultipliesWeeksAndRowPrice) {
  SystemRec a = sparet("Tio veckor", 60, 4973);
  a.Innlevert = 1;
  a.Systemrekker = 2000000000;
  a.AntallUker = 10;
  a.Radpris = 20;
  a.Spel = 3;
  a.Vinst = 2000000000;
  lagre("p0000001.ST2", a);
  // The product of a damaged row count does not fit in 32 bits and must not wrap.
  EXPECT_EQ(ListSystemer(mappe_).sammendrag,
            "Antal inlämnade omgångar: 1    -    Inlämningspris: 800000000000    -    Vinst: 2000000000    -    "
            "Resultat: -798000000000");
}

TEST_F(SystemlisteTest, OnlyReadableSystemFilesAreListed) {
  lagre("p0000001.ST2", sparet("Hel", 60, 1));
  lagre("o0000001.OT2", sparet("Special", 60, 2));
  lagre("p0000002.st2", sparet("Liten ändelse", 60, 3));
  lagre("anteckning.txt", sparet("Inte ett system", 60, 4));
  skrivFil(mappe_ / "p0000003.ST2", bilde(sparet("Kort", 60, 5)).substr(0, 21595));
  fs::create_directory(mappe_ / "p0000004.ST2");

  const auto l = ListSystemer(mappe_);
  EXPECT_EQ(kolonne(l, 0), (std::vector<std::string>{"Liten ändelse", "Special", "Hel"}));
  EXPECT_EQ(l.sammendrag, "Antal inlämnade omgångar: 0    -    Inlämningspris: 0    -    Vinst: 0    -    Resultat: 0");
}

TEST_F(SystemlisteTest, MissingFolderGivesAnEmptyList) {
  const auto l = ListSystemer(mappe_ / "finns-inte");
  EXPECT_TRUE(l.rader.empty());
  EXPECT_EQ(l.sammendrag, "Antal inlämnade omgångar: 0    -    Inlämningspris: 0    -    Vinst: 0    -    Resultat: 0");
}

TEST_F(SystemlisteTest, AtMost999RowsTheNewestKept) {
  const std::string mal = bilde(sparet("", 60, 0));
  for (int i = 1; i <= 1001; ++i) {
    SystemRec s = sparet("", 60, 10000 + i);
    s.Innlevert = 1;
    s.Systemrekker = 1;
    char navn[32];
    std::snprintf(navn, sizeof navn, "p%07d.ST2", i);
    s.Navn.sett(navn);
    skrivBilde(mappe_ / navn, s);
  }
  const auto l = ListSystemer(mappe_);
  ASSERT_EQ(l.rader.size(), 999u);
  EXPECT_EQ(l.rader.front().kolonner[2], "11001");
  EXPECT_EQ(l.rader.back().kolonner[2], "10003");
  EXPECT_TRUE(l.sammendrag.starts_with("Antal inlämnade omgångar: 999    -")) << l.sammendrag;
}

TEST_F(SystemlisteTest, RowNameStandsOnlyForAFileInTheFolder) {
  EXPECT_EQ(storage::FilIMappe(mappe_, "p0000001.ST2"), mappe_ / "p0000001.ST2");
  EXPECT_EQ(storage::FilIMappe(mappe_, "mitt system.ST2"), mappe_ / "mitt system.ST2");
  for (const char* farlig : {"", ".", "..", "../p0000001.ST2", "a/b.ST2", "..\\x.ST2", "/etc/passwd"}) {
    SCOPED_TRACE(farlig);
    EXPECT_EQ(storage::FilIMappe(mappe_, farlig), std::nullopt);
  }
}

TEST(VinstFelt, PresetAndParse) {
  EXPECT_EQ(storage::VinstFelt(0), "0");
  EXPECT_EQ(storage::VinstFelt(-40), "0");
  EXPECT_EQ(storage::VinstFelt(1250), "1250");

  const std::pair<const char*, std::optional<std::int32_t>> tilfeller[] = {
      {"", 0},
      {"0", 0},
      {"1500", 1500},
      {"0042", 42},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"12a", std::nullopt},
      {"-5", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const auto& [felt, forventet] : tilfeller) {
    SCOPED_TRACE(felt);
    EXPECT_EQ(storage::TolkVinst(felt), forventet);
  }
}

TEST_F(SystemlisteTest, WinEntryRewritesOnlyTheWin) {
  SystemRec s = sparet("Vinnare", 53, 201807);
  s.Innlevert = 1;
  s.Tegn[5][1] = 1;
  const auto sti = mappe_ / "p0000001.ST2";
  skrivBilde(sti, s);

  ASSERT_TRUE(storage::OppdaterVinst(sti, 1200));
  SystemRec forventet = s;
  forventet.Vinst = 1200;
  EXPECT_EQ(lesFil(sti), bilde(forventet));

  const auto kort = mappe_ / "p0000002.ST2";
  skrivFil(kort, bilde(s).substr(0, 100));
  EXPECT_FALSE(storage::OppdaterVinst(kort, 1200));
  EXPECT_EQ(lesFil(kort), bilde(s).substr(0, 100));
}

}  // namespace
