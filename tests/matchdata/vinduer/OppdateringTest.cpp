// The update dialog and the main window's match rows against the stand-in server: the round it
// serves, failed and aborted downloads, a draw number that is not a number, and the draw of an
// opened system.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "Hjelp.h"
#include "Runde.h"
#include "matchdata/qt/LastNEd.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Aapne.h"
#include "module/hovedvindu/Modul.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Venting.h"
#include "storage/Systemfil.h"

namespace komp = kovanta::komponent;

namespace matchtest {
namespace {

using kovanta::test::barn;
using kovanta::test::sys;
using kovanta::test::trykk;

const std::string kStryk = "/Redirect/php/apisverige.php?apiget=stryktipset/draws";
const std::string kEuropa = "/Redirect/php/apisverige.php?apiget=europatipset/draws";
const std::string kTabell = "/sverige/rekkoravia/stpfull.dbf";
const std::string kIndeks = "/sverige/rekkoravia/stpfull.cdx";

// Thirteen events "<navn>H<n>-<navn>B<n>" of a draw.
std::string runde(const std::string& navn, const std::string& trekning) {
  std::vector<Event> events;
  for (int i = 1; i <= 13; ++i)
    events.push_back({std::to_string(i), navn + "H" + std::to_string(i) + "-" + navn + "B" + std::to_string(i)});
  return lagSvar(events, trekning);
}

// The public's distribution that the match information window of a match shows.
QStringList folket(Runde& r, int kamp) {
  QStringList ut;
  r.dialoger.neste(QStringLiteral("Redak"), [&ut](QDialog& d) {
    for (const char* navn : {"Folket1", "FolketX", "Folket2"}) ut << barn<QLabel>(d, QString::fromLatin1(navn))->text();
  });
  QTest::mouseClick(r.v.form()->kampetikett(kamp, 1), Qt::LeftButton);
  // The window opens without waiting: its script runs from the event loop.
  (void)QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 20000);
  return ut;
}

std::vector<std::pair<std::string, std::string>> meldinger(const Runde& r) {
  std::vector<std::pair<std::string, std::string>> ut;
  for (const auto& p : r.v.skript.dialoger()) ut.emplace_back(p.tittel, p.tekst);
  return ut;
}

const std::pair<std::string, std::string> kFelSvenskaSpel{"Fel", "Fel hos Svenska Spel"};
const std::pair<std::string, std::string> kStatistikkfeil{"Fel", matchdata::TLastNEd::kFeilmelding};

TEST(Oppdatering, UppdateraShowsTheStandinsRound) {
  Runde r;
  const std::int32_t forUppdatering = sys().Omgang;
  r.oppdater();
  EXPECT_EQ(r.dialoger.viste, std::vector<QString>{QStringLiteral("LastNEd")});
  EXPECT_TRUE(meldinger(r).empty());
  EXPECT_EQ(r.lag(1, 1), "Arsenal");
  EXPECT_EQ(r.lag(1, 2), "Sheffield U");
  EXPECT_EQ(r.lag(13, 1), "Sheffield W");
  EXPECT_EQ(r.lag(13, 2), "Blackburn");
  EXPECT_EQ(r.v.finn<QLabel>(komp::hovedvindu::Spelstopp)->text(), "Spelstopp: 2020-01-18 15:59:00");
  EXPECT_NE(forUppdatering, 4633);
  EXPECT_EQ(sys().Omgang, 4633);
  const auto& k = kovanta::modul().kupong;
  EXPECT_EQ(k.OmgangStryk, 4633);
  EXPECT_EQ(k.OmgangEuropa, 1897);
  EXPECT_FALSE(k.GammalKupong);
  // Each game keeps its own distribution, the one its match information shows.
  EXPECT_EQ(k.Folket1[0][0], "58");
  EXPECT_EQ(k.Folket1[1][0], "71");
  EXPECT_EQ(k.Matchstart[1][0], "19.01 15:30");
  EXPECT_EQ(folket(r, 1), (QStringList{"58% ", "27% ", "15% "}));

  EXPECT_EQ(r.foresporsler(), (std::vector<std::string>{kStryk, kEuropa, "/kna99/brisova_sve.red", kTabell, kIndeks}));
  EXPECT_EQ(lesFil(r.kupongfil()).size(), 1704U);
  const fs::path stat = r.v.mappe() / "Stat";
  const fs::path standin = kilde() / "tools" / "server" / "filer";
  EXPECT_EQ(lesFil(stat / "stpfull.dbf"), lesFil(standin / "sverige" / "rekkoravia" / "stpfull.dbf"));
  EXPECT_TRUE(fs::exists(stat / "stpfull.cd_"));  // a first download leaves the index so
  EXPECT_FALSE(fs::exists(stat / "stpfull.cdx"));
  EXPECT_FALSE(fs::exists(stat / "stpfull.db_"));
  EXPECT_EQ(lesFil(stat / "brisova_sve.red"), lesFil(standin / "kna99" / "brisova_sve.red"));

  // The other game's teams arrive in Windows-1252 and show as they were sent, a letter the page
  // lacks as its nearest letter.
  r.v.skript.svarNei();
  auto* spel = r.v.finn<QComboBox>(komp::hovedvindu::Spelvalg);
  spel->setCurrentIndex(1);
  emit spel->activated(1);
  ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));  // the question answered
  EXPECT_EQ(r.lag(1, 1), QString::fromUtf8("Bayern München"));
  EXPECT_EQ(r.lag(8, 2), "Besiktas");
  EXPECT_EQ(r.lag(10, 2), QString::fromUtf8("Saint-Étienne"));
  EXPECT_EQ(sys().Omgang, 1897);
  EXPECT_EQ(folket(r, 1), (QStringList{"71% ", "18% ", "11% "}));
}

