// The prize window in the loaded module against the stand-in server: a past round fetched and
// counted as the command-line tool counts it, the change check, the automatic fetch, the saved
// state, the closing question, the round switches and the notice of the first openings.
#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "Runde.h"
#include "diagram/Diagramrute.h"
#include "engine/Modell.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Venting.h"
#include "prize/Vinsttelling.h"
#include "prize/qt/TForm2.h"
#include "prize/qt/Tpremiekontroll.h"
#include "storage/Varsel.h"
#include "tests/stotte/Stillevert.h"

namespace komp = kovanta::komponent;

namespace matchtest {
namespace {

using kovanta::test::barn;
using kovanta::test::trykk;
using prize::Tpremiekontroll;

const std::string kApiget = "/Redirect/php/apisverige.php?apiget=stryktipset/draws/";

// The stand-in's round 4632 as it serves it, with the score of event 3 written in.
std::string runde4632(const std::string& mal3 = "1-1") {
  std::string svar = testhjelp::lesFil(testhjelp::kilde() / "tools" / "server" / "svar" / "apisverige" /
                                       "stryktipset_draws_4632_forecast.json");
  const auto p = svar.find("\"eventNumber\":3,");
  const auto q = svar.find("\"outcomeScore\":\"", p);
  svar.replace(q, svar.find('"', q + 16) + 1 - q, "\"outcomeScore\":\"" + mal3 + "\"");
  return svar;
}

class Premie : public ::testing::Test {
 protected:
  void SetUp() override {
    r_.oppdater(false);
    r_.dialoger.viste.clear();
    r_.v.skript.tom();
    beregn();
    ASSERT_EQ(kovanta::modul().motor.sys.Omgang, 4633);
    forSetup_ = r_.foresporsler().size();
  }
  // Matches 1-3 fully guarded, the others the sign of round 4632's result: 27 rows.
  static void beregn() {
    auto& sys = kovanta::modul().motor.sys;
    const std::string resultat = "21X2122XX111X";
    for (int m = 1; m <= 13; ++m) {
      const char c = resultat[static_cast<std::size_t>(m - 1)];
      for (int s = 1; s <= 3; ++s) sys.Tegn[m - 1][s - 1] = m <= 3 || " 1X2"[s] == c ? 1 : 0;
    }
    (void)testhjelp::beregnAlle(kovanta::modul().motor);
    ASSERT_EQ(sys.Systemrekker, 27);
  }
  // The requests since the set-up.
  std::vector<std::string> foresporsler() const {
    const auto alle = r_.foresporsler();
    return {alle.begin() + static_cast<std::ptrdiff_t>(forSetup_), alle.end()};
  }

  // Opens the prize window and runs `h` in it; each further handler takes the window reopened.
  void apne(std::vector<std::function<void(Tpremiekontroll&)>> handlinger) {
    for (auto& h : handlinger)
      r_.dialoger.neste(QStringLiteral("premiekontroll"), [h](QDialog& d) { h(static_cast<Tpremiekontroll&>(d)); });
    r_.v.sidefelt(9);
  }
  // A click on a button, and the wait until the fetch it started has been answered and what the
  // answer told has been answered too.
  // (The window itself, open without waiting, counts among the dialogs open before the click.)
  static void klikk(Tpremiekontroll& d, const char* knapp) {
    const int apneFor = platform::ventendeDialoger();
    trykk(d, QString::fromLatin1(knapp));
    ASSERT_TRUE(QTest::qWaitFor(
        [apneFor] { return !platform::ventetilstand().venter() && platform::ventendeDialoger() <= apneFor; }, 30000));
  }
  static QString tekst(Tpremiekontroll& d, const char* etikett) { return barn<QLabel>(d, etikett)->text(); }

  int lyder() const {
    int n = 0;
    for (const auto& p : r_.v.skript.poster) n += p.art == platform::UiSkriptet::Art::Lyd;
    return n;
  }
  std::vector<std::string> meldinger() const {
    std::vector<std::string> ut;
    for (const auto& p : r_.v.skript.dialoger()) ut.push_back(p.tittel + ": " + p.tekst);
    return ut;
  }

