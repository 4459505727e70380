#include "launcher/Oppdatering.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <functional>

#include "Opptaker.h"
#include "Programmappe.h"
#include "Publisering.h"
#include "Signering.h"
#include "Standin.h"
#include "Zip.h"
#include "launcher/Tekster.h"
#include "launcher/TfrmUpdate.h"
#include "platform/IniFil.h"
#include "platform/qt/UiSkriptet.h"

namespace {
namespace fs = std::filesystem;
using launcher::Arkivfeil;
using launcher::Oppdateringsutfall;
using testhjelp::Zippost;

constexpr std::string_view kNyUpdavex = "#!/bin/sh\n# the new updater\n";

// The update folder on the stand-in server and a program folder with an updater, a manual and
// the programs, all signed with a key of the test's own.
class Oppdaterer : public ::testing::Test {
 protected:
  Oppdaterer() : mappe_("oppdaterer") {}
  void SetUp() override {
    platform::settUi(&ui_);
    rot_ = testhjelp::nyMappe("server");
    mappe_.lenkProgrammene();
    mappe_.leggInnUpdavex();
    testhjelp::skrivFil(mappe_ / "Manualer/Kovanta.pdf", "%PDF gammal");
    server_ = std::make_unique<testhjelp::Standin>(rot_);
    server_->konfigurer(mappe_.sti());
  }
  void TearDown() override {
    server_.reset();
    platform::settUi(nullptr);
    fs::remove_all(rot_);
  }

  void publiserArkiv(const std::string& arkiv) {
    testhjelp::publiser(rot_, "Updavex.zip", arkiv, nokkel_.signer(arkiv));
  }
  static std::string godtArkiv() {
    return testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755},
                                {"Manualer/Kovanta.pdf", "%PDF ny"}});
  }

  launcher::Oppdateringsresultat oppdater(launcher::Oppdateringsflagg flagg,
                                          const std::function<void(launcher::Henter&)>& underveis = {}) {
    launcher::Henter henter(mappe_.sti());
    return launcher::oppdater(flagg, mappe_.sti(), starter_, nokkel_.offentlig, henter, [&](qint64, qint64) {
      if (underveis) underveis(henter);
    });
  }

  std::vector<std::string> hentedeStier() const {
    std::vector<std::string> ut;
    for (const auto& f : server_->foresporsler()) ut.push_back(f.toObject()["sti"].toString().toStdString());
    return ut;
  }

  testhjelp::Programmappe mappe_;
  platform::UiSkriptet ui_;
  testhjelp::Opptaker starter_;
  testhjelp::Nokkelpar nokkel_ = testhjelp::lagNokkelpar();
  fs::path rot_;
  std::unique_ptr<testhjelp::Standin> server_;
};

TEST_F(Oppdaterer, ASignedArchiveIsInstalledAndTheNewUpdaterStartedWithTheFlags) {
  publiserArkiv(godtArkiv());
  const auto r = oppdater({258, 0});
  EXPECT_EQ(r.utfall, Oppdateringsutfall::Startet) << r.detalj;
  EXPECT_TRUE(launcher::melding(r).empty());
  ASSERT_EQ(starter_.starter.size(), 1u);
  const auto& start = starter_.starter.front();
  EXPECT_EQ(start.program, mappe_ / "Updavex");
  EXPECT_EQ(start.argumenter, (std::vector<std::string>{"258", "0"}));
  EXPECT_EQ(start.arbeidsmappe, mappe_.sti());
  EXPECT_EQ(start.updavexVedStart, kNyUpdavex);
  EXPECT_EQ(testhjelp::lesFil(mappe_ / "Manualer/Kovanta.pdf"), "%PDF ny");
  EXPECT_EQ(hentedeStier(),
            (std::vector<std::string>{"/rekkoravia/Salgkunde/Updavex.zip", "/rekkoravia/Salgkunde/Updavex.zip.sig"}));
}