TEST(Oppdatering, WithoutTheBoxNoMatchInformationIsFetched) {
  Runde r;
  r.oppdater(false);
  EXPECT_EQ(r.foresporsler(), (std::vector<std::string>{kStryk, kEuropa, kTabell, kIndeks}));
  EXPECT_FALSE(fs::exists(r.v.mappe() / "Stat" / "brisova_sve.red"));
}

TEST(Oppdatering, AFailedStatisticsDownloadKeepsTableAndCouponFile) {
  Runde r;
  r.oppdater();
  const std::string kupong = lesFil(r.kupongfil());
  const std::string tabell = lesFil(r.v.mappe() / "Stat" / "stpfull.dbf");

  // A new round and a new table, but the index fails.
  r.svar("stryktipset_draws.json", runde("Ny", "4634"));
  r.fil("sverige/rekkoravia/stpfull.dbf", "ny tabell");
  r.fil("sverige/rekkoravia/stpfull.cdx.status", "404");
  r.oppdater();
  EXPECT_EQ(meldinger(r), (std::vector{kStatistikkfeil}));
  EXPECT_EQ(lesFil(r.kupongfil()), kupong);
  EXPECT_EQ(lesFil(r.v.mappe() / "Stat" / "stpfull.dbf"), tabell);
  EXPECT_FALSE(fs::exists(r.v.mappe() / "Stat" / "stpfull.db_"));
  // The new teams were dropped again: the rows show what the file holds.
  EXPECT_EQ(r.lag(1, 1), "Arsenal");
  EXPECT_EQ(sys().Omgang, 4633);
}

// Any whole reply replaced the files in use: a 62-byte page served as the table left 328 draws
// unreadable, and the update said nothing. A downloaded table and match information file are read
// by their own readers before they take the old ones' place; the files in use stay, the temporary
// ones go, and the player is told why.
TEST(Oppdatering, ADownloadItsReaderRefusesReplacesNothing) {
  const std::string sida = "<html><body><h1>Sidan kunde inte hittas.</h1></body></html>\r\n\n";
  const std::string standin = lesFil(kilde() / "tools" / "server" / "filer" / "sverige" / "rekkoravia" / "stpfull.dbf");
  const auto tal = [&standin](std::size_t fran, std::size_t bytes) {
    std::size_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i)
      v |= static_cast<std::size_t>(static_cast<unsigned char>(standin[fran + i])) << (8 * i);
    return v;
  };
  const std::size_t poster = tal(4, 4), hode = tal(8, 2), postlengde = tal(10, 2);
  const std::string avkortet = standin.substr(0, hode + (poster / 2) * postlengde + 3);
  const struct {
    const char* hva;
    std::string tabell;
    std::string melding;
  } fall[] = {
      {"a page of the server", sida,
       "Den hämtade statistiktabellen kunde inte läsas och har inte sparats. Statistiken som fanns används som "
       "förut. Försök igen senare."},
      {"a table cut short", avkortet,
       "Den hämtade statistiktabellen är ofullständig (filen innehåller " + std::to_string(poster / 2) + " av de " +
           std::to_string(poster) +
           " omgångar som den anger) och har inte sparats. Statistiken som fanns används som förut. Försök igen "
           "senare."},
  };
  ASSERT_EQ(sida.size(), 62U);
  for (const auto& f : fall) {
    SCOPED_TRACE(f.hva);
    Runde r;
    r.oppdater();
    const fs::path stat = r.v.mappe() / "Stat";
    const std::string kupong = lesFil(r.kupongfil());
    const std::string kampinfo = lesFil(stat / "brisova_sve.red");
    ASSERT_EQ(lesFil(stat / "stpfull.dbf"), standin);

    r.fil("sverige/rekkoravia/stpfull.dbf", f.tabell);
    r.fil("kna99/brisova_sve.red", sida);
    r.oppdater();
    EXPECT_EQ(meldinger(r), (std::vector<std::pair<std::string, std::string>>{{"Fel", f.melding}}));
    EXPECT_TRUE(lesFil(stat / "stpfull.dbf") == standin) << "the table in use was replaced";
    EXPECT_EQ(lesFil(stat / "brisova_sve.red"), kampinfo);
    EXPECT_EQ(lesFil(r.kupongfil()), kupong);
    for (const char* midlertidig : {"stpfull.db_", "stpfull.cd_", "brisova_sve.re_"})
      EXPECT_FALSE(fs::exists(stat / midlertidig)) << midlertidig;
  }
}

