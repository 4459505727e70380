// "Inlämning av spel" from the side bar: the limits and the old coupon, the dialog's checks, the
// document the stand-in relay receives (byte for byte), the answers shown, the live upload.
#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "Standin.h"
#include "engine/Modell.h"
#include "module/Eksport.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"
#include "platform/qt/Venting.h"
#include "tests/module/Dialogskript.h"
#include "tests/module/Vert.h"

namespace komp = kovanta::komponent;

namespace {

namespace fs = std::filesystem;
using kovanta::test::barn;
using kovanta::test::Dialogskript;
using kovanta::test::skrivFelt;
using kovanta::test::trykk;
using kovanta::test::Vert;
using kovanta::test::vistVindu;

// A system of two rows, "1" on every match and "1X" on match 13, computed and played whole.
class Innlevering : public ::testing::Test {
 protected:
  void SetUp() override {
    server.konfigurer(v.mappe());
    for (int m = 0; m < 13; ++m) v.klikk(komp::hovedvindu::Tegnramme, m, 0);
    v.klikk(komp::hovedvindu::Tegnramme, 12, 1);
    d.neste(komp::systemprisdialog::Vindu,
            [](QDialog& a) { QTest::keyClick(barn<QLineEdit>(a, komp::systemprisdialog::SpillFor), Qt::Key_Return); });
    v.sidefelt(2);
    ASSERT_EQ(kovanta::modul().motor.sys.Systemrekker, 2);
    v.skript.tom();
    d.viste.clear();
  }

  // The dialog filled in and confirmed.
  void fyll(const QString& nick, const QString& epost, const QString& system = {}) {
    d.neste("Online", [=](QDialog& o) {
      skrivFelt(o, "lnick", nick);
      skrivFelt(o, "lEpost", epost);
      // The test keyboard types ASCII only; the field changes as when typed.
      if (!system.isEmpty()) barn<QLineEdit>(o, "lSystemnavn")->setText(system);
      trykk(o, "OK");
    });
  }
  // What the answer display shows, then "OK".
  struct Visning {
    QString rubrik, kod, status, antal, pris;
    bool kodSynlig = false;
  };
  void svar(Visning& ut) {
    d.neste("Online", [&ut](QDialog& o) {
      EXPECT_FALSE(barn<QLineEdit>(o, "lnick")->isVisible());
      EXPECT_FALSE(barn<QWidget>(o, "Avbryt")->isVisible());
      ut.rubrik = barn<QLabel>(o, "Rubrik")->text();
      ut.kod = barn<QLabel>(o, "Statuskod")->text();
      ut.kodSynlig = barn<QLabel>(o, "Statuskod")->isVisible();
      ut.status = barn<QLabel>(o, "Status")->text();
      ut.antal = barn<QLabel>(o, "AntalRader")->isVisible() ? barn<QLabel>(o, "AntalRader")->text() : QString();
      ut.pris = barn<QLabel>(o, "Pris")->isVisible() ? barn<QLabel>(o, "Pris")->text() : QString();
      trykk(o, "OK");
    });
  }
  [[nodiscard]] std::vector<QJsonObject> poster(const QString& sti) const {
    std::vector<QJsonObject> ut;
    for (const auto& f : server.foresporsler())
      if (f.toObject().value("sti").toString() == sti) ut.push_back(f.toObject());
    return ut;
  }
  [[nodiscard]] std::vector<std::string> adresser() const {
    std::vector<std::string> ut;
    for (const auto& p : v.skript.poster)
      if (p.art == platform::UiSkriptet::Art::Adresse) ut.push_back(p.tekst);
    return ut;
  }
  [[nodiscard]] std::vector<std::string> meldinger() const {
    std::vector<std::string> ut;
    for (const auto& p : v.skript.dialoger()) ut.push_back(p.tekst);
    return ut;
  }

