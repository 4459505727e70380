#include "launcher/Oppdatering.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <optional>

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
using launcher::Filslag;
using launcher::Listeavvisning;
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

  // Publishes a release with the archive and the updater inside it, and lets a check store its
  // manifest; the requests counted from then on are the update's own.
  void utgi(const std::string& arkiv, std::string_view updavex = kNyUpdavex, std::uint64_t nummer = 1) {
    testhjelp::publiser(rot_, nokkel_,
                        {nummer, testhjelp::versjonsliste({{"Updavex", "0009000000000000"}}), arkiv,
                         std::string(updavex)});
    const auto r = sjekk();
    ASSERT_EQ(r.avvist, Listeavvisning::Ingen);
    ASSERT_EQ(r.feil, platform::HttpFeil::Ingen);
    forUtgivelsen_ = server_->foresporsler().size();
  }
  void publiserArkiv(const std::string& arkiv, const std::string& signatur) {
    testhjelp::publiser(rot_, "Updavex.zip", arkiv, signatur);
  }
  static std::string godtArkiv() {
    return testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755},
                                {"Manualer/Kovanta.pdf", "%PDF ny"}});
  }

  launcher::Oppdateringsresultat oppdater(launcher::Oppdateringsflagg flagg,
                                          const std::function<void(launcher::Henter&)>& underveis = {}) {
    launcher::Henter henter(mappe_.sti());
    std::optional<launcher::Oppdateringsresultat> r;
    launcher::oppdater(
        flagg, mappe_.sti(), starter_, nokkel_.offentlig, henter,
        [&r](const launcher::Oppdateringsresultat& svar) { r = svar; },
        [&](qint64, qint64) {
          if (underveis) underveis(henter);
        });
    EXPECT_TRUE(QTest::qWaitFor([&r] { return r.has_value(); }, 60000));
    return r.value_or(launcher::Oppdateringsresultat{});
  }
  // The update check, to its end.
  launcher::Sjekkresultat sjekk() {
    launcher::Henter henter(mappe_.sti());
    std::optional<launcher::Sjekkresultat> r;
    launcher::sjekkVersjoner(henter, mappe_.sti(), nokkel_.offentlig,
                             [&r](const launcher::Sjekkresultat& svar) { r = svar; });
    EXPECT_TRUE(QTest::qWaitFor([&r] { return r.has_value(); }, 60000));
    return r.value_or(launcher::Sjekkresultat{});
  }

  // The requests since the release was published.
  std::vector<std::string> hentedeStier() const {
    std::vector<std::string> ut;
    const auto alle = server_->foresporsler();
    for (auto i = static_cast<qsizetype>(forUtgivelsen_); i < alle.size(); ++i)
      ut.push_back(alle[i].toObject()["sti"].toString().toStdString());
    return ut;
  }

  std::size_t forUtgivelsen_ = 0;
  testhjelp::Programmappe mappe_;
  platform::UiSkriptet ui_;
  testhjelp::Opptaker starter_;
  testhjelp::Nokkelpar nokkel_ = testhjelp::lagNokkelpar();
  fs::path rot_;
  std::unique_ptr<testhjelp::Standin> server_;
};

