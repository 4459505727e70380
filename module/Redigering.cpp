#include "Redigering.h"

#include <charconv>

namespace kovanta {

std::optional<int> tolkHeltall(std::string_view tekst) {
  while (!tekst.empty() && tekst.front() == ' ') tekst.remove_prefix(1);
  while (!tekst.empty() && tekst.back() == ' ') tekst.remove_suffix(1);
  if (tekst.empty()) return std::nullopt;
  int verdi = 0;
  const auto [slutt, feil] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), verdi);
  if (feil != std::errc() || slutt != tekst.data() + tekst.size()) return std::nullopt;
  return verdi;
}

std::optional<int> tolkKategori(std::string_view tekst) {
  if (tekst == "*") return 0;
  return tolkHeltall(tekst);
}

std::string kategoriTekst(int kat) { return kat == 0 ? "*" : std::to_string(kat); }

std::vector<std::string> tallListe(int topp) {
  std::vector<std::string> liste;
  for (int i = 0; i <= topp; ++i) liste.push_back(std::to_string(i));
  return liste;
}

std::vector<std::string> kategoriListe() {
  std::vector<std::string> liste{"*"};
  for (int k = 1; k <= engine::kKategorier; ++k) liste.push_back(std::to_string(k));
  return liste;
}

int listeTopp(engine::Gruppe gruppe, int rad) {
  switch (gruppe) {
    case engine::Gruppe::TegnRed1:
    case engine::Gruppe::PoengRed1: return engine::gruppe(gruppe)[rad - 1].topp;
    case engine::Gruppe::TegnRed2: return rad <= 5 ? 12 : 11;
    case engine::Gruppe::PoengRed2: return rad <= 4 ? 12 : 11;
  }
  return 13;
}

Nivaa nivaaFra(std::uint8_t lagret) {
  if (lagret == 2) return Nivaa::Medel;
  if (lagret == 3) return Nivaa::Avancerad;
  return Nivaa::Enkel;
}

std::vector<engine::Nullstilling> delerVedLukking(Nivaa fra, Nivaa til) {
  using enum engine::Nullstilling;
  if (til >= fra) return {};
  // Closing AVANCERAD: points frame, sign conditions 2, point conditions 1 and 2, category limits,
  // every condition's category, base rows 1-5 down to signs and hit limits, base rows 6-240.
  if (til == Nivaa::Medel) return {LavereNivaa, Poeng, TegnRed2, PoengRed1, PoengRed2, Kategorier};
  // Closing MEDEL also takes sign conditions 1 and every base row.
  return {LavereNivaa, Poeng, TegnRed1, TegnRed2, PoengRed1, PoengRed2, Kategorier, Utgangsrader};
}

std::string_view lukkeSporsmal(Nivaa til) {
  if (til == Nivaa::Medel)
    return "Om du stänger AVANCERAD nollställs alla reduktionerna i den nivån. Vill du fortsätta?";
  return "Om du stänger MEDEL nollställs alla reduktionerna både i den nivån och i AVANCERAD nivå. "
         "Vill du fortsätta?";
}

}  // namespace kovanta
