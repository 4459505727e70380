// kovanta compute with --play (the price fit) and --stats (guarantee figures and sign
// distribution), checked against figures worked out here from the printed rows.
#include <cstring>
#include <regex>

#include "Kjoring.h"
#include "engine/Modell.h"
#include "storage/Systemfil.h"

namespace {

using namespace clitest;

class PrisTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    engine::NullstillSystem(motor_, engine::Nullstilling::Alt);
  }
  // A frame of `hele` full and `halve` half guards, the rest "1"; the guarantee choice 0..4.
  fs::path system(int hele, int halve, int garantiValg, const std::string& navn = "s.ST2") {
    auto& s = motor_.sys;
    for (int m = 0; m < 13; ++m) {
      s.Tegn[m][0] = 1;
      s.Tegn[m][1] = m < hele + halve ? 1 : 0;
      s.Tegn[m][2] = m < hele ? 1 : 0;
    }
    s.GarantiValg = static_cast<std::uint8_t>(garantiValg);
    s.Garanti = *engine::garantiForValg(garantiValg);
    const auto fil = mappe_ / navn;
    EXPECT_TRUE(storage::SkrivSystemfil(fil, s, false));
    return fil;
  }
  // The numbers of a list under a name, flattened.
  static std::vector<double> liste(const std::string& json, const std::string& navn) {
    std::vector<double> ut;
    const auto start = json.find("\"" + navn + "\": [");
    if (start == std::string::npos) return ut;
    std::size_t i = json.find('[', start);
    int dybde = 0;
    for (; i < json.size(); ++i) {
      if (json[i] == '[') ++dybde;
      if (json[i] == ']' && --dybde == 0) break;
      if (std::isdigit(static_cast<unsigned char>(json[i]))) {
        std::size_t lengde = 0;
        ut.push_back(std::stod(json.substr(i), &lengde));
        i += lengde - 1;
      }
    }
    return ut;
  }
  // The random reduction worked out here: one draw per row, seed 123123123, seed * 134775813 + 1,
  // a row goes when seed / 2^32 is at least RedProsent / 100.
  static std::vector<std::string> slump(std::vector<std::string> r, int redProsent, std::size_t behold) {
    std::vector<bool> ute(r.size(), false);
    std::size_t tatt = 0;
    std::uint64_t fro = 123123123;
    while (tatt < r.size() - behold)
      for (std::size_t i = 0; i < r.size() && tatt < r.size() - behold; ++i) {
        if (ute[i]) continue;
        fro = (fro * 134775813u + 1u) % 4294967296u;
        if (static_cast<double>(fro) / 4294967296.0 >= redProsent / 100.0) {
          ute[i] = true;
          ++tatt;
        }
      }
    std::vector<std::string> igjen;
    for (std::size_t i = 0; i < r.size(); ++i)
      if (!ute[i]) igjen.push_back(r[i]);
    return igjen;
  }

  engine::Motor motor_;
};

