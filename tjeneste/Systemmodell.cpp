#include "Systemmodell.h"

#include <algorithm>

namespace tjeneste {
namespace {

bool byte(int verdi) { return verdi >= 0 && verdi <= 255; }

// Writes a limit pair after an edit of one side, coupled.
void settPar(std::uint8_t& min, std::uint8_t& max, bool minEndret, int verdi) {
  Grenser g{min, max};
  (minEndret ? g.min : g.max) = verdi;
  g = kobleMinMax(g, minEndret);
  min = static_cast<std::uint8_t>(g.min);
  max = static_cast<std::uint8_t>(g.max);
}

// The fields that copy and paste carry: signs, limits, category, reserved bytes 44..47, the
// additions and their flag.
void kopierFelt(const engine::UtgangRec& fra, engine::UtgangRec& til) {
  std::copy(&fra.Tegn[0][0], &fra.Tegn[0][0] + sizeof fra.Tegn, &til.Tegn[0][0]);
  til.MaxRatt = fra.MaxRatt;
  til.MinRatt = fra.MinRatt;
  til.Kat = fra.Kat;
  for (int i = 2; i < 6; ++i) til.reservert42[i] = fra.reservert42[i];
  std::copy(std::begin(fra.Tillegg), std::end(fra.Tillegg), std::begin(til.Tillegg));
  til.TilleggAktiv = fra.TilleggAktiv;
}

// The additions of one base row back to their full ranges; signs and hit limits stay.
void nullstillTillegg(engine::UtgangRec& u) {
  const engine::UtgangRec kopi = u;
  engine::nullstillUtgang(u);
  std::copy(&kopi.Tegn[0][0], &kopi.Tegn[0][0] + sizeof kopi.Tegn, &u.Tegn[0][0]);
  u.MinRatt = kopi.MinRatt;
  u.MaxRatt = kopi.MaxRatt;
}

}  // namespace

Grenser kobleMinMax(Grenser g, bool minEndret) {
  if (minEndret && g.min > g.max) g.max = g.min;
  if (!minEndret && g.max < g.min) g.min = g.max;
  return g;
}

int Systemmodell::lytt(Lytter lytter) {
  lyttere_.emplace_back(nesteNummer_, std::move(lytter));
  return nesteNummer_++;
}

void Systemmodell::fjern(int nummer) {
  std::erase_if(lyttere_, [nummer](const auto& l) { return l.first == nummer; });
}

bool Systemmodell::merket(int utgang, int kamp, int tegn) const {
  const auto& rad = utgang == 0 ? sys().Tegn : sys().Utgang[utgang - 1].Tegn;
  return engine::dekket(rad, kamp, tegn);
}

void Systemmodell::settMerke(int utgang, int kamp, int tegn, bool merke) {
  auto& rad = utgang == 0 ? rec().Tegn : rec().Utgang[utgang - 1].Tegn;
  rad[kamp - 1][tegn - 1] = merke ? 1 : 0;
  redigert(utgang == 0 ? Endring{Del::Tegn} : Endring{Del::Utgang, utgang});
}

int Systemmodell::poeng(int kamp, int tegn) const { return engine::poeng(sys(), kamp, tegn); }

void Systemmodell::settPoeng(int kamp, int tegn, int poeng) {
  rec().Poeng[kamp - 1][tegn - 1] = static_cast<std::uint8_t>(std::clamp(poeng, 0, 3));
  redigert({Del::Poeng});
}

bool Systemmodell::settPoengsum(bool min, int verdi) {
  if (!byte(verdi)) return false;
  settPar(rec().PoengMin, rec().PoengMax, min, verdi);
  redigert({Del::Grenser});
  return true;
}

bool Systemmodell::settBetingelse(const engine::Betingelse& b, bool min, int verdi) {
  if (!byte(verdi)) return false;
  engine::Reduksjon& r = engine::red(rec(), b);
  settPar(r.Min, r.Max, min, verdi);
  redigert({Del::Grenser});
  return true;
}

bool Systemmodell::settBetingelseKategori(const engine::Betingelse& b, int kategori) {
  if (!byte(kategori)) return false;
  engine::red(rec(), b).Kat = static_cast<std::uint8_t>(kategori);
  redigert({Del::Grenser});
  return true;
}

bool Systemmodell::settKategorigrense(int kategori, bool min, int verdi) {
  if (!byte(verdi)) return false;
  engine::KategoriRec& k = rec().Kategori[kategori - 1];
  settPar(k.Min, k.Max, min, verdi);
  redigert({Del::Grenser});
  return true;
}

bool Systemmodell::settRatt(int utgang, bool min, int verdi) {
  if (!byte(verdi)) return false;
  engine::UtgangRec& u = rec().Utgang[utgang - 1];
  settPar(u.MinRatt, u.MaxRatt, min, verdi);
  redigert({Del::Utgang, utgang});
  return true;
}

bool Systemmodell::settUtgangKategori(int utgang, int kategori) {
  if (!byte(kategori)) return false;
  rec().Utgang[utgang - 1].Kat = static_cast<std::uint8_t>(kategori);
  redigert({Del::Utgang, utgang});
  return true;
}

bool Systemmodell::settTillegg(int utgang, int tillegg, bool min, int verdi) {
  if (!byte(verdi)) return false;
  engine::Reduksjon& t = rec().Utgang[utgang - 1].Tillegg[tillegg];
  settPar(t.Min, t.Max, min, verdi);
  redigert({Del::Utgang, utgang});
  return true;
}

void Systemmodell::settGarantiValg(int valg) {
  motor_.avledet.GarantiAktiv = false;
  rec().RedProsent = 100;
  rec().GarantiValg = 0;
  rec().Garanti = engine::garantiForValg(valg).value_or(0);
  redigert({Del::Garanti});
}

void Systemmodell::settOptimerGaranti(bool optimer) {
  rec().OptimerGaranti = optimer ? 1 : 0;
  redigert({Del::Garanti});
}

void Systemmodell::settSpel(int spel) {
  rec().Spel = static_cast<std::uint8_t>(spel);
  meld({Del::Opplysninger});
}

void Systemmodell::settOmgang(std::int32_t omgang) {
  rec().Omgang = omgang;
  meld({Del::Opplysninger});
}

void Systemmodell::settNivaa(std::uint8_t nivaa) {
  rec().Nivaa = nivaa;
  meld({Del::Opplysninger});
}

void Systemmodell::utenNavn() {
  rec().Navn.sett("");
  rec().Filnavn.sett("");
  meld({Del::Opplysninger});
}

void Systemmodell::utenFil() {
  rec().Filnavn.sett("");
  meld({Del::Opplysninger});
}

void Systemmodell::settInnlevert(bool innlevert) {
  rec().Innlevert = innlevert ? 1 : 0;
  meld({Del::Opplysninger});
}

void Systemmodell::settInnsats(std::uint8_t antallUker, std::uint8_t radpris) {
  rec().AntallUker = antallUker;
  rec().Radpris = radpris;
  meld({Del::Opplysninger});
}

void Systemmodell::lagret(const engine::SystemRec& skrevet) {
  rec().Navn = skrevet.Navn;
  rec().Filnavn = skrevet.Filnavn;
  rec().Uke = skrevet.Uke;
  rec().Omgang = skrevet.Omgang;
  rec().Spel = skrevet.Spel;
  meld({Del::Opplysninger});
}

void Systemmodell::merkAktive() {
  engine::MerkAktive(motor_);
  meld({Del::Alt});
}

void Systemmodell::nullstill(engine::Nullstilling del) {
  engine::NullstillSystem(motor_, del);
  redigert({Del::Alt});
}

void Systemmodell::nullstillUtgang(int utgang, bool bareTillegg) {
  engine::UtgangRec& u = rec().Utgang[utgang - 1];
  if (bareTillegg)
    nullstillTillegg(u);
  else
    engine::nullstillUtgang(u);
  redigert({Del::Utgang, utgang});
}

void Systemmodell::lukkNivaa(const std::vector<engine::Nullstilling>& deler, std::uint8_t nivaa) {
  for (const engine::Nullstilling del : deler) engine::NullstillSystem(motor_, del);
  rec().Nivaa = nivaa;
  redigert({Del::Alt});
}

void Systemmodell::kopierUtgang(int utgang) { kopierFelt(sys().Utgang[utgang - 1], motor_.utklipp); }

void Systemmodell::limInnUtgang(int utgang) {
  kopierFelt(motor_.utklipp, rec().Utgang[utgang - 1]);
  redigert({Del::Utgang, utgang});
}

void Systemmodell::samle(int garantiValg) {
  engine::OppdaterKategorier(rec());
  rec().Garanti = engine::garantiForValg(garantiValg).value_or(0);
  engine::totpris(rec());
  meld({Del::Grenser});
}

void Systemmodell::lastet() {
  engine::totpris(rec());
  meld({Del::Alt});
}

void Systemmodell::glemResultat() {
  rec().Systemrekker = 0;
  meld({Del::Resultat});
}

void Systemmodell::redigert(Endring endring) {
  engine::OppdaterKategorier(rec());
  engine::totpris(rec());
  // The base rows outside any category and each base row's additions flag.
  if (endring.del == Del::Utgang) engine::TellUtgang(motor_);
  rec().Systemrekker = 0;
  endring.redigert = true;
  meld(endring);
}

void Systemmodell::meld(const Endring& endring) {
  // A listener may remove itself while it hears.
  const auto lyttere = lyttere_;
  for (const auto& [nummer, lytter] : lyttere) lytter(endring);
}

}  // namespace tjeneste