// Every refused archive leaves each file of the program folder as it was and starts nothing.
TEST_F(Oppdaterer, AnArchiveThatIsNotTheMakersOrIsRefusedChangesNothingAndStartsNothing) {
  struct Tilfelle {
    const char* navn;
    std::function<void()> publiser;
    Oppdateringsutfall utfall;
    std::string_view melding;
  };
  const auto signert = [this](std::function<std::string()> arkiv) { return [this, arkiv] { publiserArkiv(arkiv()); }; };
  const std::vector<Tilfelle> tilfeller{
      {"a tampered archive",
       [this] {
         const std::string arkiv = godtArkiv();
         std::string endret = arkiv;
         endret[endret.size() / 2] = static_cast<char>(endret[endret.size() / 2] ^ 1);
         testhjelp::publiser(rot_, "Updavex.zip", endret, nokkel_.signer(arkiv));
       },
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"signed by a foreign key",
       [this] {
         const std::string arkiv = godtArkiv();
         testhjelp::publiser(rot_, "Updavex.zip", arkiv, testhjelp::lagNokkelpar().signer(arkiv));
       },
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"no signature", [this] { testhjelp::publiser(rot_, "Updavex.zip", godtArkiv(), std::nullopt); },
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"a signature cut short",
       [this] {
         const std::string arkiv = godtArkiv();
         testhjelp::publiser(rot_, "Updavex.zip", arkiv, nokkel_.signer(arkiv).substr(0, 63));
       },
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"a bad checksum late in the archive", signert([] {
         std::string arkiv = testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755},
                                                  {"Manualer/Kovanta.pdf", "%PDF ny"},
                                                  {"Manualer/Sist.pdf", "SISTE-POSTEN", S_IFREG | 0644, true}});
         const auto pos = arkiv.find("SISTE-POSTEN");
         arkiv[pos] = 'Z';
         return arkiv;
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringSkadet},
      {"a zip bomb", signert([] {
         return testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755},
                                     {"bombe", std::string(std::size_t{4} << 20, '\0')}});
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringForStor},
      {"too many entries", signert([] {
         std::vector<Zippost> poster{{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755}};
         for (std::uint64_t i = 0; i < launcher::kMaksPoster; ++i) poster.push_back({"div/" + std::to_string(i), "x"});
         return testhjelp::zipBytes(poster);
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringForStor},
      {"a file where a folder stands", signert([] {
         return testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755}, {"Manualer", "fil"}});
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringUlovlig},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    t.publiser();
    const auto bilde = testhjelp::avbildning(mappe_.sti());
    const auto r = oppdater({256, 0});
    EXPECT_EQ(r.utfall, t.utfall) << r.detalj;
    EXPECT_EQ(launcher::melding(r), t.melding);
    EXPECT_EQ(testhjelp::avbildning(mappe_.sti()), bilde);
    EXPECT_TRUE(starter_.starter.empty());
  }
}

TEST_F(Oppdaterer, AnArchiveThatCannotBeFetchedLeavesTheOldUpdaterToStart) {
  const std::string gammel = testhjelp::lesFil(mappe_ / "Updavex");
  const auto r = oppdater({256, 0});
  EXPECT_EQ(r.utfall, Oppdateringsutfall::Startet);
  EXPECT_EQ(r.nedlasting, platform::HttpFeil::Status);
  ASSERT_EQ(starter_.starter.size(), 1u);
  EXPECT_EQ(starter_.starter.front().updavexVedStart, gammel);
}

TEST_F(Oppdaterer, WithoutTheUpdatersFlagNothingIsFetched) {
  publiserArkiv(godtArkiv());
  const auto r = oppdater({2, 1});
  EXPECT_EQ(r.utfall, Oppdateringsutfall::Startet);
  EXPECT_TRUE(hentedeStier().empty());
  ASSERT_EQ(starter_.starter.size(), 1u);
  EXPECT_EQ(starter_.starter.front().argumenter, (std::vector<std::string>{"2", "1"}));
}

TEST_F(Oppdaterer, ABrokenOffDownloadChangesNothingAndStartsNothing) {
  publiserArkiv(godtArkiv());
  const auto bilde = testhjelp::avbildning(mappe_.sti());
  const auto r = oppdater({256, 0}, [](launcher::Henter& h) { h.avbryt(); });
  EXPECT_EQ(r.utfall, Oppdateringsutfall::Avbrutt);
  EXPECT_TRUE(launcher::melding(r).empty());
  EXPECT_EQ(testhjelp::avbildning(mappe_.sti()), bilde);
  EXPECT_TRUE(starter_.starter.empty());
  // Nothing is fetched after the break, the signature included.
  EXPECT_EQ(hentedeStier(), (std::vector<std::string>{"/rekkoravia/Salgkunde/Updavex.zip"}));
}

