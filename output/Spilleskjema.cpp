#include "Spilleskjema.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "tjeneste/Tilleggstekster.h"

namespace output {
namespace {

using engine::Gruppe;

// A block of the reduction table: the rows of one condition group, from..to (1-based grid rows).
struct Blokk {
  Gruppe gruppe;
  int fra;
  int til;
};

// The report's blocks per printed group 1, 2, 3.
constexpr std::array<std::array<Blokk, 4>, 3> kBlokker = {{
    {{{Gruppe::TegnRed1, 1, 4}, {Gruppe::TegnRed1, 5, 9}, {Gruppe::TegnRed1, 10, 13}, {Gruppe::TegnRed1, 14, 18}}},
    {{{Gruppe::PoengRed1, 1, 4}, {Gruppe::PoengRed1, 5, 9}, {Gruppe::PoengRed1, 10, 13}, {Gruppe::PoengRed1, 14, 18}}},
    {{{Gruppe::TegnRed2, 1, 5}, {Gruppe::TegnRed2, 6, 9}, {Gruppe::PoengRed2, 1, 5}, {Gruppe::PoengRed2, 6, 9}}},
}};

// The report's own caption where it differs from the grid's.
std::string rapporttekst(const engine::Betingelse& b) {
  if (b.gruppe == Gruppe::PoengRed1 && b.rad == 8) return "Ant. 1/2/3 rad";
  return b.tekst;
}

// Two columns that grow downwards.
class Kolonner {
 public:
  void sett(bool venstre, std::size_t rad, const Felt& f) {
    if (rader_.size() <= rad) rader_.resize(rad + 1);
    (venstre ? rader_[rad].venstre : rader_[rad].hoyre) = f;
    (venstre ? lengdeV_ : lengdeH_) = std::max(venstre ? lengdeV_ : lengdeH_, rad + 1);
  }
  // Both columns continue from here (the right one after empty slots).
  void justerTil(std::size_t rad) { lengdeV_ = lengdeH_ = rad; }
  [[nodiscard]] std::size_t lengde(bool venstre) const { return venstre ? lengdeV_ : lengdeH_; }
  [[nodiscard]] std::size_t lengst() const { return std::max(lengdeV_, lengdeH_); }
  std::vector<Tabellrad> ta() && { return std::move(rader_); }

