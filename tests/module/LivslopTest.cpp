// Loading, unloading, the working copies and the Stop request to the host.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "Filer.h"
#include "Vert.h"
#include "engine/SystemRec.h"
#include "module/Eksport.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"
#include "platform/IniFil.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Venting.h"
#include "tjeneste/Arbeidskopi.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

platform::IniFil ini(const Vert& v) { return platform::IniFil(v.mappe() / "Inifiler" / "Kovanta.ini"); }

std::uintmax_t storrelse(const std::filesystem::path& fil) {
  std::error_code feil;
  const auto n = std::filesystem::file_size(fil, feil);
  return feil ? 0 : n;
}

TEST(Livslop, AnnenLastingEndrerIngenting) {
  Vert v;
  Hovedvindu* forste = v.form();
  ASSERT_NE(forste, nullptr);
  EXPECT_EQ(forste->parentWidget(), v.vindu());
  EXPECT_EQ(forste->geometry(), v.vindu()->rect());
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  v.last();
  EXPECT_EQ(v.form(), forste);
  EXPECT_EQ(sys().Tegn[0][0], 1);
  EXPECT_EQ(v.vindu()->findChildren<Hovedvindu*>().size(), 1);
}

TEST(Livslop, LossingUtenLastingGjorIngenting) {
  Vert v;
  v.lossFra();
  EXPECT_EQ(hovedvindu(), nullptr);
  UnLoadKovanti();
  EXPECT_EQ(hovedvindu(), nullptr);
}

TEST(Livslop, TomStartGirTomtSystemStryktipsetOgStandardmapper) {
  Vert v;
  EXPECT_EQ(v.finn<QComboBox>(komp::hovedvindu::Spelvalg)->currentText(), "Stryktipset");
  EXPECT_EQ(v.form()->dagtype(), platform::Dagtype::Lordag);
  EXPECT_EQ(sys().Omgang, 99999);
  EXPECT_EQ(sys().AntallRekker, 0);
  EXPECT_TRUE(std::filesystem::is_directory(v.mappe() / "Kovanta" / "System"));
  EXPECT_TRUE(std::filesystem::is_directory(v.mappe() / "Egna rader"));
  EXPECT_TRUE(v.form()->windowTitle().startsWith("VIR Kovanta   -  Uke "));
  EXPECT_EQ(v.finn<QLabel>(komp::hovedvindu::Infolinje)->text(),
            "Antal rader: 0  >  Systemrader: 0  >  Kuponger: 0  >  Reduktion: 0%  >>  Vinstgaranti: 0%");
}

TEST(Livslop, ArbeidskopienOverleverLossingOgNyLasting) {
  Vert v;
  for (int m = 0; m < 13; ++m) v.klikk(komp::hovedvindu::Tegnramme, m, m % 3);
  v.klikk(komp::hovedvindu::Tegnramme, 2, 0);
  sys().Navn.sett("Mitt system");
  v.lossFra();
  const auto kopi = v.mappe() / "Kovanta" / "LTippX.$$$";
  EXPECT_EQ(storrelse(kopi), engine::kSystemRecStorrelse);
  EXPECT_EQ(ini(v).lesHeltall("Oppsett", "Dag", -1), 0);
  EXPECT_EQ(ini(v).lesHeltall("Oppsett", "Omgang", -1), 99999);

  sys() = engine::SystemRec{};
  v.last();
  ASSERT_NE(v.form(), nullptr);
  for (int m = 1; m <= 13; ++m)
    for (int s = 1; s <= 3; ++s) {
      const bool merket = s == (m - 1) % 3 + 1 || (m == 3 && s == 1);
      EXPECT_EQ(sys().Tegn[m - 1][s - 1], merket ? 1 : 0) << m << "," << s;
      EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, m - 1, s - 1), merket ? "X" : "") << m << "," << s;
    }
  EXPECT_EQ(sys().AntallRekker, 2);
  // The working copy does not carry the save identity.
  EXPECT_EQ(sys().Navn.bytes(), "");
}

TEST(Livslop, AvsluttSkriverStoppnokkelenBareVedJa) {
  Vert v;
  v.skript.svarNei();
  v.sidefelt(12);
  EXPECT_EQ(ini(v).lesHeltall("Stop", "Kovanti", 0), 0);
  v.skript.svarJa();
  v.sidefelt(12);
  EXPECT_EQ(ini(v).lesHeltall("Stop", "Kovanti", 0), 1);
  const auto d = v.skript.dialoger();
  ASSERT_EQ(d.size(), 2u);
  for (const auto& p : d) {
    EXPECT_EQ(p.tittel, "Bekräfta");
    EXPECT_EQ(p.tekst, "Vill du avsluta Kovanta?");
    EXPECT_EQ(p.knapper, "Ja/Nej");
  }
}