TEST(Oppdatering, ACouponFileThatCannotBeWrittenIsReported) {
  Runde r;
  r.oppdater();
  // Where the coupon file should be replaced stands a folder: the new round cannot be stored.
  fs::remove(r.kupongfil());
  fs::create_directories(r.kupongfil() / "hinder");
  r.svar("stryktipset_draws.json", runde("Ny", "4634"));
  r.oppdater();
  const auto viste = meldinger(r);
  ASSERT_EQ(viste.size(), 1U);
  EXPECT_EQ(viste[0].first, "Fel");
  EXPECT_EQ(viste[0].second, std::string(matchdata::TLastNEd::kKupongfilfeil) + "\r\n" + r.kupongfil().string() +
                                 ".\r\nDe nya kuponglagen visas därför inte.");
  EXPECT_TRUE(fs::is_directory(r.kupongfil() / "hinder"));
}

TEST(Oppdatering, AnUnreachableServiceGivesEveryMessage) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  EXPECT_TRUE(platform::IniFil(r.v.mappe() / "Inifiler" / "WebIni.ini")
                  .skrivTekst("Server", "Data", "http://127.0.0.1:" + std::to_string(testhjelp::ledigPort()))
                  .ok());
  r.oppdater();
  EXPECT_EQ(meldinger(r), (std::vector{kFelSvenskaSpel, kFelSvenskaSpel, kStatistikkfeil}));
  EXPECT_EQ(r.lag(1, 1), "FilH1");
  EXPECT_FALSE(fs::exists(r.v.mappe() / "Stat" / "stpfull.dbf"));
}

// The download's messages come from its replies' callbacks and do not wait there: the download
// goes on, and the dialog closes, only once the player has answered each, in the order of the
// download; the hourglass is down while a message waits.
TEST(Oppdatering, TheDownloadGoesOnOnlyOnceEachMessageIsAnswered) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  r.svar("stryktipset_draws.json.status", "500");
  r.fil("sverige/rekkoravia/stpfull.cdx.status", "404");
  r.v.skript.holdSvar = true;
  const auto timeglass = [] {
    const QCursor* markor = QApplication::overrideCursor();
    return markor && markor->shape() == Qt::WaitCursor;
  };
  const struct {
    std::vector<std::pair<std::string, std::string>> meldinger;
    std::vector<std::string> foresporsler;
  } steg[] = {
      {{kFelSvenskaSpel}, {kStryk}},
      {{kFelSvenskaSpel, kStatistikkfeil}, {kStryk, kEuropa, "/kna99/brisova_sve.red", kTabell, kIndeks}},
  };
  bool lukket = false;
  r.dialoger.neste(QStringLiteral("LastNEd"), [&](QDialog& d) {
    QTest::mouseClick(barn<QPushButton>(d, QStringLiteral("BitBtn1")), Qt::LeftButton);
    for (const auto& s : steg) {
      SCOPED_TRACE(s.meldinger.size());
      ASSERT_TRUE(QTest::qWaitFor([&r] { return r.v.skript.holdte() == 1; }, 20000));
      // Some time for anything that would run on without the answer.
      QTest::qWait(200);
      EXPECT_EQ(meldinger(r), s.meldinger);
      EXPECT_EQ(r.foresporsler(), s.foresporsler);
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(platform::ventetilstand().venter());
      EXPECT_FALSE(timeglass());
      r.v.skript.slipp();
    }
    lukket = QTest::qWaitFor([&d] { return !d.isVisible(); }, 20000);
  });
  r.v.sidefelt(1);
  EXPECT_TRUE(lukket);
  EXPECT_EQ(r.v.skript.holdte(), 0U);
  EXPECT_EQ(meldinger(r), (std::vector{kFelSvenskaSpel, kStatistikkfeil}));
  EXPECT_EQ(r.lag(1, 1), "FilH1");
  EXPECT_FALSE(timeglass());
}

