// The live upload: field lines, body, and the meaning of the service's answers.
#include <gtest/gtest.h>

#include "output/Live.h"

namespace {

engine::Rekke alle(int kode) {
  engine::Rekke r = 0;
  for (int m = 1; m <= 13; ++m) r = engine::medTegn(r, m, kode);
  return r;
}

TEST(Live, FieldsAndBody) {
  EXPECT_EQ(output::liverad(alle(3)), "4444444444444");
  EXPECT_EQ(output::liverad(alle(2)), "2222222222222");
  EXPECT_EQ(output::utenKl("2024-03-02 kl. 15:59"), "2024-03-02  15:59");
  EXPECT_EQ(output::utenKl("KL.15 Kl. 16 kl 17"), "15  16 kl 17");

  output::Liveinndata inn;
  inn.epost = "spelare+stryk@example.se";
  inn.nick = "Öster&väst";
  inn.systemnavn = "V&rt system=1+2";
  inn.produkt = 2;
  inn.omgang = 1897;
  inn.spelstopp = "2024-03-02 kl. 15:59";
  const auto felter = output::livefelter(inn, std::vector<engine::Rekke>{alle(1), alle(3)});
  const std::vector<std::string> forventet = {"type=push",
                                              "country=se",
                                              "user=spelare%2Bstryk%40example.se",
                                              "nick=%C3%96ster%26v%C3%A4st",
                                              "nickkey=-99",
                                              "name=V%26rt+system%3D1%2B2",
                                              "json[gameid]=2",
                                              "json[omgang]=1897",
                                              "json[rowprice]=1",
                                              "json[coupon][0]=1111111111111",
                                              "json[coupon][1]=4444444444444",
                                              "stop=2024-03-02++15%3A59",
                                              "rows=2",
                                              "game=2",
                                              "category=2",
                                              "productName=Europatipset"};
  EXPECT_EQ(felter, forventet);
  EXPECT_EQ(output::livekropp({"a=1", "b=2", "c="}), "a=1&b=2&c=");
}

// A system named "V&rt system=1+2" split into extra fields and a "+" in an address became a
// blank: every value is URL-encoded.
TEST(Live, ValuesAreUrlEncoded) {
  const struct {
    const char* verdi;
    const char* kodet;
  } tilfeller[] = {
      {"Kalle", "Kalle"},
      {"V&rt system=1+2", "V%26rt+system%3D1%2B2"},
      {"a+b@example.se", "a%2Bb%40example.se"},
      {"Lördag", "L%C3%B6rdag"},
      {"50% #1?", "50%25+%231%3F"},
      {"-._~", "-._~"},
      {"rad\r\nnick=x", "rad%0D%0Anick%3Dx"},
      {"", ""},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(output::skjemaverdi(t.verdi), t.kodet) << t.verdi;
}

TEST(Live, Answers) {
  using Art = output::Livesvar::Art;
  const struct {
    const char* svar;
    Art art;
    const char* verdi;
  } tilfeller[] = {
      {"ID:ABCDEFGHIJKLMNOPQRSTUVWXY", Art::Id, "ABCDEFGHIJKLMNOPQRST"},  // 25 characters: the first 20
      {"ID:abc", Art::Id, "abc"},
      {"-1", Art::NickBrukt, ""},
      {"-2", Art::IkkeRegistrert, ""},
      {"-3 stängt", Art::Feil, ""},
      {"Kalle", Art::Nick, "Kalle"},
      {"Kalle Anka_2", Art::Nick, "Kalle Anka_2"},
      {"Åsa-Britt", Art::Nick, "Åsa-Britt"},
      {"abcdefghijklmnopqrstuvwxyz1234", Art::Nick, "abcdefghijklmnopqrstuvwxyz1234"},
      // An answer that is no nick is a failed upload: never stored as the nick.
      {"", Art::Mislykket, ""},
      {"abcdefghijklmnopqrstuvwxyz12345", Art::Mislykket, ""},
      {"Kalle\r\n[Innlevering]\r\nOmbud=6666666\r\n[Http]\r\nURL=https://annan.example/", Art::Mislykket, ""},
      {"<html><body>500 Internal Server Error</body></html>", Art::Mislykket, ""},
      {"Kalle\t", Art::Mislykket, ""},
      {"   ", Art::Mislykket, ""},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.svar);
    const auto s = output::tolkLivesvar(t.svar);
    EXPECT_EQ(s.art, t.art);
    EXPECT_EQ(s.verdi, t.verdi);
  }
  const output::Livesvar id{Art::Id, "XYZ"};
  EXPECT_EQ(output::livesideVist("https://web.example", "XYZ"), "https://web.example/se/sport/live/?coupon=XYZ");
  EXPECT_EQ(output::livesideKopiert("https://web.example", "XYZ"), "https://web.example/se/sport/live?coupon=XYZ");
  EXPECT_NE(output::livemelding(id, "https://web.example", "s@x").find("https://web.example/se/sport/live/?coupon=XYZ"),
            std::string::npos);
  EXPECT_EQ(output::livemelding({Art::Nick, "Kalle"}, "", ""),
            "Ditt Nick är redan registrerat som  \"Kalle\". Prova igen med detta Nick.");
  EXPECT_EQ(output::livemelding({Art::Mislykket, ""}, "", "hjalp@example.se"),
            "Det har uppkommit ett unikt fel. Kontakta oss på hjalp@example.se så ska vi rätta till felet.");
  EXPECT_EQ(output::livemelding({Art::Feil, ""}, "", "hjalp@example.se"),
            "Det har uppkommit en unikt fel, såvida inte spelet är stängt. Om spelet är öppet och felet kvarstår "
            "kontakta hjalp@example.se så ska vi lösa problemet.");
}

}  // namespace