  const fs::path rot = testhjelp::nyMappe("innlevering");
  testhjelp::Standin server{rot};
  Vert v;
  Dialogskript d;
};

constexpr const char* kDokument =
    "<?xml version=\"1.0\"?>\r\n"
    "<egnarader klient=\"Tandrel\" ombud=\"7654321\">\r\n"
    "<spel produkt=\"1\" produktnamn=\"Stryktipset\"><rad system=\"E\">1,1,1,1,1,1,1,1,1,1,1,1,1</rad>\r\n"
    "<rad system=\"E\">1,1,1,1,1,1,1,1,1,1,1,1,X</rad>\r\n"
    "</spel></egnarader>\r\n";

TEST_F(Innlevering, AcceptedGameOpensTheApprovalAddress) {
  platform::IniFil web(v.mappe() / "Inifiler" / "WebIni.ini");
  EXPECT_TRUE(web.skrivTekst("Innlevering", "Ombud", "7654321").ok());
  // A row file of today with the counter 1 stays: the submission takes the next counter.
  const auto idag = std::chrono::year_month_day{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char namn[32];
  std::snprintf(namn, sizeof namn, "T_%02d%02u%02u_1.txt", static_cast<int>(idag.year()) % 100,
                static_cast<unsigned>(idag.month()), static_cast<unsigned>(idag.day()));
  const fs::path egna = v.mappe() / "Egna rader";
  testhjelp::skrivFil(egna / namn, "finns");

  fyll("Kalle", "kalle@example.se");
  Visning vis;
  svar(vis);
  v.sidefelt(3);

  EXPECT_EQ(d.viste, (std::vector<QString>{"Online", "Online"}));
  const auto relay = poster("/redirect4/default.aspx");
  ASSERT_EQ(relay.size(), 1u);
  EXPECT_EQ(relay[0].value("sporring").toString(), "S=2");
  EXPECT_EQ(relay[0].value("innholdstype").toString(), "application/x-www-form-urlencoded");
  EXPECT_EQ(relay[0].value("kropp").toString().toStdString(), kDokument);
  EXPECT_TRUE(poster("/live/json.php").empty());

  EXPECT_EQ(vis.rubrik, "Klicka på \"OK\" för att fullföra inlämningen av ditt spel\r\ntill Svenska Spel.");
  EXPECT_FALSE(vis.kodSynlig);
  EXPECT_EQ(vis.status, "Spelet är mottaget");
  EXPECT_EQ(vis.antal, "2");
  EXPECT_EQ(vis.pris, "2 kr.");
  const auto apnet = adresser();
  ASSERT_EQ(apnet.size(), 1u);
  EXPECT_TRUE(apnet[0].starts_with(server.adresse() + "/egnarader/?id=")) << apnet[0];
  EXPECT_TRUE(meldinger().empty());

  // The player's data is remembered; the temporary files are gone but the answer file.
  EXPECT_EQ(web.lesTekst("Spill", "Nick", ""), "Kalle");
  EXPECT_EQ(web.lesTekst("Spill", "Epost", ""), "kalle@example.se");
  EXPECT_EQ(testhjelp::lesFil(egna / namn), "finns");
  EXPECT_EQ(std::distance(fs::directory_iterator(egna), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(v.mappe() / "div" / "KovantaEgnarader.xml"));
  EXPECT_NE(testhjelp::lesFil(v.mappe() / "div" / "httpsvar.tmp").find("<antalrader>2</antalrader>"),
            std::string::npos);
  EXPECT_FALSE(platform::ventetilstand().venter());
}

TEST_F(Innlevering, RefusedAnswersAndNoAnswer) {
  // The relay's refusal in URL form wraps into short lines; nothing is opened.
  testhjelp::skrivFil(rot / "svar" / "relay" / "svar.xml",
                      "<?xml version=\"1.0\"?><svar><status kod=\"4\">Spelet+%E4r+st%E4ngt+f%F6r+inl%E4mning</status>"
                      "<url>https://spela.example/</url></svar>");
  fyll("Kalle", "kalle@example.se");
  Visning vis;
  svar(vis);
  v.sidefelt(3);
  EXPECT_EQ(vis.rubrik, "Ett fel har inträffat!");
  EXPECT_TRUE(vis.kodSynlig);
  EXPECT_EQ(vis.kod, "4");
  EXPECT_EQ(vis.status, "Spelet är stängt\r\nför inlämning\r\n");
  EXPECT_TRUE(vis.antal.isEmpty());
  EXPECT_TRUE(adresser().empty());

  // No server: ten tries, each failure told, then " Du är offline!".
  EXPECT_TRUE(platform::IniFil(v.mappe() / "Inifiler" / "WebIni.ini")
      .skrivTekst("Server", "Relay", "127.0.0.1:" + std::to_string(testhjelp::ledigPort())).ok());
  v.skript.tom();
  fyll("Kalle", "kalle@example.se");
  Visning ingen;
  svar(ingen);
  v.sidefelt(3);
  const auto feil = v.skript.dialoger();
  EXPECT_EQ(feil.size(), 10u);
  for (const auto& f : feil) EXPECT_EQ(f.tittel, "Fel");
  EXPECT_FALSE(ingen.kodSynlig);
  EXPECT_EQ(ingen.status, " Du är offline!");
}

// Each failed try is told in Swedish, by the kind of failure, never in the network layer's words.
// Only a connection that never got through is tried again: a server that answered may have taken
// the rows, so its error is told once.
TEST_F(Innlevering, FailedTriesAreToldInSwedish) {
  const struct {
    const char* fall;
    std::string text;
    std::size_t forsok;
  } tilfeller[] = {
      {"ingen server", "Det går inte att ansluta till servern. Kontrollera att du är ansluten till Internet.", 10},
      {"status 500", "Servern svarade med ett fel (HTTP 500). Försök igen senare.", 1},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.fall);
    if (std::string_view(t.fall) == "ingen server") {
      EXPECT_TRUE(platform::IniFil(v.mappe() / "Inifiler" / "WebIni.ini")
                      .skrivTekst("Server", "Relay", "127.0.0.1:" + std::to_string(testhjelp::ledigPort()))
                      .ok());
    } else {
      testhjelp::skrivFil(rot / "svar" / "relay" / "svar.xml.status", "500");
    }
    v.skript.tom();
    fyll("Kalle", "kalle@example.se");
    Visning vis;
    svar(vis);
    v.sidefelt(3);
    EXPECT_EQ(meldinger(), std::vector<std::string>(t.forsok, t.text));
    EXPECT_TRUE(platform::IniFil(v.mappe() / "Inifiler" / "WebIni.ini").skrivTekst("Server", "Relay", server.adresse()).ok());
  }
}

// A row file that cannot be written: the error display names the step; nothing is sent.
TEST_F(Innlevering, FailedStepIsShown) {
  fs::remove_all(v.mappe() / "Egna rader");  // made when the module was loaded
  testhjelp::skrivFil(v.mappe() / "Egna rader", "a file where the folder should be");
  fyll("Kalle", "kalle@example.se");
  Visning vis;
  svar(vis);
  v.sidefelt(3);
  EXPECT_EQ(vis.rubrik, "Ett fel har inträffat!");
  EXPECT_TRUE(vis.kodSynlig);
  EXPECT_EQ(vis.kod, "");
  EXPECT_TRUE(vis.status.startsWith("Kunde inte skriva rader till " +
                                    QString::fromStdString((v.mappe() / "Egna rader" / "T_").string())))
      << vis.status.toStdString();
  EXPECT_TRUE(poster("/redirect4/default.aspx").empty());
  EXPECT_FALSE(platform::ventetilstand().venter());
}

TEST_F(Innlevering, LimitsOldCouponAndCancel) {
  auto& sys = kovanta::modul().motor.sys;
  const std::string tiTusen =
      "Ditt spel överstiger 10.000 rader, vilket överstiger gränsen med Kovanta. Du kan "
      "istället spela med Valdremoxiant där du kan lämna in 10.000 rader i flera ronder.";
  const struct {
    std::int32_t spillFor;
    std::string melding;  // empty: the dialog opens
  } tilfeller[] = {{10000, ""},
                   {10001, tiTusen},
                   {20000, tiTusen},
                   {20001, "Maxbeloppet att spela är begränsat av Svenska Spel till 20 000 rader!"}};
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.spillFor);
    sys.SpillFor = t.spillFor;
    v.skript.tom();
    d.viste.clear();
    if (t.melding.empty()) d.neste("Online", [](QDialog& o) { trykk(o, "Avbryt"); });  // nothing is sent
    v.sidefelt(3);
    if (t.melding.empty()) {
      EXPECT_EQ(d.viste, std::vector<QString>{"Online"});
      EXPECT_TRUE(meldinger().empty());
    } else {
      EXPECT_TRUE(d.viste.empty());
      EXPECT_EQ(meldinger(), std::vector<std::string>{t.melding});
    }
  }
  EXPECT_TRUE(poster("/redirect4/default.aspx").empty());