TEST_F(Oppdaterer, ASignedArchiveIsInstalledAndTheNewUpdaterStartedWithTheFlags) {
  utgi(godtArkiv());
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
TEST_F(Oppdaterer, AnArchiveThatIsNotTheReleasesOrIsRefusedChangesNothingAndStartsNothing) {
  struct Tilfelle {
    const char* navn;
    std::function<void()> publiser;
    Oppdateringsutfall utfall;
    std::string_view melding;
  };
  // The release names the archive; the server then serves it with another signature.
  const auto signertSom = [this](std::function<std::string(const std::string&)> signatur) {
    return [this, signatur] {
      const std::string arkiv = godtArkiv();
      utgi(arkiv);
      publiserArkiv(arkiv, signatur(arkiv));
    };
  };
  // The release names this archive, signed as it should be.
  const auto utgitt = [this](std::function<std::string()> arkiv) { return [this, arkiv] { utgi(arkiv()); }; };
  const std::vector<Tilfelle> tilfeller{
      {"a tampered archive",
       [this] {
         const std::string arkiv = godtArkiv();
         utgi(arkiv);
         std::string endret = arkiv;
         endret[endret.size() / 2] = static_cast<char>(endret[endret.size() / 2] ^ 1);
         publiserArkiv(endret, nokkel_.signer(Filslag::Arkiv, arkiv));
       },
       Oppdateringsutfall::FeilUtgave, launcher::tekster::kOppdateringFeilUtgave},
      {"an older release's archive, signed by the maker",
       [this] {
         const std::string eldre = testhjelp::zipBytes({{"Updavex", "#!/bin/sh\n# the old updater\n", S_IFREG | 0755}});
         utgi(godtArkiv());
         publiserArkiv(eldre, nokkel_.signer(Filslag::Arkiv, eldre));
       },
       Oppdateringsutfall::FeilUtgave, launcher::tekster::kOppdateringFeilUtgave},
      {"signed by a foreign key",
       signertSom([](const std::string& a) { return testhjelp::lagNokkelpar().signer(Filslag::Arkiv, a); }),
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"signed as a version list",
       signertSom([this](const std::string& a) { return nokkel_.signer(Filslag::Versjonsliste, a); }),
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"no signature",
       [this] {
         utgi(godtArkiv());
         testhjelp::publiser(rot_, "Updavex.zip", godtArkiv(), std::nullopt);
       },
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"a signature cut short",
       signertSom([this](const std::string& a) { return nokkel_.signer(Filslag::Arkiv, a).substr(0, 63); }),
       Oppdateringsutfall::Uverifisert, launcher::tekster::kOppdateringUverifisert},
      {"a bad checksum late in the archive", utgitt([] {
         std::string arkiv = testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755},
                                                  {"Manualer/Kovanta.pdf", "%PDF ny"},
                                                  {"Manualer/Sist.pdf", "SISTE-POSTEN", S_IFREG | 0644, true}});
         const auto pos = arkiv.find("SISTE-POSTEN");
         arkiv[pos] = 'Z';
         return arkiv;
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringSkadet},
      {"a zip bomb", utgitt([] {
         return testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755},
                                     {"bombe", std::string(std::size_t{4} << 20, '\0')}});
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringForStor},
      {"too many entries", utgitt([] {
         std::vector<Zippost> poster{{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755}};
         for (std::uint64_t i = 0; i < launcher::kMaksPoster; ++i) poster.push_back({"div/" + std::to_string(i), "x"});
         return testhjelp::zipBytes(poster);
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringForStor},
      {"a file where a folder stands", utgitt([] {
         return testhjelp::zipBytes({{"Updavex", std::string(kNyUpdavex), S_IFREG | 0755}, {"Manualer", "fil"}});
       }),
       Oppdateringsutfall::Avvist, launcher::tekster::kOppdateringUlovlig},
      {"no archive on the server",
       [this] {
         utgi(godtArkiv());
         fs::remove(rot_ / "filer/rekkoravia/Salgkunde/Updavex.zip");
       },
       Oppdateringsutfall::IkkeHentet, launcher::tekster::kOppdateringIkkeHentet},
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

// Without the updater's flag nothing is fetched; the updater in the folder is started only when
// it is the one the stored manifest names.
TEST_F(Oppdaterer, OnlyTheUpdaterTheManifestNamesIsStarted) {
  const std::string installert = testhjelp::lesFil(mappe_ / "Updavex");
  struct Tilfelle {
    const char* navn;
    std::function<void()> forbered;
    Oppdateringsutfall utfall;
    std::string_view melding;
  };
  for (const auto& t : {
           Tilfelle{"the manifest names it", [&] { utgi(godtArkiv(), installert); }, Oppdateringsutfall::Startet, {}},
           Tilfelle{"the manifest names another", [&] { utgi(godtArkiv()); }, Oppdateringsutfall::UkjentUpdavex,
                    launcher::tekster::kUpdavexUkjent},
           Tilfelle{"no manifest stored", [] {}, Oppdateringsutfall::Uverifisert,
                    launcher::tekster::kOppdateringUverifisert},
       }) {
    SCOPED_TRACE(t.navn);
    fs::remove(mappe_ / "Inifiler/Manifest.txt");
    starter_.starter.clear();
    t.forbered();
    const auto r = oppdater({2, 1});
    EXPECT_EQ(r.utfall, t.utfall);
    EXPECT_EQ(launcher::melding(r), t.melding);
    EXPECT_TRUE(hentedeStier().empty());
    EXPECT_EQ(testhjelp::lesFil(mappe_ / "Updavex"), installert);
    if (t.utfall == Oppdateringsutfall::Startet) {
      ASSERT_EQ(starter_.starter.size(), 1u);
      EXPECT_EQ(starter_.starter.front().argumenter, (std::vector<std::string>{"2", "1"}));
    } else {
      EXPECT_TRUE(starter_.starter.empty());
    }
  }
}

TEST_F(Oppdaterer, ABrokenOffDownloadChangesNothingAndStartsNothing) {
  utgi(godtArkiv());
  const auto bilde = testhjelp::avbildning(mappe_.sti());
  const auto r = oppdater({256, 0}, [](launcher::Henter& h) { h.avbryt(); });
  EXPECT_EQ(r.utfall, Oppdateringsutfall::Avbrutt);
  EXPECT_TRUE(launcher::melding(r).empty());
  EXPECT_EQ(testhjelp::avbildning(mappe_.sti()), bilde);
  EXPECT_TRUE(starter_.starter.empty());
  // Nothing is fetched after the break, the signature included.
  EXPECT_EQ(hentedeStier(), (std::vector<std::string>{"/rekkoravia/Salgkunde/Updavex.zip"}));
}

// The version list: only a list of a release no older than the stored one, named by a manifest
// the key verifies and verified itself, replaces the old copy; otherwise the stored manifest and
// list stay byte for byte and the flags come from the old list.
TEST_F(Oppdaterer, OnlyTheVerifiedListOfACurrentReleaseReplacesTheOldOne) {
  const std::string gammel = testhjelp::versjonsliste({{"Kovanta", "0009000000000000"}});
  const std::string ny = testhjelp::versjonsliste({{"Lumetra", "0009000000000000"}});
  const testhjelp::Utgivelse lagret{5, gammel, godtArkiv(), std::string(kNyUpdavex)};
  const testhjelp::Utgivelse nyere{6, ny, godtArkiv(), std::string(kNyUpdavex)};
  const auto fremmed = testhjelp::lagNokkelpar();

  struct Tilfelle {
    const char* navn;
    std::function<void()> publiser;
    Listeavvisning avvist;
    std::vector<std::string> hentet;  // the files fetched, signatures included
  };
  const std::vector<std::string> alle{"Manifest.txt", "Manifest.txt.sig", "Version.txt", "Version.txt.sig"};
  const std::vector<std::string> manifestet{"Manifest.txt", "Manifest.txt.sig"};
  const std::vector<std::string> listen{"Manifest.txt", "Manifest.txt.sig", "Version.txt"};
  // The newer release, with one of its files served otherwise.
  const auto menMed = [&](const std::string& navn, std::string data, std::optional<std::string> signatur) {
    return [&, navn, data, signatur] {
      testhjelp::publiser(rot_, nokkel_, nyere);
      testhjelp::publiser(rot_, navn, data, signatur);
    };
  };
  std::string skadet = nokkel_.signer(Filslag::Manifest, nyere.manifest());
  skadet[5] = static_cast<char>(skadet[5] ^ 1);
  const std::string arkiv = godtArkiv();
  const std::vector<Tilfelle> tilfeller{
      {"a newer release", [&] { testhjelp::publiser(rot_, nokkel_, nyere); }, Listeavvisning::Ingen, alle},
      {"the same release again", [&] { testhjelp::publiser(rot_, nokkel_, lagret); }, Listeavvisning::Ingen, alle},
      {"an older release, signed by the maker",
       [&] {
         testhjelp::publiser(rot_, nokkel_, testhjelp::Utgivelse{4, ny, arkiv, std::string(kNyUpdavex)});
       },
       Listeavvisning::Eldre, manifestet},
      {"a manifest without signature",
       menMed("Manifest.txt", nyere.manifest(), std::nullopt),
       Listeavvisning::Uverifisert,
       {"Manifest.txt", "Manifest.txt.sig"}},
      {"a manifest signed by a foreign key",
       menMed("Manifest.txt", nyere.manifest(), fremmed.signer(Filslag::Manifest, nyere.manifest())),
       Listeavvisning::Uverifisert, manifestet},
      {"a manifest signed as a version list",
       menMed("Manifest.txt", nyere.manifest(), nokkel_.signer(Filslag::Versjonsliste, nyere.manifest())),
       Listeavvisning::Uverifisert, manifestet},
      {"a damaged manifest signature", menMed("Manifest.txt", nyere.manifest(), skadet), Listeavvisning::Uverifisert,
       manifestet},
      {"a signed text that is no manifest",
       menMed("Manifest.txt", "[Manifest]\r\nUtgivelse=7\r\n",
              nokkel_.signer(Filslag::Manifest, "[Manifest]\r\nUtgivelse=7\r\n")),
       Listeavvisning::Uverifisert, manifestet},
      {"the old list with its own signature",
       menMed("Version.txt", gammel, nokkel_.signer(Filslag::Versjonsliste, gammel)), Listeavvisning::Uverifisert,
       listen},
      {"the signed archive served as the list", menMed("Version.txt", arkiv, nokkel_.signer(Filslag::Arkiv, arkiv)),
       Listeavvisning::Uverifisert, listen},
      {"the list signed as an archive", menMed("Version.txt", ny, nokkel_.signer(Filslag::Arkiv, ny)),
       Listeavvisning::Uverifisert, alle},
      {"the list without signature", menMed("Version.txt", ny, std::nullopt), Listeavvisning::Uverifisert, alle},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    fs::remove(mappe_ / "Inifiler/Manifest.txt");
    testhjelp::publiser(rot_, nokkel_, lagret);
    ASSERT_EQ(sjekk().avvist, Listeavvisning::Ingen);
    ASSERT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), gammel);
    t.publiser();
    forUtgivelsen_ = server_->foresporsler().size();
    const auto inifilerFor = testhjelp::avbildning(mappe_ / "Inifiler");

    const auto r = sjekk();
    EXPECT_EQ(r.feil, platform::HttpFeil::Ingen);
    EXPECT_EQ(r.avvist, t.avvist);
    EXPECT_TRUE(r.listeFinnes);
    std::vector<std::string> hentet;
    for (const auto& sti : hentedeStier()) hentet.push_back(fs::path(sti).filename().string());
    EXPECT_EQ(hentet, t.hentet);
    if (t.avvist == Listeavvisning::Ingen) {
      const auto& utgitt = std::string(t.navn) == "a newer release" ? nyere : lagret;
      EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), utgitt.liste);
      EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Manifest.txt"), utgitt.manifest());
      EXPECT_EQ(r.flagg, (launcher::Oppdateringsflagg{utgitt.liste == ny ? std::uint16_t{8} : std::uint16_t{2}, 0}));
    } else {
      EXPECT_EQ(testhjelp::avbildning(mappe_ / "Inifiler"), inifilerFor);
      EXPECT_EQ(r.flagg, (launcher::Oppdateringsflagg{2, 0}));
    }
  }
}

