// The result reply in both of the service's forms, the error marker, replies that are not JSON or
// are cut off, and the taking-in with its change check, the hand entry and the saved marks.
#include "prize/Resultatsvar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Hjelp.h"
#include "platform/Cp1252.h"
#include "prize/Vinsttelling.h"

namespace prizetest {
namespace {

// A forecast reply of the draw service: the score as a text, the payouts in the distribution.
const std::string kForecast =
    R"({"error":null,"draw":{"drawComment":"Stryktips v. 2020-02","description":"Stryktipset","events":[)"
    R"({"eventNumber":1,"description":"Malmö FF-Hammarby","cancelled":false,"isFinished":true,"outcome":"X","outcomeScore":"0-0"},)"
    R"({"eventNumber":3,"description":"Leeds-Derby","cancelled":true,"isFinished":true,"outcome":"1","outcomeScore":"2-1"},)"
    R"({"eventNumber":4,"description":"Hull-Stoke","cancelled":false,"isFinished":false,"outcome":null,"outcomeScore":"1-"}],)"
    R"("closeTime":"2020-01-11T15:59:00+01:00","drawNumber":4632,)"
    R"("distribution":[{"winners":3,"amount":"1234567.00","name":"13 rätt"},{"winners":80,"amount":"12,50","name":"12 rätt"},)"
    R"({"winners":900,"amount":"150,00","name":"11 rätt"},{"winners":9000,"amount":"40,00","name":"10 rätt"},)"
    R"({"amount":"7,00"}]}})";

// The result form of the service, as in its real replies: teams under "eventDescription" with
// blanks around the dash, the score as an object, the close time under "regCloseTime".
const std::string kResultat =
    R"({"result":{"cancelled":false,"events":[{"eventNumber":3,"eventComment":"","eventDescription":"Schweiz - Slovenien",)"
    R"("cancelled":false,"outcome":"1","outcomeDescription":"1","outcomeScore":{"home":2,"away":1},"matchId":94593,)"
    R"("participants":[{"id":673,"type":"home","name":"Schweiz"},{"id":690,"type":"away","name":"Slovenien"}]},)"
    R"({"eventNumber":6,"eventDescription":"Reading - Bradford","cancelled":false,"outcome":"X","outcomeScore":{"home":11,"away":11}}],)"
    R"("distribution":[{"winDiv":0,"winSet":0,"winners":77,"amount":"59266,00","name":"13 rätt"},)"
    R"({"winDiv":1,"winSet":0,"winners":2323,"amount":"736,00","name":"12 rätt"}],)"
    R"("productName":"Stryktipset","drawNumber":4973,"currentNetSale":"17551924,00","regCloseTime":"2026-10-03T15:59:00+02:00"},)"
    R"("error":null,"requestInfo":{"elapsedTime":1,"apiVersion":1}})";

prize::Resultatsvar skann(const std::string& utf8) { return prize::skannResultat(platform::tilCp1252(utf8)); }

TEST(Resultatsvar, TheForecastFormGivesScoresMarksStatusesAndPayouts) {
  const auto s = skann(kForecast);
  EXPECT_TRUE(s.status.ok());
  EXPECT_FALSE(s.feilmarkor);
  const auto& tre = s.hendelser[2];
  EXPECT_EQ(tre.hjemmelag, "Leeds");
  EXPECT_EQ(tre.bortelag, "Derby");
  EXPECT_EQ(tre.hjemmemal, "2");
  EXPECT_EQ(tre.bortemal, "1");
  EXPECT_EQ(tre.utfall, "1");
  EXPECT_EQ(s.hendelser[0].hjemmelag, platform::tilCp1252("Malmö FF"));
  EXPECT_EQ(s.hendelser[3].hjemmemal, "1");
  EXPECT_EQ(s.hendelser[3].bortemal, "");
  // Only the first four amounts count; each is cut at "," and ".".
  EXPECT_EQ(s.utbetaling, (std::array<std::string, 4>{"1234567", "12", "150", "40"}));
  EXPECT_EQ(s.stengetid, "2020-01-11 15:59:00");
}

TEST(Resultatsvar, TheResultFormGivesTheSameFields) {
  const auto s = skann(kResultat);
  EXPECT_TRUE(s.status.ok());
  EXPECT_FALSE(s.feilmarkor);
  const auto& tre = s.hendelser[2];
  EXPECT_EQ(tre.hjemmelag, "Schweiz");
  EXPECT_EQ(tre.bortelag, "Slovenien");
  EXPECT_EQ(tre.hjemmemal, "2");
  EXPECT_EQ(tre.bortemal, "1");
  EXPECT_EQ(s.hendelser[5].hjemmemal, "11");
  EXPECT_EQ(s.hendelser[5].bortemal, "11");
  EXPECT_EQ(s.antallUtbetalinger, 2);
  EXPECT_EQ(s.utbetaling[0], "59266");
  EXPECT_EQ(s.utbetaling[1], "736");
  EXPECT_EQ(s.stengetid, "2026-10-03 15:59:00");
}

// The team names are shown and may be stored in the settings as the coupon's teams: a text that
// is no short name (a line break that would write settings keys of its own, markup) is not taken
// and the reply counts as faulty. A letter Windows-1252 lacks may arrive as '?' and is a name.
TEST(Resultatsvar, TeamNamesThatAreNoNamesAreNotTaken) {
  const struct {
    std::string beskrivelse;  // as the reply writes it, JSON escapes included
    std::string hjemme, borte;
    bool feil;
  } fall[] = {
      {"Fenerbahçe-Beşiktaş", platform::tilCp1252("Fenerbahçe"), platform::tilCp1252("Beşiktaş"), false},
      {"Be?ikta?-Leeds", "Be?ikta?", "Leeds", false},
      {"Sheffield U-Nott'm Forest", "Sheffield U", "Nott'm Forest", false},
      {"Brighton & Hove-St. Pauli", "Brighton & Hove", "St. Pauli", false},
      {"Leeds-Derby\r\n[Lag]\r\nH1=X", "Leeds", "", true},
      {"Leeds-Derby\\r\\n[Lag]", "Leeds", "", true},
      {"<b>Leeds</b>-Derby", "", "Derby", true},
      {std::string(51, 'x') + "-Leeds", "", "Leeds", true},
  };
  for (const auto& f : fall) {
    SCOPED_TRACE(f.beskrivelse);
    const auto s = skann(R"({"error":null,"draw":{"events":[{"eventNumber":2,"description":")" + f.beskrivelse +
                         R"(","cancelled":false,"isFinished":true,"outcome":"1","outcomeScore":"1-0"}]}})");
    EXPECT_EQ(s.hendelser[1].hjemmelag, f.hjemme);
    EXPECT_EQ(s.hendelser[1].bortelag, f.borte);
    EXPECT_EQ(!s.status.ok(), f.feil);
    EXPECT_EQ(s.hendelser[1].hjemmemal, "1");  // the rest of the event is read as before
  }
}

