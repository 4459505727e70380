// The example system of the run command, tools/exempel/exempel.ST2, is made by this test's
// generator with the storage's own writer. The test fails when the committed file and the
// generator part; KOVANTA_LAG_EXEMPEL=1 writes the file anew instead.
#include <cstdlib>

#include "Hjelp.h"
#include "engine/Betingelser.h"
#include "storage/Systemfil.h"

namespace {

using namespace lagringstest;

// A Stryktipset system for draw 4973: five single, four half and four full guards (1296 rows),
// at most five draws and five away wins, and a base row that must have seven right or more.
engine::SystemRec exempelSystem() {
  engine::Motor m;
  engine::NullstillSystem(m, engine::Nullstilling::Alt);
  engine::SystemRec& s = m.sys;
  const char* tecken[engine::kKamper] = {"1", "1X", "1X2", "2", "1X", "X2", "1", "1X2", "1", "1X2", "12", "X", "1X2"};
  for (int k = 0; k < engine::kKamper; ++k)
    for (const char* c = tecken[k]; *c != '\0'; ++c) s.Tegn[k][*c == '1' ? 0 : *c == 'X' ? 1 : 2] = 1;

  for (const auto& b : engine::kBetingelser) {
    const std::string_view tekst = b.tekst;
    if (b.gruppe != engine::Gruppe::TegnRed1) continue;
    if (tekst == "Antal X") engine::red(s, b) = {1, 5, 0};
    if (tekst == "Antal 2") engine::red(s, b) = {0, 5, 0};
  }

  const char* utgang = "1112X1X11X1X1";
  auto& u = s.Utgang[0];
  for (int k = 0; k < engine::kKamper; ++k) u.Tegn[k][utgang[k] == '1' ? 0 : utgang[k] == 'X' ? 1 : 2] = 1;
  u.MinRatt = 7;

  engine::totpris(s);
  engine::OppdaterKategorier(s);
  engine::TellUtgang(m);
  s.Navn.sett("Stryktipset vecka 40");
  s.Filnavn.sett("p0000001.ST2");
  s.Omgang = 4973;
  s.Spel = 0;
  s.Nivaa = 2;  // MEDEL: base rows 1 to 5 are on the main window
  return s;
}

TEST(Exempel, CommittedExampleIsTheGeneratorsOutput) {
  const fs::path kilde = fs::path(KOVANTA_SOURCE_DIR) / "tools" / "exempel" / "exempel.ST2";
  engine::SystemRec s = exempelSystem();
  ASSERT_EQ(s.AntallRekker, 1296);
  ASSERT_EQ(s.HardeUtganger, 1);

  if (const char* lag = std::getenv("KOVANTA_LAG_EXEMPEL"); lag != nullptr && std::string_view(lag) == "1") {
    fs::create_directories(kilde.parent_path());
    ASSERT_TRUE(storage::SkrivSystemfil(kilde, s, true));
  }

  const fs::path tmp = fs::temp_directory_path() / ("exempel-" + std::to_string(::getpid()) + ".ST2");
  ASSERT_TRUE(storage::SkrivSystemfil(tmp, s, true));
  const std::string generert = lesFil(tmp);
  fs::remove(tmp);
  EXPECT_EQ(lesFil(kilde), generert) << "run with KOVANTA_LAG_EXEMPEL=1 to write " << kilde;

  engine::Motor m;
  ASSERT_TRUE(storage::AapneSparetSystem(m, kilde));
  EXPECT_EQ(m.sys.Uke, 60);
  EXPECT_EQ(m.sys.Omgang, 4973);
}

}  // namespace
