#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <regex>

#include "Kjoring.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "platform/KovantaIni.h"
#include "storage/Systemfil.h"
#include "tests/stotte/Referanse.h"

namespace {

using namespace clitest;

class ComputeTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    engine::NullstillSystem(motor_, engine::Nullstilling::Alt);
  }
  fs::path skriv(const std::string& navn) {
    const auto fil = mappe_ / navn;
    EXPECT_TRUE(storage::SkrivSystemfil(fil, motor_.sys, false));
    return fil;
  }

  engine::Motor motor_;
};

TEST_F(ComputeTest, RandomSystemsGiveTheRowsAndCountsOfThePlainModel) {
  std::mt19937 rng(4973);
  for (int i = 0; i < 12; ++i) {
    motor_.sys = referanse::tilfeldigSystem(rng, i == 0 ? 60000 : 2500);
    const auto forventet = referanse::beregn(motor_.sys);
    const Utfall u = kjor({"compute", skriv("s.ST2").string()});
    ASSERT_EQ(u.status, 0) << u.feil;
    std::vector<std::string> tekst;
    for (const auto& r : forventet.rader) {
      std::string t;
      for (int m = 1; m <= 13; ++m) t += " 1X2"[r[m]];
      tekst.push_back(t);
    }
    EXPECT_EQ(jsonRader(u.ut), tekst) << "system " << i;
    const auto n = static_cast<std::int64_t>(tekst.size());
    EXPECT_EQ(jsonTall(u.ut, "Systemrekker"), n);
    EXPECT_EQ(jsonTall(u.ut, "TotalRekker"), forventet.totalRekker);
    EXPECT_EQ(jsonTall(u.ut, "SpillFor"), n);
    EXPECT_EQ(jsonTall(u.ut, "Kuponger"), (n + 9) / 10);
    EXPECT_EQ(jsonTall(u.ut, "RedProsent"), 100);
  }
}

// A damaged file: every byte random except a usable sign frame and no guarantee. Kat bytes above
// 9, points above 3, limits beyond their ranges and a wild Nivaa must neither crash nor hang the
// tool, and the rows are still those of the plain model's guards.
TEST_F(ComputeTest, DamagedFilesAreComputedWithTheGuardsOfThePlainModel) {
  std::mt19937 rng(21596);
  int medRader = 0;
  for (int i = 0; i < 10; ++i) {
    const engine::SystemRec ram = referanse::tilfeldigSystem(rng, 4000);
    auto* bytes = reinterpret_cast<unsigned char*>(&motor_.sys);
    for (std::size_t b = 0; b < sizeof(engine::SystemRec); ++b) bytes[b] = static_cast<unsigned char>(rng());
    std::memcpy(motor_.sys.Tegn, ram.Tegn, sizeof ram.Tegn);
    motor_.sys.Tegn[i % 13][1] = 7;  // a damaged sign byte counts as not covered
    motor_.sys.Garanti = 0;
    motor_.sys.GarantiValg = 0;
    // Absolute limits stay open at the bottom so some rows survive the damage.
    auto& s = motor_.sys;
    s.PoengMin = 0;
    s.PoengMax = static_cast<std::uint8_t>(std::max<int>(s.PoengMax, 39));
    for (auto& r : s.Red)
      if (r.Kat == 0) r.Min = 0;
    for (auto& k : s.Kategori) k.Min = 0;
    for (auto& u : s.Utgang) {
      if (u.Kat != 0) continue;
      u.MinRatt = 0;
      for (auto& t : u.Tillegg) {
        t.Min = 0;
        t.Max = std::max<std::uint8_t>(t.Max, 39);
      }
    }
    const auto forventet = referanse::beregn(motor_.sys);
    const Utfall u = kjor({"compute", skriv("skadad.ST2").string()});
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(jsonRader(u.ut).size(), forventet.rader.size()) << "file " << i;
    medRader += !forventet.rader.empty();
    EXPECT_EQ(jsonTall(u.ut, "TotalRekker"), forventet.totalRekker) << "file " << i;
  }
  EXPECT_GE(medRader, 5);  // the damage must not simply leave every system empty
}