  Runde r_;
  std::size_t forSetup_ = 0;
};

TEST_F(Premie, APastRoundIsFetchedCountedAndListedAsTheToolCountsIt) {
  std::vector<QString> vinstlinjer;
  apne({[&](Tpremiekontroll& d) {
    EXPECT_EQ(d.windowTitle(), "Vinstkontroll");
    EXPECT_EQ(tekst(d, "Omgang"), "Omgång 4633");
    barn<QCheckBox>(d, "AutomatiskBerakning")->setChecked(false);
    klikk(d, "Forrige");
    EXPECT_EQ(d.viserOmgang(), 4632);
    EXPECT_EQ(tekst(d, "Omgang"), "Omgång: 4632");
    EXPECT_EQ(tekst(d, "Spelstopp"), "Spelstop: 2020-01-11 ");
    EXPECT_EQ(barn<QTableWidget>(d, "gridLag")->item(0, 1)->text(), "Liverpool");
    EXPECT_EQ(barn<QTableWidget>(d, "gridTegn")->item(5, 3)->text(), "Lottad");
    EXPECT_EQ(barn<QLineEdit>(d, "Utbetaling12")->text(), "2731");
    EXPECT_FALSE(barn<QPushButton>(d, "Vinstkup")->isEnabled());
    klikk(d, "Berakna");
    EXPECT_EQ(tekst(d, "Vinst"), "302 327");  // 284193 + 6 x 2731 + 12 x 121 + 8 x 37
    auto* oversikt = barn<QListWidget>(d, "Oversikt");
    ASSERT_EQ(oversikt->count(), 17);
    EXPECT_EQ(oversikt->item(1)->text(), QString::fromUtf8("12 rätt:       6"));
    EXPECT_EQ(barn<QListWidget>(d, "Miss")->count(), 0);
    // The same figures as kovanta prize, which runs the same count.
    prize::Resultattabell t = prize::Resultattabell{};
    for (int m = 1; m <= 13; ++m) t.kamp(m).tegn = d.tabell().kamp(m).tegn;
    t.utbetaling = {"284193", "2731", "121", "37"};
    const auto& motor = kovanta::modul().motor;
    EXPECT_EQ(prize::tell(t, motor.sys, motor.avledet, motor.rekkeliste).totalVinst, 302327);
    r_.dialoger.neste(QStringLiteral("Form2"), [&](QDialog& f) {
      auto* liste = barn<QListWidget>(f, "ListBox1");
      for (int i = 0; i < liste->count(); ++i) vinstlinjer.push_back(liste->item(i)->text());
      trykk(f, "BitBtn1");
    });
    klikk(d, "Vinstkup");
    r_.v.skript.svarNei();  // the teams of 4632 are not taken into the coupon
    klikk(d, "Stang");
  }});
  ASSERT_EQ(vinstlinjer.size(), 27U);  // every row has 10 right or more
  EXPECT_EQ(vinstlinjer.back(), "    3       7      12");
  EXPECT_EQ(foresporsler(), (std::vector<std::string>{kApiget + "4633/forecast", kApiget + "4632/forecast"}));
  EXPECT_FALSE(kovanta::modul().kupong.GammalKupong);
}

TEST_F(Premie, AChangedScorePaintsItsMatchRedWithOneSoundAndTheTimerFetchesEveryMinute) {
  r_.svar("stryktipset_draws_4633_forecast.json", runde4632("1-1"));
  apne({[&](Tpremiekontroll& d) {
    // Opening: the saved scores were 0-0 everywhere; match 6 was 0-0 and stays white.
    EXPECT_TRUE(d.rod(1));
    EXPECT_FALSE(d.rod(6));
    EXPECT_EQ(lyder(), 1);
    klikk(d, "HamtaResultat");
    EXPECT_TRUE(d.rod(1));  // nothing changed: the colours stay, no new sound
    EXPECT_EQ(lyder(), 1);

    r_.svar("stryktipset_draws_4633_forecast.json", runde4632("2-1"));
    auto* timer = d.timer();
    EXPECT_FALSE(timer->isActive());
    barn<QCheckBox>(d, "AutomatiskHamtning")->setChecked(true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60000);
    timer->setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lyder() == 2; }, 5000));
    EXPECT_EQ(timer->interval(), 60000);  // each tick sets the minute again
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(d.rod(m), m == 3) << m;
    EXPECT_EQ(lyder(), 2);
    EXPECT_EQ(d.tabell().kamp(3).hjemmemal, "2");
    EXPECT_EQ(d.tabell().kamp(3).tegn[1], "X");  // the mark follows the outcome, not the score
    EXPECT_EQ(barn<QTableWidget>(d, "gridLag")->item(2, 0)->background().color(), QColor(255, 0, 0));
    barn<QCheckBox>(d, "AutomatiskHamtning")->setChecked(false);
    EXPECT_FALSE(timer->isActive());
    r_.v.skript.svarNei();
    klikk(d, "Stang");
  }});
  const std::string lyd = (r_.v.mappe() / "div" / "notify2.wav").string();
  for (const auto& p : r_.v.skript.poster) EXPECT_TRUE(p.art != platform::UiSkriptet::Art::Lyd || p.tekst == lyd);
}

