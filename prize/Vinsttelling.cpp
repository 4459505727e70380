#include "Vinsttelling.h"

#include <cstdio>

#include "Missanalyse.h"
#include "engine/Modell.h"

namespace prize {
namespace {

int feil(engine::Rekke rad, engine::Rekke resultat) {
  int n = 0;
  for (int m = 1; m <= engine::kKamper; ++m) n += engine::tegn(rad, m) != engine::tegn(resultat, m);
  return n;
}

std::string& celle(Resultattabell& t, int m, int s) { return t.kamp(m).tegn[static_cast<std::size_t>(s - 1)]; }

// Rows per number of errors 0..3 under a result, of the rows with at least `beste` right.
std::array<std::int64_t, 4> naere(std::span<const engine::RekkeNode> rader, engine::Rekke resultat, int beste) {
  std::array<std::int64_t, 4> ut{};
  for (const auto& n : rader) {
    if (!engine::teller(n)) continue;
    const int f = feil(n.rekke, resultat);
    if (f <= 3 && engine::kKamper - f >= beste) ++ut[static_cast<std::size_t>(f)];
  }
  return ut;
}

}  // namespace

engine::Rekke resultatrekke(const Resultattabell& t) {
  engine::Rekke r = 0;
  for (int m = 1; m <= engine::kKamper; ++m)
    for (int s = 1; s <= 3; ++s)
      if (t.kamp(m).tegn[static_cast<std::size_t>(s - 1)] == "X") r = engine::medTegn(r, m, s);
  return r;
}

Telling tell(Resultattabell& t, const engine::SystemRec& sys, const engine::Avledet& avledet,
             std::span<const engine::RekkeNode> rader) {
  Telling ut;
  bool utenforRamme = false;
  ut.komplett = true;
  for (int m = 1; m <= engine::kKamper; ++m) {
    bool merket = false;
    for (int s = 1; s <= 3; ++s) {
      std::string& c = celle(t, m, s);
      if (c != "X") {
        c.clear();
        continue;
      }
      merket = true;
      utenforRamme = utenforRamme || !engine::dekket(sys.Tegn, m, s);
    }
    ut.komplett = ut.komplett && merket;
  }
  const engine::Rekke resultat = resultatrekke(t);

  std::array<std::int64_t, 4> betalt{};
  for (std::size_t i = 0; i < 4; ++i) betalt[i] = utbetaling(t.utbetaling[i]);

  int nummer = 0;
  for (const auto& n : rader) {
    if (!engine::teller(n)) continue;
    ++nummer;
    const int ratt = engine::kKamper - feil(n.rekke, resultat);
    if (ratt >= 1) ++ut.antall[static_cast<std::size_t>(ratt)];
    if (ratt >= 9) ut.vinnere.push_back({(nummer - 1) / 10 + 1, nummer % 10 == 0 ? 10 : nummer % 10, ratt});
    if (ratt > ut.beste) ut.beste = ratt;
  }
  for (int r = 13; r >= 10; --r) ut.totalVinst += ut.antall[static_cast<std::size_t>(r)] * betalt[13 - r];

  // Hints: the signs of the best rows on their wrong matches ("*"), of the rows one right below
  // them where no "*" stands ("!").
  for (const auto& n : rader) {
    if (!engine::teller(n)) continue;
    const int ratt = engine::kKamper - feil(n.rekke, resultat);
    if (ratt < ut.beste - 1) continue;
    for (int m = 1; m <= engine::kKamper; ++m) {
      const int s = engine::tegn(n.rekke, m);
      if (s == engine::tegn(resultat, m) || s == 0) continue;
      std::string& c = celle(t, m, s);
      if (c.empty()) c = "!";
      if (ratt == ut.beste && c == "!") c = "*";
    }
  }
  // A "!" stays only where that outcome would have given more rows in the highest class in which
  // the counts differ.
  const std::array<std::int64_t, 4> ekte{ut.antall[13], ut.antall[12], ut.antall[11], ut.antall[10]};
  for (int m = 1; m <= engine::kKamper; ++m)
    for (int s = 1; s <= 3; ++s) {
      std::string& c = celle(t, m, s);
      if (c != "!") continue;
      c.clear();
      const auto ny = naere(rader, engine::medTegn(resultat, m, s), ut.beste);
      for (int f = 3; f >= 0; --f) {
        const auto i = static_cast<std::size_t>(f);
        if (ny[i] < ekte[i]) c.clear();
        if (ny[i] > ekte[i]) c = "!";
      }
    }

  if (utenforRamme) ut.miss.emplace_back("Teckenramen");
  if (ut.komplett)
    for (auto& linje : missanalyse(sys, avledet, resultat)) ut.miss.push_back(std::move(linje));
  return ut;
}

std::string vinsttekst(std::int64_t vinst) {
  std::string siffer = std::to_string(vinst);
  std::string ut;
  for (std::size_t i = 0; i < siffer.size(); ++i) {
    if (i > 0 && (siffer.size() - i) % 3 == 0) ut += ' ';
    ut += siffer[i];
  }
  return ut;
}

std::string vinstlinje(const Vinstrad& v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%5d%8d      %d", v.kupong, v.rad, v.ratt);
  return buf;
}

std::vector<std::string> oversikt(const Telling& t) {
  std::vector<std::string> ut;
  for (int n = 13; n >= 1; --n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%2d rätt:   %5lld", n,
                  static_cast<long long>(t.antall[static_cast<std::size_t>(n)]));
    ut.emplace_back(buf);
    if (n == 10 || n == 7 || n == 4 || n == 1) ut.emplace_back(30, '-');
  }
  return ut;
}

}  // namespace prize