TEST_F(ComputeTest, SmallSystemPrintsFiguresAndRowsInListOrder) {
  auto& s = motor_.sys;
  for (int m = 0; m < 13; ++m) s.Tegn[m][0] = 1;
  s.Tegn[1][1] = s.Tegn[1][2] = 1;  // match 2 fully guarded
  s.Utgang[3].MinRatt = 2;          // an empty base row with a limit: cleared with a message
  const Utfall u = kjor({"compute", skriv("p.ST2").string()});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(u.ut,
            "{\"AntallRekker\": 3, \"Systemrekker\": 3, \"TotalRekker\": 3, \"Kuponger\": 1, \"SpillFor\": 3, "
            "\"RedProsent\": 100, \"rows\": [\"1211111111111\", \"1X11111111111\", \"1111111111111\"]}\n");
  EXPECT_NE(u.feil.find("OBS: Du har satt min-/maxbegränsningar på tomma utgångsrader."), std::string::npos);
}

TEST_F(ComputeTest, NoRowsLeftGivesAnEmptyListAndTheCountsAfterConditions) {
  auto& s = motor_.sys;
  for (int m = 0; m < 13; ++m) s.Tegn[m][0] = s.Tegn[m][1] = 1;
  engine::red(s, engine::kBetingelser[0]) = {14, 13, 0};  // "Antal 1" can never hold
  const Utfall u = kjor({"compute", skriv("p.ST2").string()});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(jsonTall(u.ut, "AntallRekker"), 8192);
  EXPECT_EQ(jsonTall(u.ut, "Systemrekker"), 0);
  EXPECT_EQ(jsonTall(u.ut, "TotalRekker"), 0);
  EXPECT_NE(u.ut.find("\"rows\": []"), std::string::npos);
}

TEST_F(ComputeTest, ALongerFileIsReadByItsFirstImage) {
  for (int m = 0; m < 13; ++m) motor_.sys.Tegn[m][2] = 1;
  const auto fil = skriv("lang.ST2");
  std::ofstream(fil, std::ios::binary | std::ios::app) << "extra bytes after the image";
  const Utfall u = kjor({"compute", fil.string()});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(jsonRader(u.ut), std::vector<std::string>{"2222222222222"});
}

TEST_F(ComputeTest, RefusedInputGivesAMessageAndStatusTwo) {
  for (int m = 0; m < 13; ++m) motor_.sys.Tegn[m][0] = 1;
  const auto bra = skriv("bra.ST2");
  const auto kort = mappe_ / "kort.ST2";
  {
    const std::string innhold = lesFil(bra);
    std::ofstream(kort, std::ios::binary) << innhold.substr(0, 21595);
  }
  motor_.sys.GarantiValg = 5;
  const auto valg5 = skriv("valg5.ST2");
  motor_.sys.GarantiValg = 0;
  motor_.sys.Garanti = 7;
  const auto garanti7 = skriv("garanti7.ST2");

  forventAvvist({
      {{"compute"}, "no system file"},
      {{"compute", (mappe_ / "finnes-inte.ST2").string()}, "finnes-inte.ST2"},
      {{"compute", kort.string()}, "kort.ST2"},
      {{"compute", mappe_.string()}, mappe_.filename().string()},
      {{"compute", valg5.string()}, "valg5.ST2"},
      {{"compute", garanti7.string()}, "garanti7.ST2"},
      {{"compute", bra.string(), "--fast"}, "--fast"},
      {{"compute", bra.string(), bra.string()}, "only one"},
      {{"beräkna"}, "unknown command"},
  });
}

// The tool may run beside the program: the settings file where the module marks a running price
// computation stays as it is, and none is made where there was none.
TEST_F(ComputeTest, ComputeLeavesTheSettingsFileAlone) {
  for (int m = 0; m < 13; ++m) motor_.sys.Tegn[m][0] = motor_.sys.Tegn[m][1] = 1;
  const auto fil = skriv("p.ST2");
  const fs::path ini = mappe_ / "program" / "Inifiler" / "Kovanta.ini";

  Utfall u = kjor({"compute", fil.string(), "--play", "100"});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_FALSE(fs::exists(ini.parent_path()));

  // A program computing at this moment has "Pris" at 1.
  fs::create_directories(ini.parent_path());
  const std::string innhold = "[Oppsett]\r\nDag=1\r\n[Beregner]\r\nPris=1\r\n";
  std::ofstream(ini, std::ios::binary) << innhold;
  u = kjor({"compute", fil.string(), "--play", "100"});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(lesFil(ini), innhold);
}