TEST_F(Oppdaterer, AListThatCannotBeFetchedKeepsTheOldOne) {
  utgi(godtArkiv());
  const std::string gammel = testhjelp::lesFil(mappe_ / "Inifiler/Version.txt");
  EXPECT_TRUE(platform::IniFil(mappe_ / "Inifiler/WebIni.ini").skrivTekst("Http", "URL", server_->adresse() + "/mangler/").ok());
  const auto r = sjekk();
  EXPECT_EQ(r.feil, platform::HttpFeil::Status);
  EXPECT_EQ(r.avvist, Listeavvisning::Ingen);
  EXPECT_EQ(r.flagg, (launcher::Oppdateringsflagg{256, 0}));
  EXPECT_EQ(testhjelp::lesFil(mappe_ / "Inifiler/Version.txt"), gammel);
  EXPECT_EQ(hentedeStier(), (std::vector<std::string>{"/mangler/Manifest.txt"}));
}

TEST_F(Oppdaterer, TheWindowSaysTheProgramClosesBeforeItUpdates) {
  launcher::TfrmUpdate vindu({256, 0}, mappe_.sti(), starter_, nokkel_.offentlig);
  bool sagt = false;
  for (const auto* l : vindu.findChildren<QLabel*>())
    sagt = sagt || l->text().contains(QStringLiteral("Programmet stängs när du klickar på \"Uppdatera\""));
  EXPECT_TRUE(sagt);
}

