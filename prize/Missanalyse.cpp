#include "Missanalyse.h"

#include <array>
#include <atomic>
#include <string_view>

#include "engine/Betingelser.h"
#include "engine/Maal.h"
#include "engine/Modell.h"
#include "engine/Sjekk.h"
#include "tjeneste/Tilleggstekster.h"

namespace prize {
namespace {

using engine::Gruppe;

std::string grenser(int verdi, int min, int max) {
  return std::to_string(verdi) + " (" + std::to_string(min) + "-" + std::to_string(max) + ")";
}

// The one-row list the tests run over, with what they leave behind.
class Enkeltrad {
 public:
  Enkeltrad(const engine::SystemRec& sys, engine::Rekke rad)
      : rad_(rad), kontekst_(sys, feilverdi_, engine::Puls(avbryt_), steg_, {}) {}

  // Runs a test; true when it removed the row. `kat` (1..9) tells whether the row's counter of
  // that category rose.
  template <class Test>
  bool kjor(Test&& test, int kat, bool& steg) {
    liste_.assign(1, engine::RekkeNode{rad_});
    feilverdi_ = {};
    test(kontekst_, liste_);
    if (liste_.empty()) return true;
    steg = kat >= 1 && kat <= engine::kKategorier && liste_[0].KatTeller[static_cast<std::size_t>(kat - 1)] > 0;
    return false;
  }
  [[nodiscard]] const std::array<std::uint8_t, 5>& feilverdi() const { return feilverdi_; }

 private:
  engine::Rekke rad_;
  std::array<std::uint8_t, 5> feilverdi_{};
  std::atomic<bool> avbryt_{false};
  std::atomic<int> steg_{0};
  engine::Kontekst kontekst_;
  engine::Rekkeliste liste_;
};

// Notes and fulfilled members per category 1..9.
struct Kategorinotater {
  std::array<std::string, engine::kKategorier + 1> notater;
  std::array<int, engine::kKategorier + 1> oppfylt{};
  void legg(int kat, bool rose, std::string_view hva) {
    notater[static_cast<std::size_t>(kat)] += (rose ? "+ " : "- ") + std::string(hva) + ";";
    oppfylt[static_cast<std::size_t>(kat)] += rose;
  }
};

constexpr Gruppe kGrupperekkefolge[] = {Gruppe::TegnRed1, Gruppe::PoengRed1, Gruppe::TegnRed2, Gruppe::PoengRed2};

}  // namespace

std::vector<std::string> missanalyse(const engine::SystemRec& sys, const engine::Avledet& avledet,
                                     engine::Rekke korrekt) {
  std::vector<std::string> ut;
  Enkeltrad rad(sys, korrekt);
  Kategorinotater kat;

  int sum = 0;
  for (int m = 1; m <= engine::kKamper; ++m) sum += engine::poeng(sys, m, engine::tegn(korrekt, m));
  if (sum < sys.PoengMin || sum > sys.PoengMax)
    ut.push_back("Summa poäng: " + grenser(sum, sys.PoengMin, sys.PoengMax));

  for (const Gruppe g : kGrupperekkefolge) {
    for (const engine::Betingelse& b : engine::gruppe(g)) {
      if (!avledet.Aktiv[static_cast<std::size_t>(b.indeks())]) continue;
      const engine::Reduksjon& r = engine::red(sys, b);
      bool rose = false;
      const bool fjernet = rad.kjor([&](engine::Kontekst& k,
                                        engine::Rekkeliste& l) { engine::SjekkBetingelse(k, l, 0, b, r); },
                                    r.Kat, rose);
      if (fjernet) {
        const auto& f = rad.feilverdi();
        std::string verdi = std::to_string(f[1]);
        if (engine::maalVerdi(b.maal, 0, b.kode).tre) verdi += "/" + std::to_string(f[2]) + "/" + std::to_string(f[3]);
        const bool andre = g == Gruppe::TegnRed2 || g == Gruppe::PoengRed2;
        ut.push_back(b.tekst + std::string(andre ? " 2: " : ": ") + verdi + " (" + std::to_string(r.Min) + "-" +
                     std::to_string(r.Max) + ")");
      } else if (r.Kat >= 1 && r.Kat <= engine::kKategorier) {
        kat.legg(r.Kat, rose, b.tekst);
      }
    }
  }

  if (avledet.NoenUtgangAktiv) {
    for (int j = 1; j <= engine::kUtganger; ++j) {
      if (!avledet.UtgangAktiv[static_cast<std::size_t>(j - 1)]) continue;
      const engine::UtgangRec& u = sys.Utgang[j - 1];
      engine::Utgangsfeil feil{};
      bool rose = false;
      const bool fjernet = rad.kjor([&](engine::Kontekst& k,
                                        engine::Rekkeliste& l) { engine::SjekkUtgang(k, l, 0, u, feil); },
                                    u.Kat, rose);
      // The failed entries: rights first, then the additions when they count.
      std::vector<std::string> feilet;
      const auto oppforing = [&](int e, std::string_view tekst) {
        const auto& f = feil[static_cast<std::size_t>(e)];
        if (f[0] != 0) feilet.push_back(std::string(tekst) + ": " + grenser(f[1], f[2], f[3]));
      };
      oppforing(0, "Min. - max.");
      if (u.TilleggAktiv != 0)
        for (int e = 1; e <= tjeneste::kTilleggRader; ++e) oppforing(e, tjeneste::kTilleggstekster[e - 1]);
      if (fjernet) {
        ut.push_back("Utgångsrad " + std::to_string(j) + ":");
        for (const auto& f : feilet) ut.push_back("  " + f);
      } else if (u.Kat >= 1 && u.Kat <= engine::kKategorier) {
        std::string notat = "Utgångsrad " + std::to_string(j);
        for (const auto& f : feilet) notat += ";    " + f;
        kat.legg(u.Kat, rose, notat);
      }
    }
  }

  for (int k = 1; k <= engine::kKategorier; ++k) {
    if (!avledet.KatIBruk[static_cast<std::size_t>(k)]) continue;
    const engine::KategoriRec& grense = sys.Kategori[k - 1];
    const int n = kat.oppfylt[static_cast<std::size_t>(k)];
    if (n >= grense.Min && n <= grense.Max) continue;
    ut.push_back("Kategori " + std::to_string(k) + " (" + std::to_string(grense.Min) + "-" +
                 std::to_string(grense.Max) + "):");
    std::string_view notater = kat.notater[static_cast<std::size_t>(k)];
    while (!notater.empty()) {
      const std::size_t slutt = notater.find(';');
      ut.push_back("  " + std::string(notater.substr(0, slutt)));
      notater.remove_prefix(slutt == std::string_view::npos ? notater.size() : slutt + 1);
    }
  }
  return ut;
}

}  // namespace prize