TEST_F(Premie, TheStateIsSavedOnClosingAndTheTeamsTakenIntoTheCouponOnYes) {
  apne({[&](Tpremiekontroll& d) {
    klikk(d, "Forrige");
    barn<QCheckBox>(d, "AutomatiskBerakning")->setChecked(false);
    EXPECT_TRUE(barn<QPushButton>(d, "Berakna")->isEnabled());
    barn<QLineEdit>(d, "Utbetaling10")->setText(QStringLiteral("40"));
    // A hand-entered 0-0 on match 1 marks X.
    auto* mal = barn<QTableWidget>(d, "gridMal");
    mal->item(0, 0)->setText(QStringLiteral("0"));
    mal->item(0, 1)->setText(QStringLiteral("0"));
    EXPECT_EQ(d.tabell().kamp(1).tegn, (std::array<std::string, 3>{"", "X", ""}));
    r_.v.skript.svarJa();
    klikk(d, "Stang");
  }});
  const platform::IniFil ini(r_.v.mappe() / "Inifiler" / "Kovanta.ini");
  EXPECT_EQ(ini.lesTekst("Premie13", "Rekke", ""), "| X X   X   XX    X  X X  X X  X  X   X |");
  EXPECT_EQ(ini.lesTekst("Premie13", "10", ""), "40");
  EXPECT_EQ(ini.lesTekst("Premie13", "13", ""), "284193");
  EXPECT_EQ(ini.lesTekst("Resultat13", "h4", ""), "1");
  EXPECT_EQ(ini.lesTekst("Resultat13", "b4", ""), "2");
  EXPECT_EQ(ini.lesTekst("Premie", "Auto", ""), "1");
  EXPECT_EQ(meldinger().back(), "Bekräfta: Vill du läsa in kuponglagen till vinstkontrollen?");
  // Yes: the round's teams are the coupon's now, an older coupon, and the system's round 4632.
  const auto& m = kovanta::modul();
  EXPECT_TRUE(m.kupong.GammalKupong);
  EXPECT_EQ(m.motor.sys.Omgang, 4632);
  EXPECT_EQ(r_.lag(1, 1), "Liverpool");
  EXPECT_EQ(r_.lag(13, 2), "Wigan");
  EXPECT_EQ(ini.lesTekst("Lag", "H1", ""), "Liverpool");
  EXPECT_EQ(ini.lesTekst("Lag", "B13", ""), "Wigan");

  // The saved marks and payouts show when the window opens again, until a fetch replaces them;
  // the round is 4632 now.
  r_.svar("stryktipset_draws_4632_forecast.json.status", "503");
  apne({[&](Tpremiekontroll& d) {
    EXPECT_EQ(prize::rekkeTekst(d.tabell()), "| X X   X   XX    X  X X  X X  X  X   X |");
    EXPECT_EQ(barn<QLineEdit>(d, "Utbetaling10")->text(), "40");
    EXPECT_FALSE(barn<QCheckBox>(d, "AutomatiskBerakning")->isChecked());
    klikk(d, "Stang");
  }});
  EXPECT_EQ(meldinger().back(), "Fel: Fel hos Svenska Spel: resultattjänsten svarade med ett fel (HTTP-status 503).");
}

TEST_F(Premie, ACutOffReplyIsAnErrorAndKeepsWhatWasRead) {
  const std::string hel = runde4632("2-1");
  r_.svar("stryktipset_draws_4633_forecast.json", hel.substr(0, hel.find("\"eventNumber\":5,")));
  apne({[&](Tpremiekontroll& d) {
    EXPECT_EQ(d.tabell().kamp(3).hjemmemal, "2");
    EXPECT_EQ(d.tabell().kamp(1).hjemmelag, "Liverpool");
    EXPECT_EQ(d.tabell().kamp(5).hjemmelag, "Southampton");  // not reached: the coupon's team stays
    EXPECT_EQ(barn<QLineEdit>(d, "Utbetaling13")->text(), "0");
    r_.v.skript.svarNei();
    klikk(d, "Stang");
  }});
  EXPECT_EQ(meldinger()[1], "Fel: Fel hos Svenska Spel");
}