TEST(Resultatsvar, TheErrorMarkerMeansNoResultsYet) {
  EXPECT_TRUE(skann(R"({"error":{"code":404,"message":"Draw not found"},"draw":null})").feilmarkor);
  EXPECT_TRUE(skann(R"({"error":"closed","draw":null})").feilmarkor);
  EXPECT_FALSE(skann(R"({"error":null,"draw":null})").feilmarkor);
}

TEST(Resultatsvar, AReplyThatIsNotWholeJsonIsAFailureButKeepsWhatWasRead) {
  const struct {
    std::string svar;
    bool feil;
  } fall[] = {
      {"<html><body>502 Bad Gateway</body></html>", true},
      {kForecast.substr(0, kForecast.find("\"eventNumber\":4")), true},
      {kForecast.substr(0, kForecast.size() - 1), true},
      {kForecast + "}", true},
      {"", true},
      {"42", true},
      {R"({"a":"}\"]"})", false},
      {" [ {} ]\r\n", false},
  };
  for (const auto& f : fall) EXPECT_EQ(!skann(f.svar).status.ok(), f.feil) << f.svar;
  const auto avkortet = skann(fall[1].svar);
  EXPECT_EQ(avkortet.hendelser[2].hjemmemal, "2");
  EXPECT_EQ(avkortet.hendelser[2].bortemal, "1");
  // Taken in, it changes only what it read.
  auto t = resultat("2222222222222");
  t.utbetaling[0] = "99";
  const auto endret = prize::taInnResultat(t, avkortet);
  EXPECT_EQ(celler(t), ".X. ..X X.. ..X ..X ..X ..X ..X ..X ..X ..X ..X ..X");
  EXPECT_EQ(t.utbetaling[0], "99");
  EXPECT_FALSE(endret[0]);  // 0-0, as the table showed
  EXPECT_TRUE(endret[2]);
  EXPECT_FALSE(endret[3]);  // not read

  // An event number that is no number stops the scan there.
  const auto brutt = skann(R"({"events":[{"eventNumber":1,"outcome":"2"},{"eventNumber":x,"outcome":"1"}]})");
  EXPECT_FALSE(brutt.status.ok());
  EXPECT_EQ(brutt.hendelser[0].utfall, "2");
}