  sys.SpillFor = 2;
  kovanta::modul().kupong.GammalKupong = true;
  v.skript.tom();
  d.viste.clear();
  v.sidefelt(3);
  kovanta::modul().kupong.GammalKupong = false;
  EXPECT_TRUE(d.viste.empty());
  EXPECT_EQ(meldinger(), std::vector<std::string>{
                             "Du har en gammal kupong. Uppdatera till senaste omgång innan du lämnar in ditt spel."});
}

TEST_F(Innlevering, LiveUpload) {
  platform::IniFil web(v.mappe() / "Inifiler" / "WebIni.ini");
  auto& kupong = kovanta::modul().kupong.info;
  kupong.Omgang[0] = 4711;
  kupong.Spelstopp[0].sett("2024-03-02 kl. 15:59");

  // Live without a nick: the dialog says so and stays open with the focus on the system name.
  d.neste("Online", [](QDialog& o) {
    barn<QLineEdit>(o, "lSystemnavn")->setText(QStringLiteral("Lördag"));
    EXPECT_TRUE(barn<QCheckBox>(o, "CheckLive")->isChecked());
    skrivFelt(o, "lnick", "");
    skrivFelt(o, "lEpost", "anna@example.se");
    trykk(o, "OK");
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(barn<QLineEdit>(o, "lSystemnavn")->hasFocus());
    skrivFelt(o, "lnick", "Anna");
    trykk(o, "OK");
  });
  Visning vis;
  svar(vis);
  v.sidefelt(3);
  const auto forste = v.skript.dialoger();
  ASSERT_GE(forste.size(), 2u);
  EXPECT_EQ(forste[0].tekst, "Fel, du behöver ange systemnamn, nick och epost adress för Tandrel Live!");
  const auto live = poster("/live/json.php");
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].value("kropp").toString(),
            "type=push&country=se&user=anna%40example.se&nick=Anna&nickkey=-99&name=L%C3%B6rdag&json[gameid]=1&"
            "json[omgang]=4711&json[rowprice]=1&json[coupon][0]=1111111111111&json[coupon][1]=1111111111112&"
            "stop=2024-03-02++15%3A59&rows=2&game=2&category=1&productName=Stryktipset");
  EXPECT_EQ(poster("/redirect4/default.aspx").size(), 1u);  // the submission goes on
  const std::string id = forste[1].tekst;
  EXPECT_NE(id.find("Systemet är skickat till Tandrel Live. \r\nDirekt länk till systemet är: " + server.adresse() +
                    "/se/sport/live/?coupon="),
            std::string::npos)
      << id;
  const auto klipp = std::find_if(v.skript.poster.begin(), v.skript.poster.end(),
                                  [](const auto& p) { return p.art == platform::UiSkriptet::Art::Utklipp; });
  ASSERT_NE(klipp, v.skript.poster.end());
  EXPECT_TRUE(klipp->tekst.starts_with(server.adresse() + "/se/sport/live?coupon=")) << klipp->tekst;
  EXPECT_EQ(klipp->tekst.size(), (server.adresse() + "/se/sport/live?coupon=").size() + 20);

  // The service answers with the nick registered for the address: it is remembered.
  testhjelp::skrivFil(rot / "svar" / "live" / "nick.json", R"({"anna@example.se": "Annika"})");
  v.skript.tom();
  fyll("Anna", "anna@example.se", "Lördag");
  svar(vis);
  v.sidefelt(3);
  ASSERT_FALSE(v.skript.dialoger().empty());
  EXPECT_EQ(v.skript.dialoger()[0].tekst, "Ditt Nick är redan registrerat som  \"Annika\". Prova igen med detta Nick.");
  EXPECT_EQ(web.lesTekst("Spill", "Nick", ""), "Annika");

  // 1 199 coupons upload, 1 200 do not.
  for (const std::int32_t kuponger : {1199, 1200}) {
    SCOPED_TRACE(kuponger);
    kovanta::modul().motor.sys.Kuponger = kuponger;
    const auto fore = poster("/live/json.php").size();
    v.skript.tom();
    fyll("Annika", "anna@example.se", "Lördag");
    svar(vis);
    v.sidefelt(3);
    EXPECT_EQ(poster("/live/json.php").size(), fore + (kuponger < 1200 ? 1 : 0));
    if (kuponger == 1200) {
      EXPECT_EQ(meldinger().at(0), "Du kan skicka max 12 000 rader till Tandrel Live");
    }
  }
}