TEST_F(Premie, RoundSwitchesReopenOnTheCurrentRound) {
  std::vector<std::int32_t> omganger;
  const auto stang = [&](Tpremiekontroll& d) {
    omganger.push_back(d.viserOmgang());
    klikk(d, "Stang");
  };
  apne({[&](Tpremiekontroll& d) {
          klikk(d, "Forrige");
          klikk(d, "Forrige");
          EXPECT_EQ(d.viserOmgang(), 4631);
          EXPECT_EQ(d.tabell().kamp(1).hjemmelag, "Burnley");
          klikk(d, "Neste");
          EXPECT_EQ(d.viserOmgang(), 4632);
          klikk(d, "Neste");  // reaches the current round: closes and opens again
        },
        [&](Tpremiekontroll& d) {
          omganger.push_back(d.viserOmgang());
          // The next round has no results: the window says so and returns to the current round.
          klikk(d, "Neste");
          EXPECT_EQ(d.viserOmgang(), 4633);
          EXPECT_EQ(tekst(d, "Omgang"), "Omgång: 4633");
          EXPECT_EQ(tekst(d, "Spelstopp"), "Spelstopp 2020-01-18");
          EXPECT_EQ(d.tabell().kamp(1).tegn, (std::array<std::string, 3>{"", "X", ""}));
          klikk(d, "Aktuell");
        },
        stang});
  EXPECT_EQ(omganger, (std::vector<std::int32_t>{4633, 4633}));
  EXPECT_EQ(r_.dialoger.viste.size(), 3U);
  EXPECT_EQ(meldinger(), (std::vector<std::string>{"OBS: " + std::string(storage::kVarselOmgang),
                                                   "OBS: Resultat inte tillgängliga"}));
}

TEST_F(Premie, TheNoticeShowsOnTheFirstThreeOpeningsOnly) {
  for (int i = 0; i < 5; ++i) apne({[](Tpremiekontroll& d) { klikk(d, "Stang"); }});
  int varsler = 0;
  for (const auto& m : meldinger()) varsler += m == "OBS: " + std::string(storage::kVarselOmgang);
  EXPECT_EQ(varsler, 3);
  EXPECT_EQ(r_.dialoger.viste.size(), 5U);
  EXPECT_EQ(platform::IniFil(r_.v.mappe() / "Inifiler" / "Kovanta.ini").lesHeltall("Oppsett", "Varsel", 0), 3);
  // Without a computed system the notice is the command's only effect.
  kovanta::modul().motor.sys.Systemrekker = 0;
  r_.v.sidefelt(9);
  EXPECT_EQ(r_.dialoger.viste.size(), 5U);
}

