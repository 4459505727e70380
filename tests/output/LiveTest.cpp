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
  inn.epost = "spelare@example.se";
  inn.nick = "Öster&väst";  // values go in as they are
  inn.systemnavn = "Lördag";
  inn.produkt = 2;
  inn.omgang = 1897;
  inn.spelstopp = "2024-03-02 kl. 15:59";
  const auto felter = output::livefelter(inn, std::vector<engine::Rekke>{alle(1), alle(3)});
  const std::vector<std::string> forventet = {"type=push",
                                              "country=se",
                                              "user=spelare@example.se",
                                              "nick=Öster&väst",
                                              "nickkey=-99",
                                              "name=Lördag",
                                              "json[gameid]=2",
                                              "json[omgang]=1897",
                                              "json[rowprice]=1",
                                              "json[coupon][0]=1111111111111",
                                              "json[coupon][1]=4444444444444",
                                              "stop=2024-03-02  15:59",
                                              "rows=2",
                                              "game=2",
                                              "category=2",
                                              "productName=Europatipset"};
  EXPECT_EQ(felter, forventet);
  EXPECT_EQ(output::livekropp({"a=1", "b=2", "c="}), "a=1&b=2&c=");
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
      {"", Art::Nick, ""},  // no answer after ten failed tries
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
  EXPECT_EQ(output::livemelding({Art::Feil, ""}, "", "hjalp@example.se"),
            "Det har uppkommit en unikt fel, såvida inte spelet är stängt. Om spelet är öppet och felet kvarstår "
            "kontakta hjalp@example.se så ska vi lösa problemet.");
}

}  // namespace