// The version list: only one the key verifies replaces the old copy; otherwise the old copy
// stays byte for byte and is what the flags come from.
TEST_F(Oppdaterer, OnlyAVerifiedVersionListReplacesTheOldOne) {
  const std::string gammel = testhjelp::versjonsliste({{"Kovanta", "0009000000000000"}});
  const std::string ny = testhjelp::versjonsliste({{"Lumetra", "0009000000000000"}});
  struct Tilfelle {
    const char* navn;
    std::optional<std::string> signatur;
    bool verifisert;
  };
  std::string endretSignatur = nokkel_.signer(ny);
  endretSignatur[5] = static_cast<char>(endretSignatur[5] ^ 1);
  for (const auto& t :
       {Tilfelle{"no signature", std::nullopt, false},
        Tilfelle{"signed by a foreign key", testhjelp::lagNokkelpar().signer(ny), false},
        Tilfelle{"a signature of another list", nokkel_.signer(gammel), false},
        Tilfelle{"a damaged signature", endretSignatur, false}, Tilfelle{"an empty signature", std::string(), false},
        Tilfelle{"signed by the maker", nokkel_.signer(ny), true}}) {
    SCOPED_TRACE(t.navn);
    testhjelp::skrivFil(mappe_ / "Inifiler/Version.txt", gammel);
    testhjelp::publiser(rot_, "Version.txt", ny, t.signatur);
    const auto inifilerFor = testhjelp::avbildning(mappe_ / "Inifiler");

    const auto r = launcher::sjekkVersjoner(mappe_.sti(), nokkel_.offentlig);
    EXPECT_EQ(r.feil, platform::HttpFeil::Ingen);
    EXPECT_EQ(r.uverifisert, !t.verifisert);
    EXPECT_TRUE(r.listeFinnes);
    if (t.verifisert) {
      EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), ny);
      EXPECT_EQ(r.flagg, (launcher::Oppdateringsflagg{8, 0}));
    } else {
      EXPECT_EQ(testhjelp::avbildning(mappe_ / "Inifiler"), inifilerFor);
      EXPECT_EQ(r.flagg, (launcher::Oppdateringsflagg{2, 0}));
    }
  }
}

TEST_F(Oppdaterer, AListThatCannotBeFetchedKeepsTheOldOneWithoutAskingForASignature) {
  const std::string gammel = testhjelp::versjonsliste({{"Kovanta", "0009000000000000"}});
  testhjelp::skrivFil(mappe_ / "Inifiler/Version.txt", gammel);
  platform::IniFil(mappe_ / "Inifiler/WebIni.ini").skrivTekst("Http", "URL", server_->adresse() + "/mangler/");
  const auto r = launcher::sjekkVersjoner(mappe_.sti(), nokkel_.offentlig);
  EXPECT_EQ(r.feil, platform::HttpFeil::Status);
  EXPECT_FALSE(r.uverifisert);
  EXPECT_EQ(r.flagg, (launcher::Oppdateringsflagg{2, 0}));
  EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), gammel);
  EXPECT_EQ(hentedeStier(), (std::vector<std::string>{"/mangler/Version.txt"}));
}

TEST_F(Oppdaterer, TheWindowSaysTheProgramClosesBeforeItUpdates) {
  launcher::TfrmUpdate vindu({256, 0}, mappe_.sti(), starter_, nokkel_.offentlig);
  bool sagt = false;
  for (const auto* l : vindu.findChildren<QLabel*>())
    sagt = sagt || l->text().contains(QStringLiteral("Programmet stängs när du klickar på \"Uppdatera\""));
  EXPECT_TRUE(sagt);
}

// Esc or the close button while the updater downloads break the download off; the window stays
// open and usable, and nothing is installed or started until "Uppdatera" is clicked again.
TEST_F(Oppdaterer, ClosingTheWindowDuringTheDownloadBreaksItOffAndKeepsTheWindow) {
  publiserArkiv(godtArkiv());
  const auto bilde = testhjelp::avbildning(mappe_.sti());
  launcher::TfrmUpdate vindu({256, 0}, mappe_.sti(), starter_, nokkel_.offentlig);
  vindu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindu, 5000));
  auto* uppdatera = vindu.findChild<QPushButton*>(QStringLiteral("Uppdatera"));
  auto* status = vindu.findChild<QStatusBar*>();

  for (const auto& [navn, lukk] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"Esc", [&] { QTest::keyClick(&vindu, Qt::Key_Escape); }}, {"close", [&] { vindu.close(); }}}) {
    SCOPED_TRACE(navn);
    bool lukket = false;
    const auto kobling = QObject::connect(status, &QStatusBar::messageChanged, [&](const QString& s) {
      if (!lukket && s.contains(QStringLiteral(" tecken"))) {
        lukket = true;
        lukk();
      }
    });
    uppdatera->click();
    QObject::disconnect(kobling);
    EXPECT_TRUE(lukket);
    EXPECT_TRUE(vindu.isVisible());
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Nedladdningen avbröts."));
    EXPECT_TRUE(uppdatera->isEnabled());
    EXPECT_FALSE(vindu.startet());
    EXPECT_TRUE(starter_.starter.empty());
    EXPECT_TRUE(ui_.poster.empty());
    EXPECT_EQ(testhjelp::avbildning(mappe_.sti()), bilde);
  }

  uppdatera->click();
  EXPECT_TRUE(vindu.startet());
  EXPECT_EQ(vindu.result(), QDialog::Accepted);
  EXPECT_FALSE(vindu.isVisible());
  ASSERT_EQ(starter_.starter.size(), 1u);
  EXPECT_EQ(starter_.starter.front().updavexVedStart, kNyUpdavex);
}

}  // namespace