// A round's table holds only that round's: saved results of another round, a failed fetch of
// another round and the count of another round are not shown under its number.
TEST_F(Premie, TheTableShowsOnlyTheRoundNamed) {
  const platform::IniFil ini(r_.v.mappe() / "Inifiler" / "Kovanta.ini");
  EXPECT_TRUE(ini.skrivTekst("Premie", "Auto", "1").ok());
  struct Tilfelle {
    const char* hva;
    std::int32_t lagretOmgang;  // the round the saved state says it is of; 0 not said
    std::string hjemmemal1, utbetaling13;
  };
  // Round 4633 is not played: its reply holds no score and no payout.
  const Tilfelle tilfeller[] = {
      {"saved results of another round", 4632, "0", "0"},
      {"saved results of no known round", 0, "0", "0"},
      {"saved results of this round", 4633, "3", "284193"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.hva);
    // Saved at the last use: a score of 3 on match 1 and a payout for 13 right.
    EXPECT_TRUE(ini.skrivTekst("Resultat13", "h1", "3").ok());
    EXPECT_TRUE(ini.skrivTekst("Premie13", "13", "284193").ok());
    EXPECT_TRUE(ini.skrivHeltall("Premie13", "Omgang", t.lagretOmgang).ok());
    apne({[&](Tpremiekontroll& d) {
      EXPECT_EQ(d.tabell().kamp(1).hjemmelag, "Arsenal");
      EXPECT_EQ(d.tabell().kamp(1).hjemmemal, t.hjemmemal1);
      EXPECT_EQ(barn<QLineEdit>(d, "Utbetaling13")->text(), QString::fromStdString(t.utbetaling13));
      QTest::keyClick(&d, Qt::Key_Escape);
    }});
    EXPECT_EQ(ini.lesHeltall("Premie13", "Omgang", -1), 4633);
  }

  // A round that cannot be fetched shows nothing of the round before it; the count goes too, and
  // a round without teams offers none to the coupon.
  r_.svar("stryktipset_draws_4631_forecast.json.status", "500");
  const std::size_t meldingerFor = meldinger().size();
  apne({[&](Tpremiekontroll& d) {
    klikk(d, "Forrige");
    klikk(d, "Berakna");
    ASSERT_EQ(tekst(d, "Vinst"), "302 327");
    klikk(d, "Forrige");
    EXPECT_EQ(tekst(d, "Omgang"), "Omgång: 4631");
    for (int m = 1; m <= 13; ++m) {
      const prize::Kampresultat& k = d.tabell().kamp(m);
      EXPECT_EQ(k.hjemmelag + k.bortelag, "") << m;
      EXPECT_EQ(k.hjemmemal + "-" + k.bortemal, "0-0") << m;
      EXPECT_EQ(k.tegn, (std::array<std::string, 3>{})) << m;
      EXPECT_EQ(k.status, "") << m;
    }
    EXPECT_EQ(barn<QLineEdit>(d, "Utbetaling13")->text(), "0");
    EXPECT_EQ(tekst(d, "Vinst"), "0");
    EXPECT_EQ(barn<QListWidget>(d, "Oversikt")->count(), 0);
    EXPECT_FALSE(barn<QPushButton>(d, "Vinstkup")->isEnabled());
    klikk(d, "Stang");
  }});
  EXPECT_EQ(meldinger().size(), meldingerFor + 1);  // the failure only, no question on the teams
  EXPECT_FALSE(kovanta::modul().kupong.GammalKupong);
  EXPECT_EQ(ini.lesHeltall("Premie13", "Omgang", -1), 4631);
}

// The round asked for is the game's own current round, also after "Nytt system" and after a
// restart on Europatipset.
TEST_F(Premie, TheRoundAskedForIsTheGamesOwnCurrentRound) {
  const struct {
    const char* hva;
    std::function<void(Runde&)> steg;
    std::string foresporsel;
  } tilfeller[] = {
      {"after Nytt system",
       [](Runde& r) {
         r.v.skript.svarJa();
         r.v.sidefelt(10);
       },
       kApiget + "4633/forecast"},
      {"Europatipset after a restart",
       [](Runde& r) {
         r.v.lossFra();
         kovanta::modul().kupong = {};  // what a new process starts with
         r.v.last();
         r.v.skript.svarNei();  // the game only, not its last system
         auto* liste = r.v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
         liste->setFocus();
         QTest::keyClick(liste, Qt::Key_Down);
         ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));  // the question answered
       },
       "/Redirect/php/apisverige.php?apiget=europatipset/draws/1897/forecast"},
      // Europatipset is the game now, from the case before.
      {"after Nytt system on Europatipset",
       [](Runde& r) {
         r.v.skript.svarJa();
         r.v.sidefelt(10);
       },
       "/Redirect/php/apisverige.php?apiget=europatipset/draws/1897/forecast"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.hva);
    t.steg(r_);
    beregn();
    const std::size_t for_ = r_.foresporsler().size();
    apne({[](Tpremiekontroll& d) { QTest::keyClick(&d, Qt::Key_Escape); }});
    const auto alle = r_.foresporsler();
    ASSERT_GT(alle.size(), for_);
    EXPECT_EQ(alle[for_], t.foresporsel);
  }
}

// With "Automatisk beräkning" ticked the window counts as it opens.
TEST_F(Premie, AutomaticCalculationCountsOnOpening) {
  r_.svar("stryktipset_draws_4633_forecast.json", runde4632());
  apne({[&](Tpremiekontroll& d) {
    ASSERT_TRUE(barn<QCheckBox>(d, "AutomatiskBerakning")->isChecked());
    EXPECT_EQ(tekst(d, "Vinst"), "302 327");
    EXPECT_EQ(barn<QListWidget>(d, "Oversikt")->count(), 17);
    EXPECT_TRUE(barn<QPushButton>(d, "Vinstkup")->isEnabled());
    r_.v.skript.svarNei();
    klikk(d, "Stang");
  }});
}