TEST(Oppdatering, ADrawNumberThatIsNotANumberStopsTheUpdate) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  const std::string kupong = lesFil(r.kupongfil());
  r.svar("stryktipset_draws.json", runde("Ny", "\"x\""));
  r.oppdater();
  EXPECT_EQ(meldinger(r), (std::vector{kStatistikkfeil}));
  EXPECT_EQ(r.foresporsler(), std::vector<std::string>{kStryk});
  EXPECT_EQ(lesFil(r.kupongfil()), kupong);
  EXPECT_EQ(r.lag(1, 1), "FilH1");
}

TEST(Oppdatering, AvbrytAbortsTheRunningRequest) {
  Runde r;
  r.svar("stryktipset_draws.json.pause", "8");
  const std::int32_t omgang = sys().Omgang;
  QString knapp;
  QElapsedTimer tid;
  r.dialoger.neste(QStringLiteral("LastNEd"), [&](QDialog& d) {
    QTimer::singleShot(300, &d, [&d, &knapp] {
      trykk(d, QStringLiteral("BitBtn2"));
      knapp = barn<QPushButton>(d, QStringLiteral("BitBtn2"))->text();
    });
    tid.start();
    trykk(d, QStringLiteral("BitBtn1"));
  });
  r.v.sidefelt(1);
  EXPECT_LT(tid.elapsed(), 6000);
  EXPECT_EQ(knapp, "Avsluta");
  // Nothing more is fetched, nothing is written or reported, and the result is failure.
  EXPECT_EQ(r.foresporsler(), std::vector<std::string>{kStryk});
  EXPECT_TRUE(meldinger(r).empty());
  EXPECT_FALSE(fs::exists(r.kupongfil()));
  EXPECT_EQ(r.lag(1, 1), "*");
  EXPECT_EQ(sys().Omgang, omgang);
}

TEST(Oppdatering, AvbrytBeforeOkClosesWithoutDownloading) {
  Runde r;
  r.dialoger.neste(QStringLiteral("LastNEd"), [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Uppdatering");
    EXPECT_FALSE(barn<QStatusBar>(d, QStringLiteral("StatusBar1"))->isVisible());
    trykk(d, QStringLiteral("BitBtn2"));
  });
  r.v.sidefelt(1);
  EXPECT_TRUE(r.foresporsler().empty());
  EXPECT_FALSE(fs::exists(r.kupongfil()));
}

// A system of a draw, opened as a saved system is; its draw arrives after the open returns.
void startApning(Runde& r, std::int32_t omgang) {
  engine::SystemRec lagret = sys();
  lagret.Omgang = omgang;
  const fs::path fil = r.v.mappe() / "Kovanta" / "System" / "s0000001.ST2";
  ASSERT_TRUE(storage::SkrivSystemfil(fil, lagret, true));  // saved in the era of draw numbers
  kovanta::apneSparetSystem(*r.v.form(), fil);
}

// The same, and the wait until the draw is in.
void apneSystem(Runde& r, std::int32_t omgang) {
  startApning(r, omgang);
  ASSERT_TRUE(QTest::qWaitFor([] { return !platform::ventetilstand().venter(); }, 30000));
}

TEST(Oppdatering, AnOlderSystemShowsItsOwnDraw) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  r.svar("stryktipset_draws.json", runde("Aktuell", "4712"));
  r.svar("stryktipset_draws_4711_forecast.json", runde("Gammal", "4711"));
  auto* spelstopp = r.v.finn<QLabel>(komp::hovedvindu::Spelstopp);

  apneSystem(r, 4711);
  EXPECT_TRUE(meldinger(r).empty());
  EXPECT_EQ(r.lag(1, 1), "GammalH1");
  EXPECT_EQ(r.lag(13, 2), "GammalB13");
  EXPECT_TRUE(spelstopp->isHidden());
  EXPECT_TRUE(kovanta::modul().kupong.GammalKupong);
  EXPECT_EQ(sys().Omgang, 4711);

  apneSystem(r, 4712);
  EXPECT_EQ(r.lag(1, 1), "AktuellH1");
  EXPECT_FALSE(spelstopp->isHidden());
  EXPECT_EQ(spelstopp->text(), "Spelstopp: 2020-05-16 15:59:00");
  EXPECT_FALSE(kovanta::modul().kupong.GammalKupong);
  EXPECT_EQ(sys().Omgang, 4712);
  EXPECT_EQ(r.foresporsler(), (std::vector<std::string>{kStryk, kStryk + "/4711/forecast", kStryk}));
}