 private:
  std::vector<Tabellrad> rader_;
  std::size_t lengdeV_ = 0;
  std::size_t lengdeH_ = 0;
};

}  // namespace

std::vector<Tabellrad> reduksjonstabell(const engine::SystemRec& sys) {
  Kolonner k;
  for (int g = 0; g < 3; ++g) {
    if (g > 0) k.justerTil(k.lengst());
    bool forsteHaddeLinjer = false;
    for (int b = 0; b < 4; ++b) {
      const Blokk& blokk = kBlokker[static_cast<std::size_t>(g)][static_cast<std::size_t>(b)];
      std::vector<Felt> linjer;
      for (const engine::Betingelse& bet : engine::gruppe(blokk.gruppe)) {
        if (bet.rad < blokk.fra || bet.rad > blokk.til) continue;
        const engine::Reduksjon& r = engine::red(sys, bet);
        if (!engine::aktiv(r, bet)) continue;
        linjer.push_back({rapporttekst(bet), r.Min, r.Max, r.Kat, g + 1});
      }
      if (linjer.empty()) continue;
      bool venstre = true;
      if (b == 0)
        forsteHaddeLinjer = true;
      else if (b == 1)
        venstre = !forsteHaddeLinjer;
      else
        venstre = k.lengde(true) <= k.lengde(false);
      std::size_t rad = k.lengde(venstre);
      for (const Felt& f : linjer) k.sett(venstre, rad++, f);
    }
  }
  std::vector<Tabellrad> ut = std::move(k).ta();
  if (ut.size() > kMaksReduksjonsrader) ut.resize(kMaksReduksjonsrader);
  return ut;
}

std::vector<Tabellrad> tilleggstabell(const engine::SystemRec& sys) {
  Kolonner k;
  bool venstre = true;
  bool forste = true;
  for (const int n : brukteUtganger(sys)) {
    const engine::UtgangRec& u = sys.Utgang[n - 1];
    if (u.TilleggAktiv != 1) continue;
    std::vector<Felt> linjer;
    for (int e = 1; e <= tjeneste::kTilleggRader; ++e) {
      const engine::Reduksjon& r = u.Tillegg[e <= 3 ? e - 1 : e];
      const int topp = e == tjeneste::kTilleggRader ? 39 : 13;
      if (r.Min > 0 || r.Max < topp) linjer.push_back({tjeneste::kTilleggstekster[e - 1], r.Min, r.Max, n, n});
    }
    if (linjer.empty()) continue;
    // The left column starts below the longer column; the right one continues below its own.
    std::size_t rad = venstre ? (forste ? 0 : k.lengst()) : k.lengde(false);
    for (const Felt& f : linjer) k.sett(venstre, rad++, f);
    forste = false;
    venstre = !venstre;
  }
  return std::move(k).ta();
}

std::vector<int> brukteUtganger(const engine::SystemRec& sys) {
  std::vector<int> ut;
  for (int n = 1; n <= engine::kUtganger; ++n) {
    const auto& tegn = sys.Utgang[n - 1].Tegn;
    bool merket = false;
    for (int m = 1; m <= engine::kKamper && !merket; ++m)
      for (int s = 1; s <= 3; ++s) merket = merket || engine::dekket(tegn, m, s);
    if (merket) ut.push_back(n);
  }
  return ut;
}

std::vector<int> brukteKategorier(const engine::SystemRec& sys) {
  std::vector<int> ut;
  for (int n = 1; n <= engine::kKategorier; ++n) {
    const engine::KategoriRec& k = sys.Kategori[n - 1];
    if ((k.Min > 0 || k.Max < 49) && k.Antall != 0) ut.push_back(n);
  }
  return ut;
}

bool poengsumBegrenset(const engine::SystemRec& sys) { return sys.PoengMin > 0 || sys.PoengMax < 39; }

std::vector<Seksjon> seksjoner(const engine::SystemRec& sys, const std::vector<Tabellrad>& reduksjoner,
                               const std::vector<Tabellrad>& tillegg, bool avansert) {
  const bool utganger = !brukteUtganger(sys).empty();
  const bool kategorier = !brukteKategorier(sys).empty();
  std::vector<Seksjon> ut = {Seksjon::Kamper};
  if (poengsumBegrenset(sys)) {
    ut.push_back(Seksjon::Poengsum);
    ut.push_back(Seksjon::Reduksjoner);
  } else if (!reduksjoner.empty() && !reduksjoner[0].venstre.tom()) {
    ut.push_back(Seksjon::Reduksjoner);
  } else if (!utganger) {
    return ut;  // without base rows the categories are not printed here
  }
  if (ut.back() == Seksjon::Reduksjoner && !utganger) {
    if (avansert && kategorier) ut.push_back(Seksjon::Kategorier);
    return ut;
  }
  ut.push_back(Seksjon::Utganger);
  if (!tillegg.empty()) ut.push_back(Seksjon::Tillegg);
  if (kategorier) ut.push_back(Seksjon::Kategorier);
  return ut;
}

std::string skjemaTittel(const std::string& spel, const std::string& spelstopp, int systemrekker,
                         const std::string& garanti) {
  // Eight characters, not bytes: the close time may hold letters outside ASCII.
  std::size_t slutt = 0;
  for (int tegn = 0; slutt < spelstopp.size() && tegn < 8; ++tegn) {
    ++slutt;
    while (slutt < spelstopp.size() && (static_cast<unsigned char>(spelstopp[slutt]) & 0xC0u) == 0x80u) ++slutt;
  }
  return spel + " - " + spelstopp.substr(0, slutt) + " - Pris: kr. " + std::to_string(systemrekker) + " - " + garanti;
}

}  // namespace output