// Scores and payouts take numbers only, typed or pasted; "Nollställ" clears the count with the table.
// The chart beside the grids shows the count's rows per number of rights, the winning classes in a
// set of their own, redrawn with each count and cleared with it.
TEST_F(Premie, TheChartShowsTheCountsRowsPerRights) {
  // Bars of 1..13 right: the winning classes' set, the others' set.
  const auto staver = [](Tpremiekontroll& d) {
    std::vector<std::vector<double>> ut;
    auto* serie = qobject_cast<QStackedBarSeries*>(
        barn<diagram::Diagramrute>(d, "Rattdiagram")->diagram()->series().value(0));
    if (!serie) return ut;
    for (const QBarSet* sett : serie->barSets()) {
      std::vector<double> v;
      for (int i = 0; i < sett->count(); ++i) v.push_back(sett->at(i));
      ut.push_back(v);
    }
    return ut;
  };
  apne({[&](Tpremiekontroll& d) {
    barn<QCheckBox>(d, "AutomatiskBerakning")->setChecked(false);
    klikk(d, "Forrige");
    EXPECT_TRUE(staver(d).empty());
    klikk(d, "Berakna");
    ASSERT_EQ(barn<QListWidget>(d, "Oversikt")->item(1)->text(), QString::fromUtf8("12 rätt:       6"));
    const auto sett = staver(d);
    ASSERT_EQ(sett.size(), 2u);
    EXPECT_EQ(sett[0], std::vector<double>(13, 0.0));  // no row below 10 right
    EXPECT_EQ(sett[1], (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 12, 6, 1}));
    r_.v.skript.svarJa();
    klikk(d, "Nollstall");
    EXPECT_TRUE(staver(d).empty());
    r_.v.skript.svarNei();
    klikk(d, "Stang");
  }});
}

// The questions of "Nollställ" and of closing do not wait: the click returns with the question
// unanswered and nothing done yet; the answer does what follows. The window stays open until the
// question of the teams is answered.
TEST_F(Premie, TheQuestionsDoNotWaitAndTheAnswerDoesWhatFollows) {
  r_.svar("stryktipset_draws_4633_forecast.json", runde4632());
  auto& skript = r_.v.skript;
  apne({[&](Tpremiekontroll& d) {
    const int apneFor = platform::ventendeDialoger();
    const auto besvar = [&] {
      skript.slipp();
      ASSERT_TRUE(QTest::qWaitFor([apneFor] { return platform::ventendeDialoger() <= apneFor; }, 5000));
    };
    ASSERT_NE(tekst(d, "Vinst"), "0");
    skript.holdSvar = true;
    skript.svarJa();
    trykk(d, QStringLiteral("Nollstall"));
    EXPECT_EQ(skript.holdte(), 1u);
    QTest::qWait(20);
    EXPECT_NE(tekst(d, "Vinst"), "0");
    besvar();
    EXPECT_EQ(tekst(d, "Vinst"), "0");

    skript.svarJa();
    trykk(d, QStringLiteral("Stang"));
    EXPECT_EQ(skript.holdte(), 1u);
    QTest::qWait(20);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(kovanta::modul().kupong.GammalKupong);
    skript.holdSvar = false;
    besvar();
    EXPECT_FALSE(d.isVisible());
  }});
  EXPECT_TRUE(kovanta::modul().kupong.GammalKupong);
  EXPECT_EQ(meldinger().back(), "Bekräfta: Vill du läsa in kuponglagen till vinstkontrollen?");
}