TEST_F(PrisTest, PlayingFewerRowsTakesOutTheDifferenceAtRandom) {
  struct Fall {
    int hele, halve, garantiValg;
    std::string spill;
    std::int64_t rader, redProsent;
  };
  const Fall fall[] = {
      {7, 0, 0, "729", 729, 33},    // 3^7 = 2187 rows
      {7, 0, 0, "2180", 2180, 99},  // 99.7 % still runs the second pass
      {0, 9, 0, "100", 100, 20},    // 2^9 = 512 rows: 19.53 %
      {8, 0, 1, "300", 300, -1},    // after "Alltid 12 rätt"
      {6, 3, 4, "40", 40, -1},      // after "Kovanta Xtra"
  };
  for (const auto& f : fall) {
    const auto fil = system(f.hele, f.halve, f.garantiValg);
    const Utfall alle = kjor({"compute", fil.string()});
    ASSERT_EQ(alle.status, 0) << alle.feil;
    const std::vector<std::string> systemrader = jsonRader(alle.ut);
    const auto n = static_cast<std::int64_t>(systemrader.size());

    const Utfall u = kjor({"compute", fil.string(), "--play", f.spill});
    ASSERT_EQ(u.status, 0) << u.feil;
    const std::int64_t redProsent = (f.rader * 100 * 2 + n) / (2 * n);  // halves do not occur here
    if (f.redProsent >= 0) {
      EXPECT_EQ(jsonTall(u.ut, "RedProsent"), f.redProsent) << f.spill;
    } else {
      EXPECT_EQ(jsonTall(u.ut, "RedProsent"), std::min<std::int64_t>(redProsent, 99)) << f.spill;
    }
    EXPECT_EQ(jsonTall(u.ut, "SpillFor"), f.rader);
    EXPECT_EQ(jsonTall(u.ut, "Systemrekker"), f.rader);
    EXPECT_EQ(jsonTall(u.ut, "Kuponger"), (f.rader + 9) / 10);
    EXPECT_EQ(jsonTall(u.ut, "TotalRekker"), jsonTall(alle.ut, "TotalRekker"));
    EXPECT_EQ(jsonRader(u.ut),
              slump(systemrader, static_cast<int>(jsonTall(u.ut, "RedProsent")), static_cast<std::size_t>(f.rader)))
        << f.spill;
    EXPECT_EQ(u.feil, "");
    // The same system and price give the same rows.
    EXPECT_EQ(kjor({"compute", fil.string(), "--play", f.spill}).ut, u.ut);
  }
}

TEST_F(PrisTest, PriceBelowOnePercentBecomesTheMinimumWithItsMessage) {
  const auto fil = system(0, 9, 0);  // 512 rows: 1 % is 5.12, so 5 rows
  const Utfall u = kjor({"compute", fil.string(), "--play", "0"});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_EQ(jsonTall(u.ut, "SpillFor"), 5);
  EXPECT_EQ(jsonRader(u.ut).size(), 5u);
  EXPECT_EQ(jsonTall(u.ut, "RedProsent"), 1);
  EXPECT_NE(u.feil.find("OBS: Du har överskridit maximal garantireduktion - systempriset sätts till minimum!"),
            std::string::npos);
  // A system under 50 rows still plays one row.
  const auto liten = system(0, 5, 0, "liten.ST2");
  const Utfall l = kjor({"compute", liten.string(), "--play", "0"});
  ASSERT_EQ(l.status, 0) << l.feil;
  EXPECT_EQ(jsonRader(l.ut).size(), 1u);
  EXPECT_EQ(jsonTall(l.ut, "Kuponger"), 1);
}

TEST_F(PrisTest, PlayingAllOrMoreKeepsEveryRow) {
  const auto fil = system(5, 2, 2);
  const Utfall alle = kjor({"compute", fil.string()});
  for (const char* spill : {"972", "973", "99999999999999999999999"}) {
    const Utfall u = kjor({"compute", fil.string(), "--play", spill});
    ASSERT_EQ(u.status, 0) << u.feil;
    EXPECT_EQ(u.ut, alle.ut) << spill;
    EXPECT_EQ(jsonTall(u.ut, "RedProsent"), 100);
  }
}

TEST_F(PrisTest, PlayThatIsNotAWholeNumberIsRefused) {
  const auto fil = system(3, 0, 0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--play", "-1"},
                                               {"--play", "1.5"},
                                               {"--play", "tio"},
                                               {"--play"},
                                               {"--play", ""},
                                               {"--play", "+5"}}) {
    std::vector<std::string> a{"compute", fil.string()};
    a.insert(a.end(), args.begin(), args.end());
    const Utfall u = kjor(a);
    EXPECT_EQ(u.status, 2);
    EXPECT_EQ(u.ut, "");
    EXPECT_NE(u.feil.find("--play"), std::string::npos) << u.feil;
  }
}