TEST(Oppdatering, OpeningWhileTheServiceIsUnreachable) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  EXPECT_TRUE(platform::IniFil(r.v.mappe() / "Inifiler" / "WebIni.ini")
                  .skrivTekst("Server", "Data", "http://127.0.0.1:" + std::to_string(testhjelp::ledigPort()))
                  .ok());
  apneSystem(r, 4711);
  EXPECT_EQ(meldinger(r), (std::vector{kFelSvenskaSpel, kFelSvenskaSpel}));
  EXPECT_EQ(r.lag(1, 1), "FilH1");
  EXPECT_TRUE(kovanta::modul().kupong.GammalKupong);
  EXPECT_EQ(sys().Omgang, 4711);
}

// The current draw fails and the system's own comes: the failure is told once, and the rows show
// the own draw the second fetch brought.
TEST(Oppdatering, AFailedCurrentDrawIsToldOnceAndTheOwnDrawStillShows) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  r.svar("stryktipset_draws.json.status", "500");
  r.svar("stryktipset_draws_4711_forecast.json", runde("Gammal", "4711"));
  apneSystem(r, 4711);
  EXPECT_EQ(meldinger(r), std::vector{kFelSvenskaSpel});
  EXPECT_EQ(r.lag(1, 1), "GammalH1");
  EXPECT_TRUE(kovanta::modul().kupong.GammalKupong);
  EXPECT_EQ(sys().Omgang, 4711);
  EXPECT_EQ(r.foresporsler(), (std::vector<std::string>{kStryk, kStryk + "/4711/forecast"}));
}

// The failed current draw's message does not wait in the reply's callback either: the system's own
// draw is fetched, and the rows show it, only once the player has answered.
TEST(Oppdatering, TheOwnDrawIsFetchedOnlyOnceTheMessageIsAnswered) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  r.svar("stryktipset_draws.json.status", "500");
  r.svar("stryktipset_draws_4711_forecast.json", runde("Gammal", "4711"));
  r.v.skript.holdSvar = true;
  startApning(r, 4711);
  ASSERT_TRUE(QTest::qWaitFor([&r] { return r.v.skript.holdte() == 1; }, 20000));
  // Some time for anything that would run on without the answer.
  QTest::qWait(200);
  EXPECT_EQ(meldinger(r), std::vector{kFelSvenskaSpel});
  EXPECT_EQ(r.foresporsler(), std::vector<std::string>{kStryk});
  EXPECT_NE(r.lag(1, 1), "GammalH1");
  EXPECT_TRUE(platform::ventetilstand().venter());
  r.v.skript.slipp();
  ASSERT_TRUE(QTest::qWaitFor([] { return !platform::ventetilstand().venter(); }, 30000));
  EXPECT_EQ(r.lag(1, 1), "GammalH1");
  EXPECT_EQ(r.foresporsler(), (std::vector<std::string>{kStryk, kStryk + "/4711/forecast"}));
  EXPECT_EQ(meldinger(r), std::vector{kFelSvenskaSpel});
}

TEST(Oppdatering, AShortCouponFileChangesNothingAndFetchesNothing) {
  Runde r;
  skrivKupong(r.kupongfil(), 4712, "Fil");
  const std::string hel = lesFil(r.kupongfil());
  testhjelp::skrivFil(r.kupongfil(), hel.substr(0, 1703));
  apneSystem(r, 4711);
  EXPECT_TRUE(r.foresporsler().empty());
  EXPECT_TRUE(meldinger(r).empty());
  EXPECT_EQ(r.lag(1, 1), "*");
  EXPECT_EQ(sys().Omgang, 4711);
}

TEST(Oppdatering, SavingStampsTheCouponsDrawNumber) {
  Runde r;
  r.oppdater();
  sys().Omgang = 17;
  r.dialoger.neste(komp::lagredialog::Vindu, [](QDialog& d) { trykk(d, komp::lagredialog::Spara); });
  r.v.sidefelt(7);
  std::vector<fs::path> filer;
  for (const auto& f : fs::directory_iterator(r.v.mappe() / "Kovanta" / "System")) filer.push_back(f.path());
  ASSERT_EQ(filer.size(), 1U);
  engine::SystemRec lagret{};
  ASSERT_TRUE(storage::LesSystemfil(filer[0], lagret));
  EXPECT_EQ(lagret.Omgang, 4633);
}

}  // namespace
}  // namespace matchtest
