#include "platform/Webstier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
  EXPECT_TRUE(ini().skrivTekst("Server", "Relay", "   ").ok());
  EXPECT_EQ(platform::adresse(ini(), w::kLive), "");
}

TEST_F(Webstier, EachServiceGoesToItsOwnHost) {
  EXPECT_TRUE(ini().skrivTekst("Server", "Data", "data.example:8080").ok());
  EXPECT_TRUE(ini().skrivTekst("Server", "Relay", "https://relay.example/").ok());
  EXPECT_TRUE(ini().skrivTekst("Server", "Web", "web.example").ok());
  EXPECT_EQ(platform::trekningsadresse(ini(), "europatipset"),
            "https://data.example:8080/Redirect/php/apisverige.php?apiget=europatipset/draws");
  EXPECT_EQ(platform::trekningsadresse(ini(), "stryktipset", 4633),
            "https://data.example:8080/Redirect/php/apisverige.php?apiget=stryktipset/draws/4633/forecast");
  EXPECT_EQ(platform::adresse(ini(), w::kKampinfo), "https://data.example:8080/kna99/brisova_sve.red");
  EXPECT_EQ(platform::adresse(ini(), w::kInnlevering), "https://relay.example/redirect4/default.aspx?S=2");
  EXPECT_EQ(platform::adresse(ini(), w::kNyheter), "https://relay.example/rekkoravia/Salgkunde/nyheter.html");
  EXPECT_EQ(platform::adresse(ini(), w::kSpelinfo), "https://web.example/se/sport/spelinfo/");
  EXPECT_EQ(platform::oppdateringsadresse(ini()), "https://relay.example/rekkoravia/Salgkunde/");
}

TEST_F(Webstier, AHostWithoutASchemeGetsHttpsUnlessItIsLoopback) {
  struct Tilfelle {
    std::string verdi;
    std::string vert;
  };
  const std::vector<Tilfelle> tilfeller = {
      {"maker.example", "https://maker.example"},
      {"127.0.0.1:8123", "http://127.0.0.1:8123"},
      {"127.8.9.10", "http://127.8.9.10"},
      {"localhost:8123/", "http://localhost:8123"},
      {"LocalHost", "http://LocalHost"},
      {"[::1]:8123", "http://[::1]:8123"},
      {"128.0.0.1", "https://128.0.0.1"},
      {"127.0.0.1.example", "https://127.0.0.1.example"},
      {"localhost.example", "https://localhost.example"},
      {"localhost@maker.example", "https://localhost@maker.example"},
      {"[::2]", "https://[::2]"},
      // A scheme the setting spells out stays: the HTTP client refuses plain http to such a host.
      {"http://maker.example", "http://maker.example"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.verdi);
    EXPECT_TRUE(ini().skrivTekst("Server", "Data", t.verdi).ok());
    EXPECT_EQ(platform::vertsadresse(ini(), platform::Vert::Data), t.vert);
  }
  EXPECT_TRUE(ini().skrivTekst("Http", "URL", "oppdatering.example/filer").ok());
  EXPECT_EQ(platform::oppdateringsadresse(ini()), "https://oppdatering.example/filer/");
}

TEST_F(Webstier, TheUpdateFolderSettingWinsAndEndsInASlash) {
  EXPECT_TRUE(ini().skrivTekst("Server", "Relay", "relay.example").ok());
  EXPECT_TRUE(ini().skrivTekst("Http", "URL", "https://annan.example/uppdatering").ok());
  EXPECT_EQ(platform::oppdateringsadresse(ini()), "https://annan.example/uppdatering/");
}

}  // namespace
