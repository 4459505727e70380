// The system model's editing rules, without a window: what a limit accepts and couples, what an
// edit recomputes and makes stale, and what the listeners hear.
#include "tjeneste/Systemmodell.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/Systemfil.h"
#include "tests/stotte/Filer.h"
#include "tjeneste/Systemlagring.h"

namespace tjeneste {
namespace {

class Systemmodelltest : public ::testing::Test {
 protected:
  Systemmodelltest() {
    engine::NullstillSystem(motor, engine::Nullstilling::Alt);
    modell.lytt([this](const Endring& e) { hort.push_back(e); });
  }
  engine::Motor motor;
  Systemmodell modell{motor};
  std::vector<Endring> hort;
};

TEST_F(Systemmodelltest, GrenserKoblesOgVerdierUtenforEnByteAvvisesUtenEndring) {
  struct Tilfelle {
    int min, max;  // before
    bool minEndret;
    int verdi;
    bool tatt;
    int nyMin, nyMax;
  };
  const Tilfelle tilfeller[] = {
      {2, 5, true, 7, true, 7, 7},     // a Min above the Max raises the Max
      {4, 9, false, 1, true, 1, 1},    // a Max below the Min lowers the Min
      {2, 5, true, 3, true, 3, 5},     // inside: only the cell
      {2, 5, true, 256, false, 2, 5},  // no byte: refused
      {2, 5, false, -1, false, 2, 5},
  };
  for (const auto& t : tilfeller) {
    motor.sys.PoengMin = static_cast<std::uint8_t>(t.min);
    motor.sys.PoengMax = static_cast<std::uint8_t>(t.max);
    motor.sys.Systemrekker = 40;
    hort.clear();
    EXPECT_EQ(modell.settPoengsum(t.minEndret, t.verdi), t.tatt) << t.verdi;
    EXPECT_EQ(motor.sys.PoengMin, t.nyMin) << t.verdi;
    EXPECT_EQ(motor.sys.PoengMax, t.nyMax) << t.verdi;
    // Only a taken edit makes the result stale and is heard.
    EXPECT_EQ(motor.sys.Systemrekker, t.tatt ? 0 : 40) << t.verdi;
    ASSERT_EQ(hort.size(), t.tatt ? 1u : 0u) << t.verdi;
    if (t.tatt) {
      EXPECT_TRUE(hort[0].redigert);
    }
  }
}

TEST_F(Systemmodelltest, TegnOppdatererTelleneOgMeldesSomTegnrammen) {
  for (int m = 1; m <= 13; ++m) modell.settMerke(0, m, 1, true);
  modell.settMerke(0, 1, 2, true);
  modell.settMerke(0, 2, 3, true);
  modell.settMerke(0, 2, 2, true);
  EXPECT_EQ(motor.sys.AntallRekker, 6);
  EXPECT_EQ(motor.sys.AntallHalv, 1);
  EXPECT_EQ(motor.sys.AntallHel, 1);
  EXPECT_TRUE(modell.merket(0, 2, 3));
  ASSERT_FALSE(hort.empty());
  EXPECT_EQ(hort.back().del, Del::Tegn);
  modell.settMerke(0, 2, 3, false);
  EXPECT_EQ(motor.sys.Tegn[1][2], 0);
  EXPECT_EQ(motor.sys.AntallRekker, 4);
}

TEST_F(Systemmodelltest, UtgangsradensTegnOgGrenserGaarTilRettRadOgTellesSomHarde) {
  modell.settMerke(17, 3, 2, true);
  EXPECT_EQ(motor.sys.Utgang[16].Tegn[2][1], 1);
  EXPECT_EQ(motor.sys.Utgang[0].Tegn[2][1], 0);
  EXPECT_EQ(motor.sys.Tegn[2][1], 0);
  EXPECT_EQ(hort.back().del, Del::Utgang);
  EXPECT_EQ(hort.back().utgang, 17);
  // A narrowed hit limit outside any category counts as a hard base row.
  ASSERT_TRUE(modell.settRatt(17, false, 9));
  EXPECT_EQ(motor.sys.Utgang[16].MaxRatt, 9);
  EXPECT_EQ(motor.sys.HardeUtganger, 1);
  ASSERT_TRUE(modell.settUtgangKategori(17, 2));
  EXPECT_EQ(motor.sys.HardeUtganger, 0);
  EXPECT_EQ(motor.sys.Kategori[1].Antall, 1);
  // An addition narrowed marks the row's additions active.
  ASSERT_TRUE(modell.settTillegg(5, 0, true, 2));
  EXPECT_EQ(motor.sys.Utgang[4].Tillegg[0].Min, 2);
  EXPECT_EQ(motor.sys.Utgang[4].TilleggAktiv, 1);
}

TEST_F(Systemmodelltest, KategorienesAntallFolgerBetingelsenesKategori) {
  const engine::Betingelse b = engine::gruppe(engine::Gruppe::TegnRed1)[2];
  ASSERT_TRUE(modell.settKategorigrense(4, false, 3));
  ASSERT_TRUE(modell.settBetingelseKategori(b, 4));
  EXPECT_EQ(engine::red(motor.sys, b).Kat, 4);
  EXPECT_EQ(motor.sys.Kategori[3].Antall, 1);
  // The limits are clamped to the count at once.
  EXPECT_EQ(motor.sys.Kategori[3].Max, 1);
  EXPECT_EQ(hort.back().del, Del::Grenser);
}

TEST_F(Systemmodelltest, KopierOgLimInnBarerUtgangsradensFelt) {
  modell.settMerke(3, 1, 1, true);
  ASSERT_TRUE(modell.settRatt(3, true, 4));
  ASSERT_TRUE(modell.settUtgangKategori(3, 7));
  modell.kopierUtgang(3);
  modell.limInnUtgang(200);
  const engine::UtgangRec& u = motor.sys.Utgang[199];
  EXPECT_EQ(u.Tegn[0][0], 1);
  EXPECT_EQ(u.MinRatt, 4);
  EXPECT_EQ(u.Kat, 7);
  EXPECT_EQ(motor.sys.Kategori[6].Antall, 2);
  modell.nullstillUtgang(200, true);
  EXPECT_EQ(u.Tegn[0][0], 1);  // only the additions
  modell.nullstillUtgang(200, false);
  EXPECT_EQ(u.Tegn[0][0], 0);
  EXPECT_EQ(u.MinRatt, 0);
}

TEST_F(Systemmodelltest, GarantivalgNullstillerPrisfitOgSamleSkriverGarantien) {
  motor.sys.GarantiValg = 3;
  motor.sys.RedProsent = 40;
  modell.settGarantiValg(2);
  EXPECT_EQ(motor.sys.Garanti, 11);
  EXPECT_EQ(motor.sys.GarantiValg, 0);
  EXPECT_EQ(motor.sys.RedProsent, 100);
  EXPECT_EQ(hort.back().del, Del::Garanti);
  motor.sys.Systemrekker = 12;
  modell.samle(1);
  EXPECT_EQ(motor.sys.Garanti, 12);
  // Writing before a computation is no edit.
  EXPECT_EQ(motor.sys.Systemrekker, 12);
  EXPECT_FALSE(hort.back().redigert);
  modell.samle(9);
  EXPECT_EQ(motor.sys.Garanti, 0);
}

TEST_F(Systemmodelltest, LastetMeldesSomAltUtenAtResultatetBlirForeldet) {
  motor.sys.Systemrekker = 33;
  modell.lastet();
  ASSERT_EQ(hort.size(), 1u);
  EXPECT_EQ(hort[0].del, Del::Alt);
  EXPECT_FALSE(hort[0].redigert);
  EXPECT_EQ(motor.sys.Systemrekker, 33);
}

TEST_F(Systemmodelltest, OpplysningerGjorIkkeResultatetForeldet) {
  motor.sys.Navn.sett("Lordag");
  motor.sys.Filnavn.sett("C:/System/lordag.ST2");
  motor.sys.Systemrekker = 81;
  const std::function<void()> endringer[] = {[&] { modell.settSpel(1); }, [&] { modell.settOmgang(4711); },
                                             [&] { modell.settNivaa(3); }, [&] { modell.utenNavn(); }};
  for (const auto& endre : endringer) {
    hort.clear();
    endre();
    ASSERT_EQ(hort.size(), 1u);
    EXPECT_EQ(hort[0].del, Del::Opplysninger);
    EXPECT_FALSE(hort[0].redigert);
  }
  EXPECT_EQ(motor.sys.Spel, 1);
  EXPECT_EQ(motor.sys.Omgang, 4711);
  EXPECT_EQ(motor.sys.Nivaa, 3);
  EXPECT_EQ(motor.sys.Navn.lengde, 0);
  EXPECT_EQ(motor.sys.Filnavn.lengde, 0);
  EXPECT_EQ(motor.sys.Systemrekker, 81);
}

TEST_F(Systemmodelltest, GlemtResultatNullerSystemradeneOgLaterRadeneVaere) {
  modell.settMerke(0, 1, 1, true);
  modell.settMerke(0, 2, 2, true);
  motor.sys.Systemrekker = 81;
  const engine::SystemRec for_ = motor.sys;
  hort.clear();
  modell.glemResultat();
  ASSERT_EQ(hort.size(), 1u);
  EXPECT_EQ(hort[0].del, Del::Resultat);
  EXPECT_FALSE(hort[0].redigert);
  EXPECT_EQ(motor.sys.Systemrekker, 0);
  // Everything but the system rows as it was.
  engine::SystemRec etter = motor.sys;
  etter.Systemrekker = for_.Systemrekker;
  EXPECT_EQ(std::memcmp(&etter, &for_, sizeof etter), 0);
}

// A save writes the particulars the dialog took and the name and file it got into the system;
// the listeners hear it once the system holds them, and the computed result stays.
TEST_F(Systemmodelltest, LagringenGaarGjennomModellenOgMeldesSomOpplysninger) {
  const testhjelp::Mappe mappe("systemmodell");
  motor.sys.Navn.sett("Gammalt");
  motor.sys.Filnavn.sett("/annan/mapp/p0000009.ST2");
  motor.sys.Systemrekker = 81;
  std::vector<std::string> navnVedMelding;
  modell.lytt([&](const Endring&) { navnVedMelding.emplace_back(motor.sys.Navn.bytes()); });

  modell.settInnlevert(true);
  modell.settInnsats(3, 2);
  modell.utenFil();
  EXPECT_EQ(motor.sys.Navn.bytes(), "Gammalt");
  EXPECT_EQ(motor.sys.Filnavn.lengde, 0);
  const storage::Lagring l = lagreSystem(modell, "Lordag", mappe.sti(), platform::Dagtype::Lordag);
  ASSERT_TRUE(l.status) << l.status.tekst();
  EXPECT_EQ(l.maal.parent_path(), mappe.sti());
  EXPECT_EQ(storage::filnavnSti(motor.sys), l.maal);
  EXPECT_EQ(motor.sys.Uke, storage::kUkeMerke);

  const std::filesystem::path gj4 = mappe / "dela.GJ4";
  ASSERT_TRUE(lagreDistribusjon(modell, gj4, 4711, 1));
  EXPECT_EQ(motor.sys.Omgang, 4711);
  EXPECT_EQ(motor.sys.Spel, 1);
  EXPECT_EQ(storage::filnavnSti(motor.sys), gj4);

  ASSERT_EQ(hort.size(), 5u);
  for (const Endring& e : hort) {
    EXPECT_EQ(e.del, Del::Opplysninger);
    EXPECT_FALSE(e.redigert);
  }
  EXPECT_EQ(navnVedMelding[3], "Lordag");
  EXPECT_EQ(motor.sys.Systemrekker, 81);

  // The saved file holds what the dialog took.
  engine::SystemRec lest{};
  ASSERT_TRUE(storage::LesSystemfil(l.maal, lest));
  EXPECT_EQ(lest.Navn.bytes(), "Lordag");
  EXPECT_EQ(lest.Innlevert, 1);
  EXPECT_EQ(lest.AntallUker, 3);
  EXPECT_EQ(lest.Radpris, 2);
  EXPECT_EQ(lest.Systemrekker, 81);
}

// A failed save is announced too: one under a new name has given the system that name, while a
// distribution file that was not written leaves the system as it was.
TEST_F(Systemmodelltest, MisslyckadLagringMeldesMedDetSomSkrevsIn) {
  const testhjelp::Mappe mappe("systemmodell");
  const std::filesystem::path saknas = mappe / "saknas";
  motor.sys.Omgang = 12;
  motor.sys.Spel = 0;

  const storage::Lagring l = lagreSystem(modell, "Lordag", saknas, platform::Dagtype::Lordag);
  EXPECT_FALSE(l.status);
  EXPECT_EQ(motor.sys.Navn.bytes(), "Lordag");
  ASSERT_EQ(hort.size(), 1u);
  EXPECT_EQ(hort[0].del, Del::Opplysninger);

  const engine::SystemRec for_ = motor.sys;
  EXPECT_FALSE(lagreDistribusjon(modell, saknas / "dela.GJ4", 4711, 1));
  EXPECT_EQ(std::memcmp(&motor.sys, &for_, sizeof for_), 0);
  ASSERT_EQ(hort.size(), 2u);
  EXPECT_EQ(hort[1].del, Del::Opplysninger);
  EXPECT_FALSE(std::filesystem::exists(saknas));
}

TEST_F(Systemmodelltest, MerkAktiveMerkerTilleggOgMeldesUtenAtResultatetBlirForeldet) {
  // Additions written past the model (a file) are marked when the panel closes.
  motor.sys.Utgang[3].Tillegg[1] = {3, 9, 0};
  motor.sys.Systemrekker = 81;
  modell.merkAktive();
  EXPECT_EQ(motor.sys.Utgang[3].TilleggAktiv, 1);
  EXPECT_TRUE(motor.avledet.UtgangAktiv[3]);
  ASSERT_EQ(hort.size(), 1u);
  EXPECT_EQ(hort[0].del, Del::Alt);
  EXPECT_FALSE(hort[0].redigert);
  EXPECT_EQ(motor.sys.Systemrekker, 81);
}

TEST(Systemmodell, EnFjernetLytterHorerIkkeMer) {
  engine::Motor motor;
  Systemmodell modell(motor);
  int a = 0;
  int b = 0;
  const int na = modell.lytt([&](const Endring&) { ++a; });
  modell.lytt([&](const Endring&) { ++b; });
  modell.settPoeng(1, 1, 2);
  modell.fjern(na);
  modell.settPoeng(1, 1, 3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(modell.poeng(1, 1), 3);
}

}  // namespace
}  // namespace tjeneste