// A reply the stand-in server gives for a round.
std::string standinSvar(int omgang) {
  const char* kilde = std::getenv("KOVANTA_SOURCE");
  const std::filesystem::path fil = std::filesystem::path(kilde != nullptr ? kilde : KOVANTA_SOURCE_DIR) / "tools" /
                                    "server" / "svar" / "apisverige" /
                                    ("stryktipset_draws_" + std::to_string(omgang) + "_forecast.json");
  std::ifstream inn(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(inn), std::istreambuf_iterator<char>()};
}

TEST(Resultatsvar, TheStandinsRoundsInBothFormsAndTheRoundWithoutResults) {
  const struct {
    int omgang;
    const char *rad, *utbetaling13, *utbetaling10, *stengetid, *hjemme1, *mal6;
  } fall[] = {{4632, "21X2122XX111X", "284193", "37", "2020-01-11 15:59:00", "Liverpool", "0-0"},
              {4631, "211XXX121X1XX", "97315", "22", "2020-01-04 15:59:00", "Burnley", "1-1"}};
  for (const auto& f : fall) {
    SCOPED_TRACE(f.omgang);
    const auto s = skann(standinSvar(f.omgang));
    EXPECT_TRUE(s.status.ok());
    EXPECT_FALSE(s.feilmarkor);
    prize::Resultattabell t;
    (void)prize::taInnResultat(t, s);
    EXPECT_EQ(tekst(prize::resultatrekke(t)), f.rad);
    EXPECT_EQ(t.utbetaling[0], f.utbetaling13);
    EXPECT_EQ(t.utbetaling[3], f.utbetaling10);
    EXPECT_EQ(s.stengetid, f.stengetid);
    EXPECT_EQ(t.kamp(1).hjemmelag, f.hjemme1);
    EXPECT_EQ(t.kamp(6).hjemmemal + "-" + t.kamp(6).bortemal, f.mal6);
    // The result form carries no finished flag.
    EXPECT_EQ(t.kamp(2).status, f.omgang == 4632 ? "Slut" : "Inte slut");
    EXPECT_EQ(t.kamp(6).status, f.omgang == 4632 ? "Lottad" : "Inte slut");
  }
  const auto utan = skann(standinSvar(4634));
  EXPECT_TRUE(utan.feilmarkor);
  EXPECT_TRUE(utan.status.ok());
  const auto apen = skann(standinSvar(4633));
  EXPECT_FALSE(apen.feilmarkor);
  EXPECT_EQ(apen.hendelser[0].utfall, "");
  // The open round has no scores: the scores shown stay and nothing counts as changed.
  auto t = resultat("1111111111111");
  t.kamp(1).hjemmemal = "3";
  const auto endret = prize::taInnResultat(t, apen);
  EXPECT_EQ(endret, (std::array<bool, 13>{}));
  EXPECT_EQ(t.kamp(1).hjemmemal, "3");
  EXPECT_EQ(t.kamp(1).bortemal, "0");
  EXPECT_EQ(celler(t).substr(0, 7), "... ...");
  EXPECT_EQ(t.kamp(1).hjemmelag, "Arsenal");
}

