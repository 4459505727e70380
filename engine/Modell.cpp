#include "Modell.h"

#include <ctime>

#include "Betingelser.h"

namespace engine {
namespace {

constexpr std::uint8_t kTilleggTopp[kTillegg] = {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 39};
constexpr int kReservertTillegg = 3;  // addition 4: never reset, never read

void tilleggFullt(UtgangRec& u) {
  for (int t = 0; t < kTillegg; ++t) {
    if (t == kReservertTillegg) continue;
    u.Tillegg[t].Min = 0;
    u.Tillegg[t].Max = kTilleggTopp[t];
  }
  u.TilleggAktiv = 0;
}

void nullstillGruppe(SystemRec& sys, Gruppe g) {
  for (const auto& b : gruppe(g)) red(sys, b) = {0, b.topp, 0};
}

}  // namespace

void nullstillUtgang(UtgangRec& u) {
  for (auto& m : u.Tegn)
    for (auto& s : m) s = 0;
  u.MaxRatt = 13;
  u.MinRatt = 0;
  u.Kat = 0;
  tilleggFullt(u);
}

void NullstillSystem(Motor& motor, Nullstilling del) {
  SystemRec& s = motor.sys;
  const bool alt = del == Nullstilling::Alt;
  const auto med = [alt, del](Nullstilling d) { return alt || del == d; };
  if (med(Nullstilling::Tegn))
    for (auto& m : s.Tegn)
      for (auto& v : m) v = 0;
  if (med(Nullstilling::Poeng)) {
    for (auto& m : s.Poeng)
      for (auto& v : m) v = 0;
    s.PoengMin = 0;
    s.PoengMax = 39;
  }
  if (med(Nullstilling::TegnRed1)) nullstillGruppe(s, Gruppe::TegnRed1);
  if (med(Nullstilling::TegnRed2)) nullstillGruppe(s, Gruppe::TegnRed2);
  if (med(Nullstilling::PoengRed1)) nullstillGruppe(s, Gruppe::PoengRed1);
  if (med(Nullstilling::PoengRed2)) nullstillGruppe(s, Gruppe::PoengRed2);
  if (med(Nullstilling::Kategorier))
    for (auto& k : s.Kategori) k = {0, 49, 0};
  if (med(Nullstilling::Utgangsrader)) {
    s.HardeUtganger = 0;
    for (auto& u : s.Utgang) nullstillUtgang(u);
  }
  if (del == Nullstilling::LavereNivaa) {
    for (auto& r : s.Red) r.Kat = 0;
    for (int j = 0; j < kUtganger; ++j) {
      UtgangRec& u = s.Utgang[j];
      if (j < 5) {
        u.Kat = 0;
        tilleggFullt(u);
      } else {
        nullstillUtgang(u);
      }
    }
  }
  nullstillUtgang(motor.utklipp);
  if (!alt) return;

  s.RedProsent = 100;
  s.Garanti = 0;
  s.GarantiValg = 0;
  s.PoengKat = 0;
  s.AntallRekker = 0;
  s.Systemrekker = 0;
  s.Kuponger = 0;
  s.SpillAlle = 1;
  s.Navn.sett("");
  s.Filnavn.sett("");
  s.Innlevert = 0;
  s.AntallSikre = 0;
  s.AntallHalv = 0;
  s.AntallHel = 0;
  s.Vinst = 0;
  s.AntallUker = 1;
  s.Radpris = 1;
  s.Spel = 0;
  s.Uke = static_cast<std::uint8_t>(Ukenummer());
  s.Omgang = 99999;
  s.Rekkeliste = 0;
  s.OptimerGaranti = 0;
  s.reservert306[0] = s.reservert306[1] = 0;
  for (auto* reservert : {s.reservert445, s.reservert465, s.reservert21593})
    for (int i = 0; i < 3; ++i) reservert[i] = 0;
  motor.rekkeliste = Rekkeliste();
  motor.utsattliste = Rekkeliste();
}

bool MerkAktive(Motor& motor) {
  SystemRec& s = motor.sys;
  Avledet& a = motor.avledet;
  a = Avledet{};
  auto brukKat = [&a](std::uint8_t kat) {
    if (kat >= 1 && kat <= kKategorier) a.KatIBruk[kat] = true;
  };
  for (const auto& b : kBetingelser) {
    const Reduksjon& r = red(s, b);
    a.Aktiv[b.indeks()] = aktiv(r, b);
    brukKat(r.Kat);
  }
  brukKat(s.PoengKat);
  for (int j = 0; j < kUtganger; ++j) {
    UtgangRec& u = s.Utgang[j];
    bool tillegg = false;
    for (int t = 0; t < kTillegg; ++t) {
      if (t == kReservertTillegg) continue;
      if (u.Tillegg[t].Min > 0 || u.Tillegg[t].Max < kTilleggTopp[t]) tillegg = true;
    }
    u.TilleggAktiv = tillegg ? 1 : 0;
    a.UtgangAktiv[j] = u.MinRatt > 0 || u.MaxRatt < 13 || tillegg;
    a.NoenUtgangAktiv = a.NoenUtgangAktiv || a.UtgangAktiv[j];
    brukKat(u.Kat);
  }
  a.TilfeldigAktiv = s.RedProsent < 100;
  a.GarantiAktiv = s.Garanti != 0;
  bool noen = a.TilfeldigAktiv || a.GarantiAktiv || a.NoenUtgangAktiv;
  for (bool b : a.Aktiv) noen = noen || b;
  a.NoenAktiv = noen;
  return noen;
}

int TellUtgang(Motor& motor) {
  MerkAktive(motor);
  int n = 0;
  for (const auto& u : motor.sys.Utgang)
    if ((u.MaxRatt < 13 || u.MinRatt > 0 || u.TilleggAktiv != 0) && u.Kat == 0) ++n;
  motor.sys.HardeUtganger = static_cast<std::uint8_t>(n);
  return n;
}

void totpris(SystemRec& s) {
  int sikre = 0, halv = 0, hel = 0;
  std::int32_t rekker = 1;
  bool tom = false;
  for (int m = 1; m <= kKamper; ++m) {
    const int n = dekket(s.Tegn, m, 1) + dekket(s.Tegn, m, 2) + dekket(s.Tegn, m, 3);
    if (n == 0) tom = true;
    sikre += n == 1;
    halv += n == 2;
    hel += n == 3;
    rekker *= n;
  }
  if (tom) sikre = halv = hel = 0;
  s.AntallSikre = static_cast<std::uint8_t>(sikre);
  s.AntallHalv = static_cast<std::uint8_t>(halv);
  s.AntallHel = static_cast<std::uint8_t>(hel);
  s.AntallRekker = rekker;
}

std::int64_t antallTalt(const Rekkeliste& liste, std::size_t fra) {
  std::int64_t n = 0;
  for (std::size_t i = fra; i < liste.size(); ++i) n += teller(liste[i]);
  return n;
}

void TellRekker(Motor& motor, const Rekkeliste& liste, std::size_t fra) {
  Puls puls(motor);
  std::int64_t n = 0;
  for (std::size_t i = fra; i < liste.size(); ++i) {
    n += teller(liste[i]);
    if (puls.etterRad()) break;
  }
  motor.sys.Systemrekker = static_cast<std::int32_t>(n);
  motor.sys.Kuponger = kuponger(n);
}

void OppdaterKategorier(SystemRec& s) {
  int antall[kKategorier + 1] = {};
  for (const auto& r : s.Red)
    if (r.Kat >= 1 && r.Kat <= kKategorier) ++antall[r.Kat];
  for (const auto& u : s.Utgang)
    if (u.Kat >= 1 && u.Kat <= kKategorier) ++antall[u.Kat];
  for (int k = 1; k <= kKategorier; ++k) {
    KategoriRec& kat = s.Kategori[k - 1];
    kat.Antall = static_cast<std::uint8_t>(antall[k]);
    if (kat.Min > kat.Antall) kat.Min = kat.Antall;
    if (kat.Antall != 0 && kat.Max > kat.Antall && kat.Max < 49) kat.Max = kat.Antall;
  }
}

Rekke TilPoengrekke(const SystemRec& sys, Rekke rekke) {
  Rekke p = 0;
  for (int m = 1; m <= kKamper; ++m) {
    const int s = tegn(rekke, m);
    if (s != 0) p |= static_cast<Rekke>(poeng(sys, m, s)) << (2 * (m - 1));
  }
  return p;
}

int Ukenummer(std::chrono::year_month_day dato) {
  using namespace std::chrono;
  const sys_days dag{dato};
  const weekday ukedag{dag};
  const int iso = static_cast<int>(ukedag.iso_encoding());  // Monday 1 .. Sunday 7
  // The Thursday of the same week decides the year the week belongs to.
  const year_month_day torsdag{dag + days{4 - iso}};
  const sys_days forsteJan{torsdag.year() / January / 1};
  return static_cast<int>((sys_days{torsdag} - forsteJan).count() / 7 + 1);
}

int Ukenummer() {
  const std::time_t naa = std::time(nullptr);
  std::tm lokal{};
  localtime_r(&naa, &lokal);
  return Ukenummer(std::chrono::year_month_day{std::chrono::year{lokal.tm_year + 1900},
                                               std::chrono::month{static_cast<unsigned>(lokal.tm_mon + 1)},
                                               std::chrono::day{static_cast<unsigned>(lokal.tm_mday)}});
}

std::optional<std::uint8_t> garantiForValg(int valg) {
  constexpr std::uint8_t kGaranti[] = {0, 12, 11, 10, 9};
  if (valg < 0 || valg > 4) return std::nullopt;
  return kGaranti[valg];
}

std::optional<int> valgForGaranti(std::uint8_t garanti) {
  switch (garanti) {
    case 0: return 0;
    case 12: return 1;
    case 11: return 2;
    case 10: return 3;
    case 9: return 4;
    default: return std::nullopt;
  }
}

}  // namespace engine