// A failed live upload (HTTP 500) posted eleven times, showed ten English error boxes and stored
// an empty nick. Whatever goes wrong, the upload posts once, tells it in one Swedish message and
// stores a reply as the nick only when it is one (a reply with line breaks rewrote the agent
// number and the update address); the submission goes on.
TEST_F(Innlevering, AFailedLiveUploadIsOneMessageAndStoresNothing) {
  platform::IniFil web(v.mappe() / "Inifiler" / "WebIni.ini");
  EXPECT_TRUE(web.skrivTekst("Innlevering", "Ombud", "7654321").ok());
  const std::string feil = "Det har uppkommit ett unikt fel. Kontakta oss på " +
                           web.lesTekst("Support", "Epost", "support@dezovud.example") + " så ska vi rätta till felet.";
  const struct {
    const char* hva;
    const char* fil;  // beside svar/live/svar.txt
    const char* innhold;
  } fall[] = {
      {"status 500", "svar.txt.status", "500"},
      {"the answer lost on the way", "svar.txt.brudd", ""},
      {"an empty answer", "svar.txt", ""},
      {"a reply that would rewrite the settings", "svar.txt",
       "Kalle\r\n[Innlevering]\r\nOmbud=6666666\r\n[Http]\r\nURL=https://annan.example/"},
      {"a page", "svar.txt", "<html><body>Internt fel</body></html>"},
  };
  for (const auto& f : fall) {
    SCOPED_TRACE(f.hva);
    testhjelp::skrivFil(rot / "svar" / "live" / f.fil, f.innhold);
    const auto live = poster("/live/json.php").size();
    const auto relay = poster("/redirect4/default.aspx").size();
    v.skript.tom();
    fyll("Anna", "anna@example.se", "Lördag");
    Visning vis;
    svar(vis);
    v.sidefelt(3);
    EXPECT_EQ(poster("/live/json.php").size(), live + 1);
    EXPECT_EQ(poster("/redirect4/default.aspx").size(), relay + 1);
    EXPECT_EQ(meldinger(), std::vector<std::string>{feil});
    EXPECT_EQ(web.lesTekst("Spill", "Nick", ""), "Anna");
    EXPECT_EQ(web.lesTekst("Innlevering", "Ombud", ""), "7654321");
    EXPECT_EQ(web.lesTekst("Http", "URL", "ingen"), "ingen");
    fs::remove(rot / "svar" / "live" / f.fil);
  }
}