TEST(Resultattabell, TakingInAReplyPaintsOnlyTheMatchesWhoseScoreChanged) {
  prize::Resultattabell t;
  const auto forste = skann(kForecast);
  (void)prize::taInnResultat(t, forste);
  t.kamp(3).hjemmemal = t.kamp(3).bortemal = "1";  // 1-1 shown before
  const auto endret = prize::taInnResultat(t, forste);
  for (int m = 1; m <= 13; ++m) EXPECT_EQ(endret[static_cast<std::size_t>(m - 1)], m == 3) << m;
  EXPECT_EQ(t.kamp(3).hjemmemal, "2");
  EXPECT_EQ(t.kamp(3).bortemal, "1");
  EXPECT_EQ(t.kamp(1).hjemmelag, "Malmö FF");
  EXPECT_EQ(celler(t).substr(0, 15), ".X. ... X.. ...");
  EXPECT_EQ(t.kamp(1).status, "Slut");
  EXPECT_EQ(t.kamp(3).status, "Lottad");
  EXPECT_EQ(t.kamp(4).status, "Inte slut");
  EXPECT_EQ(t.utbetaling, (std::array<std::string, 4>{"1234567", "12", "150", "40"}));
}

TEST(Resultattabell, HandEntry) {
  const struct {
    const char *hjemme, *borte, *celler;
  } mal[] = {{"0", "0", ".X."}, {"2", "1", "X.."}, {"0", "3", "..X"}, {"10", "9", "X.."}, {"a", "1", "..X"}};
  for (const auto& f : mal) {
    prize::Resultattabell t;
    prize::settTegn(t, 1, 3);
    t.kamp(1).hjemmemal = f.hjemme;
    t.kamp(1).bortemal = f.borte;
    prize::merkFraMal(t, 1);
    EXPECT_EQ(celler(t).substr(0, 3), f.celler) << f.hjemme << "-" << f.borte;
  }

  prize::Resultattabell t;
  t.kamp(2).tegn = {"X", "*", "!"};
  t.kamp(7).tegn = {"", "*", ""};
  prize::klikkTegn(t, 1, 2);
  EXPECT_EQ(celler(t).substr(0, 11), ".X. X.! ...");
  EXPECT_EQ(t.kamp(7).tegn[1], "");
  prize::klikkTegn(t, 1, 2);
  EXPECT_EQ(celler(t).substr(0, 3), "...");

  t.kamp(5).status = "Slut";
  t.kamp(5).hjemmemal = "3";
  prize::nullstill(t);
  EXPECT_EQ(celler(t), ".X. .X. .X. .X. .X. .X. .X. .X. .X. .X. .X. .X. .X.");
  EXPECT_EQ(t.kamp(5).hjemmemal, "0");
  EXPECT_EQ(t.kamp(5).status, "");
}

TEST(Resultattabell, TheSavedMarksComeBackAndAnEmptyTextClearsThem) {
  auto t = resultat("1X2-111111112");
  t.kamp(13).tegn[0] = "*";  // hints are not saved
  const std::string lagret = prize::rekkeTekst(t);
  EXPECT_EQ(lagret, "|X   X   X   X  X  X  X  X  X  X  X    X|");
  EXPECT_EQ(lagret.size(), 41U);
  prize::Resultattabell ny;
  prize::lesRekkeTekst(ny, lagret);
  EXPECT_EQ(prize::rekkeTekst(ny), lagret);
  prize::lesRekkeTekst(ny, "");
  EXPECT_EQ(prize::rekkeTekst(ny), "|" + std::string(39, ' ') + "|");
}

TEST(Resultattabell, ARoundWithoutResultsShowsStartTimesAndXEverywhere) {
  auto t = resultat("1111111111111");
  t.utbetaling = {"5", "4", "3", "2"};
  std::array<std::string, 13> start;
  start[0] = "18.01 16:00";
  prize::utenResultat(t, start);
  EXPECT_EQ(t.kamp(1).status, "18.01 16:00");
  EXPECT_EQ(celler(t).substr(0, 7), ".X. .X.");
  EXPECT_EQ(t.utbetaling, (std::array<std::string, 4>{"0", "0", "0", "0"}));
}

}  // namespace
}  // namespace prizetest