// --stats: the guarantee figures over every row of the system (no conditions here, so the full
// system) against its played rows, and the sign distribution of the played rows.
TEST_F(PrisTest, StatsGiveTheGuaranteeFiguresAndSignDistributionOfThePlayedRows) {
  struct Fall {
    int hele, halve, garantiValg;
    const char* spill;
  };
  for (const Fall f : {Fall{6, 2, 1, nullptr}, Fall{6, 0, 3, nullptr}, Fall{4, 4, 0, "100"}, Fall{7, 0, 4, "60"}}) {
    const auto fil = system(f.hele, f.halve, f.garantiValg);
    std::vector<std::string> a{"compute", fil.string(), "--stats"};
    if (f.spill != nullptr) a.insert(a.end(), {"--play", f.spill});
    const Utfall u = kjor(a);
    ASSERT_EQ(u.status, 0) << u.feil;
    const auto spilt = jsonRader(u.ut);
    ASSERT_FALSE(spilt.empty());

    // Every row of the full system.
    std::vector<std::string> utfall{""};
    for (int m = 0; m < 13; ++m) {
      std::vector<std::string> neste;
      for (const auto& r : utfall)
        for (const char t : std::string(m < f.hele ? "1X2" : m < f.hele + f.halve ? "1X" : "1")) neste.push_back(r + t);
      utfall = neste;
    }
    std::vector<double> antall(4, 0.0);
    for (const auto& r : utfall) {
      int best = 0;
      for (const auto& s : spilt) {
        int like = 0;
        for (int m = 0; m < 13; ++m) like += r[static_cast<std::size_t>(m)] == s[static_cast<std::size_t>(m)];
        best = std::max(best, like);
      }
      if (best >= 10) antall[static_cast<std::size_t>(best - 10)] += 1;
    }
    const auto stat = liste(u.ut, "GarantiStat");
    ASSERT_EQ(stat.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(stat[i], antall[i] * 100.0 / static_cast<double>(utfall.size())) << i;

    const auto fordeling = liste(u.ut, "Tegnfordeling");
    ASSERT_EQ(fordeling.size(), 39u);
    for (int m = 0; m < 13; ++m) {
      std::int64_t k[3] = {0, 0, 0};
      for (const auto& s : spilt) ++k[std::string("1X2").find(s[static_cast<std::size_t>(m)])];
      const auto n = static_cast<std::int64_t>(spilt.size());
      const auto runde = [n](std::int64_t x) {  // x * 100 / n, halves to even
        const std::int64_t q = x * 100 / n, r = x * 100 % n;
        return 2 * r > n || (2 * r == n && q % 2 == 1) ? q + 1 : q;
      };
      const double en = static_cast<double>(runde(k[0])), x = static_cast<double>(runde(k[1]));
      EXPECT_EQ(fordeling[static_cast<std::size_t>(3 * m)], en) << m;
      EXPECT_EQ(fordeling[static_cast<std::size_t>(3 * m + 1)], x) << m;
      EXPECT_EQ(fordeling[static_cast<std::size_t>(3 * m + 2)], 100 - en - x) << m;
    }
  }
}

TEST_F(PrisTest, StatsWithoutAnyReductionAreAllThirteenRights) {
  const auto fil = system(4, 1, 0);
  const Utfall u = kjor({"compute", fil.string(), "--stats"});
  ASSERT_EQ(u.status, 0) << u.feil;
  EXPECT_NE(u.ut.find("\"GarantiStat\": [0, 0, 0, 100]"), std::string::npos) << u.ut;
  EXPECT_NE(u.ut.find("\"Tegnfordeling\": [[33, 33, 34], [33, 33, 34], [33, 33, 34], [33, 33, 34], [50, 50, 0], "
                      "[100, 0, 0]"),
            std::string::npos)
      << u.ut;
}

}  // namespace