// A POST that reached the relay is never sent again, so an answer lost on the way cannot hand the
// rows in twice; only a connection that never got through is tried again (the test above with no
// server). The failure is told and the display reads " Du är offline!".
TEST_F(Innlevering, RowsThatReachedTheRelayAreNotSentAgain) {
  for (const char* fil : {"svar.xml.status", "svar.xml.brudd"}) {
    SCOPED_TRACE(fil);
    testhjelp::skrivFil(rot / "svar" / "relay" / fil, std::string(fil).ends_with("status") ? "500" : "");
    const auto relay = poster("/redirect4/default.aspx").size();
    v.skript.tom();
    fyll("Kalle", "kalle@example.se");
    Visning vis;
    svar(vis);
    v.sidefelt(3);
    EXPECT_EQ(poster("/redirect4/default.aspx").size(), relay + 1);
    const auto feil = v.skript.dialoger();
    ASSERT_EQ(feil.size(), 1u);
    EXPECT_EQ(feil[0].tittel, "Fel");
    EXPECT_EQ(vis.status, " Du är offline!");
    fs::remove(rot / "svar" / "relay" / fil);
  }
}

// The module unloaded while the relay's answer is on its way (by a host that does not ask first):
// the flow ends with the main window, and the answer that would have come does nothing: no
// answer display, no message, no busy mark left behind.
TEST_F(Innlevering, AnAnswerAfterTheModuleWentDoesNothing) {
  testhjelp::skrivFil(rot / "svar" / "relay" / "svar.xml.pause", "1.5");
  fyll("Kalle", "kalle@example.se");
  QTimer::singleShot(500, [this] { v.lossFra(); });
  v.sidefelt(3);
  EXPECT_EQ(kovanta::hovedvindu(), nullptr);
  QTest::qWait(2000);  // past the answer
  EXPECT_EQ(d.viste, std::vector<QString>{"Online"});
  EXPECT_EQ(d.uskriptede, 0);
  EXPECT_TRUE(meldinger().empty());
  EXPECT_EQ(poster("/redirect4/default.aspx").size(), 1u);
  EXPECT_FALSE(platform::ventetilstand().venter());
}

}  // namespace