// A development build trusts a key whose secret lies in its build folder, and says so wherever
// an update is offered.
TEST_F(Oppdaterer, ATestKeyBuildSaysSoInTheWindow) {
  launcher::TfrmUpdate vindu({2, 0}, mappe_.sti(), starter_, nokkel_.offentlig);
  auto* merknad = vindu.findChild<QLabel*>(QStringLiteral("Testnokkel"));
  if (!KOVANTA_TESTNOKKEL_BYGG) {
    EXPECT_EQ(merknad, nullptr);
    return;
  }
  ASSERT_NE(merknad, nullptr);
  vindu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vindu, 5000));
  EXPECT_TRUE(merknad->isVisible());
  EXPECT_EQ(merknad->text().toStdString(), launcher::tekster::kTestnokkel);
}

// Esc or the close button while the updater downloads break the download off; the window stays
// open and usable, and nothing is installed or started until "Uppdatera" is clicked again.
TEST_F(Oppdaterer, ClosingTheWindowDuringTheDownloadBreaksItOffAndKeepsTheWindow) {
  utgi(godtArkiv());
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
    ASSERT_TRUE(QTest::qWaitFor([&vindu] { return !vindu.uppdaterer(); }, 60000));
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
  ASSERT_TRUE(QTest::qWaitFor([&vindu] { return !vindu.uppdaterer(); }, 60000));
  EXPECT_TRUE(vindu.startet());
  EXPECT_EQ(vindu.result(), QDialog::Accepted);
  EXPECT_FALSE(vindu.isVisible());
  ASSERT_EQ(starter_.starter.size(), 1u);
  EXPECT_EQ(starter_.starter.front().updavexVedStart, kNyUpdavex);
}

}  // namespace
