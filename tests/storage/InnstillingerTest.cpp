#include "platform/KovantaIni.h"

#include <stdlib.h>

#include "Hjelp.h"
#include "storage/Varsel.h"

namespace {

using namespace lagringstest;
namespace kov = platform::kovanta;
namespace web = platform::webini;

// Every test runs in a program folder of its own, with no settings file at first.
class InnstillingerTest : public MappeTest {
 protected:
  void SetUp() override {
    MappeTest::SetUp();
    ::setenv("REKKORAVIA_DIR", mappe_.c_str(), 1);
  }
};

TEST_F(InnstillingerTest, PathsLieUnderTheProgramFolder) {
  EXPECT_EQ(platform::kovantaIniSti(), mappe_ / "Inifiler" / "Kovanta.ini");
  EXPECT_EQ(platform::webIniSti(), mappe_ / "Inifiler" / "WebIni.ini");
  EXPECT_EQ(platform::standardSystemmappe(), mappe_ / "Kovanta" / "System");
  EXPECT_EQ(platform::standardStatmappe(), mappe_ / "Stat");
}

TEST_F(InnstillingerTest, WithoutASettingsFileEveryKeyGivesItsDefault) {
  const auto ini = platform::kovantaIni();
  EXPECT_EQ(kov::MainTop.les(ini), -100);
  EXPECT_EQ(kov::MainLeft.les(ini), -100);
  EXPECT_EQ(kov::InfoTop.les(ini), -100);
  EXPECT_EQ(kov::Dag.les(ini), 0);
  EXPECT_EQ(kov::Omgang.les(ini), 99999);
  EXPECT_EQ(kov::Varsel.les(ini), 0);
  EXPECT_EQ(kov::Systemmappe().les(ini), (mappe_ / "Kovanta" / "System").string());
  EXPECT_EQ(kov::Statmappe().les(ini), (mappe_ / "Stat").string());
  EXPECT_EQ(kov::Status(0, 13).les(ini), "");
  EXPECT_EQ(kov::StopKovanti.les(ini), 0);
  EXPECT_EQ(kov::AutomatLeft.les(ini), -1);
  EXPECT_EQ(kov::AnalyseType(2).les(ini), 2);
  EXPECT_EQ(kov::AnalyseTFra.les(ini), -1);
  EXPECT_EQ(kov::UtskriftCols.les(ini), 2);
  EXPECT_EQ(kov::UtskriftWidth(640).les(ini), 640);
  EXPECT_EQ(kov::UtskriftFont.les(ini), "Courier New");
  EXPECT_EQ(kov::UtskriftSize.les(ini), 8);
  EXPECT_EQ(kov::PremieAuto.les(ini), "0");
  EXPECT_EQ(kov::Utbetaling(13).les(ini), "0");
  EXPECT_EQ(kov::PremieRekke.les(ini), "");
  EXPECT_EQ(kov::Hjemmemal(1).les(ini), "0");
  EXPECT_EQ(kov::Bortelag(platform::Dagtype::Sondag, 4).les(ini), "");

  const auto w = platform::webIni();
  EXPECT_EQ(web::HuskSpillekortnummer.les(w), 1);
  EXPECT_EQ(web::HttpProxy.les(w), "");
  EXPECT_EQ(web::HttpProxyPort.les(w), 0);
  EXPECT_FALSE(fs::exists(mappe_ / "Inifiler"));  // reading creates nothing
}

TEST_F(InnstillingerTest, KeysLandInTheirSectionsAndReadBack) {
  const auto ini = platform::kovantaIni();
  EXPECT_TRUE(kov::Dag.skriv(ini, 1).ok());
  EXPECT_TRUE(kov::Systemmappe().skriv(ini, "/data/Mina system").ok());
  EXPECT_TRUE(kov::Status(1, 13).skriv(ini, "2026-10-03 15:59").ok());
  EXPECT_TRUE(kov::Hjemmelag(platform::Dagtype::Lordag, 1).skriv(ini, "Malmö FF").ok());
  EXPECT_TRUE(kov::Hjemmelag(platform::Dagtype::Spesial, 1).skriv(ini, "AIK").ok());
  EXPECT_TRUE(kov::Bortemal(13).skriv(ini, "2").ok());
  EXPECT_TRUE(kov::Utbetaling(10).skriv(ini, "49").ok());

  // Raw reads pin the section and key names that the launcher and older files use.
  EXPECT_EQ(ini.lesHeltall("Oppsett", "Dag", -1), 1);
  EXPECT_EQ(ini.lesTekst("Data", "system", ""), "/data/Mina system");
  EXPECT_EQ(ini.lesTekst("Status2", "13", ""), "2026-10-03 15:59");
  EXPECT_EQ(ini.lesTekst("Lag", "H1", ""), "Malmö FF");
  EXPECT_EQ(ini.lesTekst("oLag", "H1", ""), "AIK");
  EXPECT_EQ(ini.lesTekst("Resultat13", "b13", ""), "2");
  EXPECT_EQ(ini.lesTekst("Premie13", "10", ""), "49");
  EXPECT_EQ(kov::Hjemmelag(platform::Dagtype::Sondag, 1).les(ini), "");

  EXPECT_TRUE(kov::StopKovanti.skriv(ini, 1).ok());
  EXPECT_EQ(ini.lesHeltall("Stop", "Kovanti", 0), 1);
  EXPECT_TRUE(kov::BeregnerPris.skriv(ini, 1).ok());
  EXPECT_EQ(ini.lesHeltall("Beregner", "Pris", 0), 1);
}

TEST_F(InnstillingerTest, KeysMatchWithoutRegardToCase) {
  const auto ini = platform::kovantaIni();
  EXPECT_TRUE(ini.skrivHeltall("oppsett", "dag", 1).ok());
  EXPECT_TRUE(ini.skrivHeltall("OPPSETT", "infotop", 250).ok());
  EXPECT_EQ(kov::Dag.les(ini), 1);
  EXPECT_EQ(kov::InfoTop.les(ini), 250);
}

TEST_F(InnstillingerTest, NoticeShownThreeTimes) {
  const auto ini = platform::kovantaIni();
  EXPECT_TRUE(storage::TaVarsel(ini));
  EXPECT_TRUE(storage::TaVarsel(ini));
  EXPECT_TRUE(storage::TaVarsel(ini));
  EXPECT_FALSE(storage::TaVarsel(ini));
  EXPECT_EQ(kov::Varsel.les(ini), 3);
  EXPECT_TRUE(kov::Varsel.skriv(ini, 4).ok());
  EXPECT_FALSE(storage::TaVarsel(ini));
  EXPECT_EQ(kov::Varsel.les(ini), 4);
}

}  // namespace