TEST(Livslop, AvsluttGjorIngentingMensPrisenBeregnes) {
  Vert v;
  {
    const platform::Ventevakt opptatt;
    v.klikkSidefelt(12);
    v.klikkSidefelt(10);
  }
  EXPECT_TRUE(v.skript.poster.empty());
  EXPECT_EQ(ini(v).lesHeltall("Stop", "Kovanti", 0), 0);
}

TEST(Livslop, LukkingSporOgSkriverKopiOmtaleOgStopp) {
  Vert v;
  // An editorial cache present before the start is written back byte for byte.
  std::vector<char> omtale(25224);
  for (std::size_t i = 0; i < omtale.size(); ++i) omtale[i] = static_cast<char>(i * 7);
  const auto omtaleFil = v.mappe() / "Kovanta" / "Omtale.$$$";
  v.lossFra();
  std::ofstream(omtaleFil, std::ios::binary).write(omtale.data(), static_cast<std::streamsize>(omtale.size()));
  v.last();
  v.klikk(komp::hovedvindu::Tegnramme, 5, 1);

  // The close is refused while the question is open; a Yes closes the window once it is answered.
  const auto lukk = [&v] {
    EXPECT_FALSE(v.form()->close());
    EXPECT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
    return !v.form()->isVisible();
  };
  v.skript.svarNei();
  EXPECT_FALSE(lukk());
  EXPECT_EQ(ini(v).lesHeltall("Stop", "Kovanti", 0), 0);

  std::filesystem::remove(v.mappe() / "Kovanta" / "LTippX.$$$");
  v.skript.svarJa();
  EXPECT_TRUE(lukk());
  EXPECT_EQ(v.skript.poster.back().tekst, "Vill du verkligen avsluta Kovanta?");
  EXPECT_EQ(ini(v).lesHeltall("Stop", "Kovanti", 0), 1);
  EXPECT_EQ(storrelse(v.mappe() / "Kovanta" / "LTippX.$$$"), engine::kSystemRecStorrelse);
  std::ifstream inn(omtaleFil, std::ios::binary);
  std::vector<char> lest((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
  EXPECT_EQ(lest, omtale);
}

// A program killed while it wrote a file leaves the write's temporary file beside it (200 kills
// left 65 for good). At start the module removes those older than an hour from every folder it
// writes in; a younger one may be a write of another program under way, and nothing else goes.
TEST(Livslop, StartenFjernerGamlaTemporaraFiler) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  const fs::path mappe = testhjelp::nyMappe("kovanta-rydd");
  const struct {
    fs::path fil;
    std::chrono::minutes alder;
    bool fjernet;
  } tilfeller[] = {
      {"Inifiler/.Kovanta.ini.tmp0123456789abcdef", 2h, true},
      {"Kovanta/.LTippX.$$$.tmp0123456789abcdef", 2h, true},
      {"Kovanta/.Omtale.$$$.tmp00000000000000aa", 61min, true},
      {"Kovanta/System/.p0000001.ST2.tmp0123456789abcdef", 2h, true},
      {"Stat/.england.txt.tmp0123456789abcdef", 2h, true},
      {"Egna rader/.T_240302_1.txt.tmp0123456789abcdef", 2h, true},
      {"div/.KovantaEgnarader.xml.tmp0123456789abcdef", 2h, true},
      {"Kovanta/System/.p0000002.ST2.tmp0123456789abcdef", 10min, false},
      {"Kovanta/System/p0000003.ST2", 2h, false},
      {"Kovanta/System/.p0000004.ST2.tmp-ej-var", 2h, false},
  };
  const auto naa = fs::file_time_type::clock::now();
  for (const auto& t : tilfeller) {
    testhjelp::skrivFil(mappe / t.fil, "x");
    fs::last_write_time(mappe / t.fil, naa - t.alder);
  }
  { Vert v(mappe); }
  for (const auto& t : tilfeller) EXPECT_EQ(fs::exists(mappe / t.fil), !t.fjernet) << t.fil;
  fs::remove_all(mappe);
}

// The editorial cache was deleted before it was written anew: a write that failed half-way (here
// the file size limit, standing in for a full disk) left no cache. It is replaced whole now.
TEST(Livslop, OmtaleSomInteKanSkrivasBehallsHel) {
  const testhjelp::Mappe mappe("kovanta-omtale");
  const auto fil = mappe / "Omtale.$$$";
  std::string innhold(tjeneste::Omtale::kStorrelse, '\0');
  for (std::size_t i = 0; i < innhold.size(); ++i) innhold[i] = static_cast<char>(i % 251);
  testhjelp::skrivFil(fil, innhold);
  tjeneste::Omtale omtale;
  omtale.les(fil);

  ::signal(SIGXFSZ, SIG_IGN);
  rlimit gammel{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &gammel), 0);
  rlimit grense = gammel;
  grense.rlim_cur = 8192;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grense), 0);
  omtale.skriv(fil);
  ::setrlimit(RLIMIT_FSIZE, &gammel);

  EXPECT_TRUE(testhjelp::lesFil(fil) == innhold) << "the cache was lost";
}

}  // namespace
}  // namespace kovanta::test
