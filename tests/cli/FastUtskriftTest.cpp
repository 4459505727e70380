// kovanta compute prints the same bytes for the same system and options, whatever the code
// under it becomes: partitions with a guarantee reduction, the Xtra reduction, base rows with
// categories and points, a system without rows, each with and without --play and --stats.
// The expected output is kept as its length and FNV-1a hash; messages are kept whole.
#include <cstdint>
#include <string>
#include <vector>

#include "Kjoring.h"
#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "platform/IniFil.h"
#include "storage/Systemfil.h"

namespace {

using namespace clitest;

std::uint64_t fnv1a(const std::string& s) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Per match the signs it covers, e.g. "1X2", "X", "12".
void ramme(std::uint8_t (&tegn)[engine::kKamper][3], const std::vector<std::string>& kamper) {
  for (int m = 0; m < engine::kKamper; ++m)
    for (int t = 0; t < 3; ++t)
      tegn[m][t] = kamper[static_cast<std::size_t>(m)].find("1X2"[t]) != std::string::npos ? 1 : 0;
}

engine::SystemRec tomtSystem() {
  engine::Motor motor;
  engine::NullstillSystem(motor, engine::Nullstilling::Alt);
  return motor.sys;
}

// Ten full guards: three partitions, each reduced to "Alltid 11 rätt", with at most six "1".
engine::SystemRec partisjonert() {
  engine::SystemRec s = tomtSystem();
  ramme(s.Tegn, {"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1", "X", "2"});
  s.GarantiValg = 2;
  s.Garanti = 11;
  engine::red(s, engine::kBetingelser[0]).Max = 6;
  return s;
}

engine::SystemRec xtra() {
  engine::SystemRec s = tomtSystem();
  ramme(s.Tegn, {"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X", "X2", "12", "1", "1", "X", "2"});
  s.GarantiValg = 4;
  s.Garanti = 9;
  return s;
}

// Base rows with hit limits and a category, a category condition, points with a sum limit, and
// an empty base row with a limit that the computation clears with its message.
engine::SystemRec utganger() {
  engine::SystemRec s = tomtSystem();
  ramme(s.Tegn, {"1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X2", "1X", "X", "1", "2", "1"});
  for (int m = 0; m < engine::kKamper; ++m)
    for (int t = 0; t < 3; ++t) s.Poeng[m][t] = static_cast<std::uint8_t>(1 + (m + t) % 3);
  s.PoengMin = 18;
  ramme(s.Utgang[0].Tegn, {"1", "1", "X", "2", "1", "X", "2", "1", "1", "X", "1", "2", "1"});
  s.Utgang[0].MinRatt = 4;
  s.Utgang[0].MaxRatt = 9;
  ramme(s.Utgang[1].Tegn, {"2", "X", "1", "1", "2", "2", "X", "X", "X", "X", "1", "2", "1"});
  s.Utgang[1].MinRatt = 5;
  s.Utgang[1].Kat = 1;
  engine::red(s, engine::kBetingelser[1]).Max = 5;  // "Antal X" at most five, in category 1
  engine::red(s, engine::kBetingelser[1]).Kat = 1;
  s.Kategori[0].Min = 1;
  s.Kategori[0].Max = 2;
  s.Utgang[4].MaxRatt = 10;  // no signs
  engine::OppdaterKategorier(s);
  return s;
}

engine::SystemRec utenRader() {
  engine::SystemRec s = tomtSystem();
  ramme(s.Tegn, {"1X", "1X", "1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  engine::red(s, engine::kBetingelser[0]) = {14, 13, 0};  // "Antal 1" can never hold
  return s;
}

constexpr const char* kTomUtgang =
    "OBS: Du har satt min-/maxbegränsningar på tomma utgångsrader. Dessa värden nollställs vid prisberäkning!\n";
constexpr const char* kTomUtgangOgMinimum =
    "OBS: Du har satt min-/maxbegränsningar på tomma utgångsrader. Dessa värden nollställs vid prisberäkning!\n"
    "OBS: Du har överskridit maximal garantireduktion - systempriset sätts till minimum!\n";

struct Kjoring {
  const char* navn;
  engine::SystemRec (*system)();
  std::vector<std::string> valg;
  std::size_t lengde;
  std::uint64_t hash;
  const char* feil;  // all of standard error
};

class FastUtskriftTest : public CliTest {};

TEST_F(FastUtskriftTest, ComputePrintsTheSameBytesAsBefore) {
  const Kjoring kjoringer[] = {
      {"partisjonert", partisjonert, {}, 17285, 8580250614061953389ull, ""},
      {"partisjonert", partisjonert, {"--play", "500"}, 8628, 15895856852458488154ull, ""},
      {"partisjonert", partisjonert, {"--stats"}, 17561, 2413221441586375283ull, ""},
      {"xtra", xtra, {"--play", "60", "--stats"}, 1349, 8967588311316320979ull, ""},
      {"xtra", xtra, {}, 1059, 16834276937903153895ull, ""},
      {"utganger", utganger, {}, 210935, 11509247622024636521ull, kTomUtgang},
      {"utganger", utganger, {"--stats", "--play", "77"}, 2511, 575778124212692963ull, kTomUtgangOgMinimum},
      {"utenRader", utenRader, {"--play", "10", "--stats"}, 311, 4595749501714517079ull, ""},
  };
  for (const auto& k : kjoringer) {
    engine::SystemRec s = k.system();
    const auto fil = mappe_ / (std::string(k.navn) + ".ST2");
    ASSERT_TRUE(storage::SkrivSystemfil(fil, s, false));
    std::vector<std::string> args{"compute", fil.string()};
    args.insert(args.end(), k.valg.begin(), k.valg.end());
    std::string hva = k.navn;
    for (const auto& v : k.valg) hva += " " + v;
    SCOPED_TRACE(hva);
    const Utfall u = kjor(args);
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(u.ut.size(), k.lengde);
    EXPECT_EQ(fnv1a(u.ut), k.hash);
    EXPECT_EQ(u.feil, k.feil);
  }
}

}  // namespace