TEST_F(Premie, HandEntryTakesNumbersOnlyAndResetClearsTheCount) {
  r_.svar("stryktipset_draws_4633_forecast.json", runde4632());
  apne({[&](Tpremiekontroll& d) {
    auto* mal = barn<QTableWidget>(d, "gridMal");
    const auto skrivMal = [&](int rad, int kol, const QString& tastet) {
      mal->setCurrentCell(rad, kol);
      mal->editItem(mal->item(rad, kol));
      // The editor open now; a closed one may still wait for its deletion.
      QLineEdit* editor = nullptr;
      for (QLineEdit* e : mal->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
      ASSERT_NE(editor, nullptr);
      editor->selectAll();
      QTest::keyClicks(editor, tastet);
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();  // the view commits the editor's text queued
    };
    const struct {
      const char* hva;
      std::function<void()> skriv;
      std::function<QString()> les;
      QString svar;
    } tilfeller[] = {
        {"home goals typed", [&] { skrivMal(0, 0, "a2b"); }, [&] { return mal->item(0, 0)->text(); }, "2"},
        {"away goals typed", [&] { skrivMal(0, 1, "x3"); }, [&] { return mal->item(0, 1)->text(); }, "3"},
        {"home goals set as a text", [&] { mal->item(0, 0)->setText("tre"); }, [&] { return mal->item(0, 0)->text(); },
         "2"},
        {"payout typed",
         [&] {
           auto* felt = barn<QLineEdit>(d, "Utbetaling12");
           felt->setFocus();
           felt->selectAll();
           QTest::keyClicks(felt, "1a5");
         },
         [&] { return barn<QLineEdit>(d, "Utbetaling12")->text(); }, "15"},
    };
    for (const auto& t : tilfeller) {
      SCOPED_TRACE(t.hva);
      t.skriv();
      EXPECT_EQ(t.les(), t.svar);
    }
    EXPECT_EQ(d.tabell().kamp(1).hjemmemal, "2");
    EXPECT_EQ(d.tabell().kamp(1).bortemal, "3");
    EXPECT_EQ(d.tabell().kamp(1).tegn, (std::array<std::string, 3>{"", "", "X"}));  // 2-3: away win
    EXPECT_EQ(d.tabell().utbetaling[1], "15");

    ASSERT_NE(tekst(d, "Vinst"), "0");
    r_.v.skript.svarJa();
    klikk(d, "Nollstall");
    EXPECT_EQ(d.tabell().kamp(1).hjemmemal, "0");
    EXPECT_EQ(tekst(d, "Vinst"), "0");
    EXPECT_EQ(barn<QListWidget>(d, "Oversikt")->count(), 0);
    EXPECT_EQ(barn<QListWidget>(d, "Miss")->count(), 0);
    EXPECT_FALSE(barn<QPushButton>(d, "Vinstkup")->isEnabled());
    r_.v.skript.svarNei();
    klikk(d, "Stang");
  }});
}

// A failed fetch says what failed: an answer with an error status is the service's error.
TEST_F(Premie, AnErrorStatusOfTheResultServiceIsSaidAsSuch) {
  const struct {
    const char* status;
    std::string melding;
  } tilfeller[] = {
      {"500", "Fel: Fel hos Svenska Spel: resultattjänsten svarade med ett fel (HTTP-status 500)."},
      {"404", "Fel: Fel hos Svenska Spel: resultattjänsten svarade med ett fel (HTTP-status 404)."},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.status);
    r_.svar("stryktipset_draws_4633_forecast.json.status", t.status);
    apne({[](Tpremiekontroll& d) { QTest::keyClick(&d, Qt::Key_Escape); }});
    EXPECT_EQ(meldinger().back(), t.melding);
  }
}

// "Hämta Resultat" pressed again while the round's answer is on its way asks nothing more; the
// window closed before an answer came takes nothing in and tells nothing.
TEST_F(Premie, AFetchUnderWayIsNotAskedAgainAndAnAnswerAfterClosingIsDropped) {
  r_.svar("stryktipset_draws_4633_forecast.json.pause", "1");
  bool iGang = false;
  int lyderFor = -1;
  apne({[&](Tpremiekontroll& d) {
    const auto fore = foresporsler().size();
    trykk(d, QStringLiteral("HamtaResultat"));
    trykk(d, QStringLiteral("HamtaResultat"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !platform::ventetilstand().venter(); }, 30000));
    EXPECT_EQ(foresporsler().size(), fore + 1);
    r_.v.skript.tom();
    lyderFor = lyder();
    trykk(d, QStringLiteral("HamtaResultat"));
    iGang = platform::ventetilstand().venter();
    trykk(d, QStringLiteral("Stang"));
  }});
  EXPECT_TRUE(iGang);
  EXPECT_FALSE(platform::ventetilstand().venter());
  QTest::qWait(1500);  // past the answer
  EXPECT_EQ(lyder(), lyderFor);
  EXPECT_TRUE(meldinger().empty());
}

}  // namespace
}  // namespace matchtest
