#include "platform/Webstier.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Standin.h"

namespace {
namespace fs = std::filesystem;
namespace w = platform::webstier;

class Webstier : public ::testing::Test {
 protected:
  void SetUp() override { mappe_ = testhjelp::nyMappe("webstier"); }
  void TearDown() override { fs::remove_all(mappe_); }
  platform::IniFil ini() const { return platform::IniFil(mappe_ / "WebIni.ini"); }
  fs::path mappe_;
};

TEST_F(Webstier, AnEmptyHostGivesNoAddress) {
  EXPECT_EQ(platform::adresse(ini(), w::kNyheter), "");
  EXPECT_EQ(platform::trekningsadresse(ini(), "stryktipset"), "");
  EXPECT_EQ(platform::trekningsadresse(ini(), "stryktipset", 4633), "");
  EXPECT_EQ(platform::oppdateringsadresse(ini()), "");
  ini().skrivTekst("Server", "Relay", "   ");
  EXPECT_EQ(platform::adresse(ini(), w::kLive), "");
}

TEST_F(Webstier, EachServiceGoesToItsOwnHost) {
  ini().skrivTekst("Server", "Data", "data.example:8080");
  ini().skrivTekst("Server", "Relay", "https://relay.example/");
  ini().skrivTekst("Server", "Web", "http://web.example");
  EXPECT_EQ(platform::trekningsadresse(ini(), "europatipset"),
            "http://data.example:8080/Redirect/php/apisverige.php?apiget=europatipset/draws");
  EXPECT_EQ(platform::trekningsadresse(ini(), "stryktipset", 4633),
            "http://data.example:8080/Redirect/php/apisverige.php?apiget=stryktipset/draws/4633/forecast");
  EXPECT_EQ(platform::adresse(ini(), w::kKampinfo), "http://data.example:8080/kna99/brisova_sve.red");
  EXPECT_EQ(platform::adresse(ini(), w::kInnlevering), "https://relay.example/redirect4/default.aspx?S=2");
  EXPECT_EQ(platform::adresse(ini(), w::kNyheter), "https://relay.example/rekkoravia/Salgkunde/nyheter.html");
  EXPECT_EQ(platform::adresse(ini(), w::kSpelinfo), "http://web.example/se/sport/spelinfo/");
  EXPECT_EQ(platform::oppdateringsadresse(ini()), "https://relay.example/rekkoravia/Salgkunde/");
}

TEST_F(Webstier, TheUpdateFolderSettingWinsAndEndsInASlash) {
  ini().skrivTekst("Server", "Relay", "relay.example");
  ini().skrivTekst("Http", "URL", "http://annan.example/uppdatering");
  EXPECT_EQ(platform::oppdateringsadresse(ini()), "http://annan.example/uppdatering/");
}

}  // namespace