// Each command the tool runs has its own entry in the help, which names its options.
TEST_F(ComputeTest, HelpExplainsEveryCommand) {
  const Utfall u = kjor({"--help"});
  EXPECT_EQ(u.status, 0);
  const struct {
    const char* kommando;
    std::vector<std::string> valg;
  } kKommandoer[] = {
      {"compute", {"--play", "--stats", "--optimize"}},
      {"show", {}},
      {"list", {}},
      {"rows", {"--format", "egna", "coupons", "--play"}},
      {"backtest", {"--from", "--to", "--game", "--play"}},
      {"signtest", {"--from", "--to", "--game"}},
      {"prize", {"--result", "--payout", "--play"}},
  };
  for (const auto& k : kKommandoer) {
    SCOPED_TRACE(k.kommando);
    // The tool knows the command ...
    EXPECT_EQ(kjor({k.kommando}).feil.find("unknown command"), std::string::npos);
    // ... and the help has an entry for it, up to the next command's.
    const std::string start = std::string("\n  kovanta ") + k.kommando + " ";
    const std::size_t fra = u.ut.find(start);
    ASSERT_NE(fra, std::string::npos);
    const std::string oppforing = u.ut.substr(fra, u.ut.find("\n  kovanta ", fra + 1) - fra);
    for (const std::string& v : k.valg) EXPECT_NE(oppforing.find(v), std::string::npos) << v;
  }
}

// Four full guards at "Alltid 12 rätt": the greedy's 21 rows, or with "Optimera garantin" (the
// file's byte or --optimize) the perfect code's 9 and its bound.
TEST_F(ComputeTest, OptimizedGuaranteeFromTheFileOrTheOption) {
  struct Tilfelle {
    std::uint8_t byte;
    bool valg;
    std::int64_t rader;
  };
  const Tilfelle tilfeller[] = {{0, false, 21}, {0, true, 9}, {1, false, 9}, {1, true, 9}};
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(std::to_string(t.byte) + (t.valg ? " --optimize" : ""));
    engine::NullstillSystem(motor_, engine::Nullstilling::Alt);
    for (int m = 0; m < engine::kKamper; ++m)
      for (int s = 0; s < 3; ++s) motor_.sys.Tegn[m][s] = (m < 4 || s == 0) ? 1 : 0;
    motor_.sys.Garanti = 12;
    motor_.sys.GarantiValg = 1;
    motor_.sys.OptimerGaranti = t.byte;
    std::vector<std::string> args = {"compute", skriv("s.ST2").string()};
    if (t.valg) args.emplace_back("--optimize");
    const Utfall u = kjor(args);
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(jsonTall(u.ut, "Systemrekker"), t.rader);
    const auto rader = jsonRader(u.ut);
    EXPECT_EQ(static_cast<std::int64_t>(rader.size()), t.rader);
    if (t.rader == 9) {
      EXPECT_EQ(jsonTall(u.ut, "Undregrans"), 9);
    } else {
      EXPECT_EQ(u.ut.find("Undregrans"), std::string::npos);
    }
  }
}

// The search's work is the module's setting Optimering/Innsats (millions of looked-at rows), so
// the tool plays the rows the window plays (four full and four half guards at 12 right): no work leaves the start's
// rows, a negative value counts as none, and the default searches further.
TEST_F(ComputeTest, TheOptimizedSearchWorksAsHardAsTheModuleSettingSays) {
  for (int m = 0; m < engine::kKamper; ++m)
    for (int s = 0; s < 3; ++s) motor_.sys.Tegn[m][s] = (m < 4 || (m < 8 && s < 2) || s == 0) ? 1 : 0;
  motor_.sys.Garanti = 12;
  motor_.sys.GarantiValg = 1;
  const auto fil = skriv("s.ST2").string();
  const platform::IniFil ini(mappe_ / "program" / "Inifiler" / "Kovanta.ini");
  auto rader = [&](std::optional<int> innsats) {
    if (innsats) {
      EXPECT_TRUE(platform::kovanta::OptimeringInnsats(0).skriv(ini, *innsats).ok());
    }
    const Utfall u = kjor({"compute", fil, "--optimize"});
    EXPECT_EQ(u.status, 0) << u.feil;
    return jsonTall(u.ut, "Systemrekker");
  };
  const std::int64_t standard = rader(std::nullopt);
  const std::int64_t ingen = rader(0);
  EXPECT_GT(ingen, standard);
  EXPECT_EQ(rader(-5), ingen);
  EXPECT_EQ(rader(700), standard);
}

}  // namespace