namespace {

// The failed tries' messages and the answer display open without waiting in the reply's call:
// while a message is unanswered no further try goes out and no answer display opens, and the
// module stays busy; each answer lets the flow take its next step.
TEST_F(Innlevering, EachStepWaitsForTheAnswerToTheMessageBeforeIt) {
  ASSERT_TRUE(platform::IniFil(v.mappe() / "Inifiler" / "WebIni.ini")
                  .skrivTekst("Server", "Relay", "127.0.0.1:" + std::to_string(testhjelp::ledigPort()))
                  .ok());
  v.skript.holdSvar = true;
  fyll("Kalle", "kalle@example.se");
  Visning vis;
  svar(vis);
  v.klikkSidefelt(3);
  for (std::size_t forsok = 1; forsok <= 10; ++forsok) {
    SCOPED_TRACE(forsok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.skript.holdte() == 1; }, 20000));
    // Held: the next try waits, and so does the answer display.
    QTest::qWait(200);
    EXPECT_EQ(meldinger().size(), forsok);
    EXPECT_EQ(d.viste, std::vector<QString>{"Online"});
    EXPECT_TRUE(platform::ventetilstand().venter());
    EXPECT_TRUE(KovantiOpptatt());
    v.skript.slipp();
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return !KovantiOpptatt(); }, 20000));
  EXPECT_EQ(d.viste, (std::vector<QString>{"Online", "Online"}));
  EXPECT_EQ(vis.status, " Du är offline!");
  EXPECT_EQ(meldinger().size(), 10u);
}

// The module unloaded while a failed try's message is unanswered: the answer then does nothing,
// and nothing is left pending.
TEST_F(Innlevering, AMessageAnsweredAfterTheModuleWentDoesNothing) {
  testhjelp::skrivFil(rot / "svar" / "relay" / "svar.xml.status", "500");
  v.skript.holdSvar = true;
  fyll("Kalle", "kalle@example.se");
  v.klikkSidefelt(3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return v.skript.holdte() == 1; }, 20000));
  v.lossFra();
  EXPECT_EQ(kovanta::hovedvindu(), nullptr);
  v.skript.slipp();
  QTest::qWait(100);
  EXPECT_EQ(d.viste, std::vector<QString>{"Online"});
  EXPECT_EQ(meldinger().size(), 1u);
  EXPECT_FALSE(platform::ventetilstand().venter());
  EXPECT_FALSE(KovantiOpptatt());
}

// The dialog opens without waiting: the click returns with it up, modal, the module busy and
// nothing written or sent. Its answer starts the sending, whose answer display opens in turn; the
// module unloaded with the dialog open takes it away, and nothing follows.
TEST_F(Innlevering, TheDialogOpensWithoutWaitingAndNothingIsSentBeforeItIsAnswered) {
  const fs::path egna = v.mappe() / "Egna rader";
  for (const bool lossFra : {false, true}) {
    SCOPED_TRACE(lossFra);
    const auto sendt = poster("/redirect4/default.aspx").size();
    // Answered by hand below, not by a script.
    platform::settDialogkjorer({});
    v.klikkSidefelt(3);
    const QPointer<QWidget> dialog = vistVindu(QStringLiteral("Online"));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_NE(dialog->windowModality(), Qt::NonModal);
    EXPECT_TRUE(KovantiOpptatt());
    QTest::qWait(100);
    EXPECT_TRUE(fs::is_empty(egna));
    EXPECT_EQ(poster("/redirect4/default.aspx").size(), sendt);
    if (lossFra) {
      v.lossFra();
      ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
      QTest::qWait(100);
      EXPECT_EQ(platform::ventendeDialoger(), 0);
      EXPECT_FALSE(platform::ventetilstand().venter());
      EXPECT_TRUE(fs::is_empty(egna));
      EXPECT_EQ(poster("/redirect4/default.aspx").size(), sendt);
      continue;
    }
    auto& online = static_cast<QDialog&>(*dialog);
    barn<QLineEdit>(online, "lnick")->setText(QStringLiteral("Kalle"));
    barn<QLineEdit>(online, "lEpost")->setText(QStringLiteral("kalle@example.se"));
    QTest::mouseClick(barn<QPushButton>(online, "OK"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
    const QPointer<QWidget> visning = vistVindu(QStringLiteral("Online"));
    ASSERT_FALSE(visning.isNull());
    EXPECT_EQ(poster("/redirect4/default.aspx").size(), sendt + 1);
    EXPECT_TRUE(KovantiOpptatt());
    auto& svar = static_cast<QDialog&>(*visning);
    EXPECT_EQ(barn<QLabel>(svar, "Status")->text(), "Spelet är mottaget");
    QTest::mouseClick(barn<QPushButton>(svar, "OK"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !KovantiOpptatt() && platform::ventendeDialoger() == 0; }, 5000));
    EXPECT_TRUE(visning.isNull() || !visning->isVisible());
    EXPECT_EQ(adresser().size(), 1u);
  }
}

}  // namespace
