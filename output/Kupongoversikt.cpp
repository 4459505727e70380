#include "Kupongoversikt.h"

#include <algorithm>

#include "Spilterader.h"

namespace output {
namespace {

constexpr std::string_view kKolonneskille = "   ";

std::string kupongstrek(std::int64_t antall) {
  const std::string tall = std::to_string(antall);
  const int streker = 15 - static_cast<int>(tall.size());
  return std::string(static_cast<std::size_t>(std::max(streker, 0)), '-') + " " + tall;
}

std::string blanke(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The lines of one page, column by column; where the rows ran out.
struct Side {
  std::vector<std::string> linjer;
  int kolonne = 1;        // the column the last row went into
  std::size_t neste = 0;  // that column's next line
  bool tom = false;       // the rows ran out on this page
};

class Bygger {
 public:
  Bygger(std::span<const engine::Rekke> rader, int kolonner, int blokker)
      : rader_(rader), kolonner_(kolonner), blokker_(blokker) {}

  Side side() {
    Side s;
    for (int kol = 1; kol <= kolonner_; ++kol) {
      s.kolonne = kol;
      s.neste = 0;
      for (int blokk = 1; blokk <= blokker_; ++blokk) {
        for (int i = 0; i < 10; ++i) {
          if (brukt_ == rader_.size()) {
            s.tom = true;
            return s;
          }
          legg(s, oversiktsrad(rader_[brukt_++]));
        }
        if (brukt_ == rader_.size()) {
          s.tom = true;
          return s;
        }
        legg(s, kupongstrek(static_cast<std::int64_t>(brukt_)));
      }
    }
    return s;
  }

  [[nodiscard]] std::size_t brukt() const { return brukt_; }

  // The first column adds the line, the others append to it.
  static void legg(Side& s, const std::string& tekst) {
    if (s.kolonne == 1 || s.neste >= s.linjer.size())
      s.linjer.push_back(tekst);
    else
      s.linjer[s.neste] += std::string(kKolonneskille) + tekst;
    ++s.neste;
  }

 private:
  std::span<const engine::Rekke> rader_;
  int kolonner_;
  int blokker_;
  std::size_t brukt_ = 0;
};

// The last block's coupon line and the total of coupons, on the last page.
void avslutt(Side& s, std::size_t brukt, std::int32_t kuponger) {
  if (s.linjer.size() < 2) return;
  Bygger::legg(s, kupongstrek(static_cast<std::int64_t>(brukt)));
  const std::string antall = "Antal";
  const std::string kup = "kuponger: " + std::to_string(kuponger);
  const std::size_t siste = s.linjer.size() - 1;
  const std::size_t strek = s.neste - 1;  // the coupon line just written
  if (s.kolonne == 1 || strek >= siste) {
    s.linjer.insert(s.linjer.end(), {" ", antall, kup});
    return;
  }
  // Two and three lines below the coupon line, moved up so as to stay within the page.
  const std::size_t kupRad = std::min(strek + 3, siste);
  s.linjer[kupRad - 1] += std::string(kKolonneskille) + antall;
  s.linjer[kupRad] += std::string(kKolonneskille) + kup;
}

}  // namespace

int tegnlengde(std::string_view utf8) {
  int n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
  return n;
}

std::string oversiktsrad(engine::Rekke rad) {
  const std::string t = tegnene(rad);
  return t.substr(0, 3) + " " + t.substr(3, 3) + " " + t.substr(6, 3) + " " + t.substr(9);
}

Kupongoversikt kupongoversikt(const Oversiktshode& hode, std::span<const engine::Rekke> rader, int kolonner,
                              int blokker) {
  Kupongoversikt ut;
  const std::vector<std::string> overskrift = {
      "Kupongöversikt Kovanta - " + hode.spel + " - vecka " + std::to_string(hode.uke) + " (" + hode.dato + ")", " ",
      "Antal rader: " + std::to_string(hode.systemrekker) + "   Antal kuponger: " + std::to_string(hode.kuponger), " "};
  ut.skjerm = overskrift;
  ut.utskrift = overskrift;

  Bygger bygger(rader, kolonner, blokker);
  for (int sidetall = 1;; ++sidetall) {
    Side side = bygger.side();
    if (side.tom) {
      avslutt(side, bygger.brukt(), hode.kuponger);
      ut.skjerm.insert(ut.skjerm.end(), side.linjer.begin(), side.linjer.end());
      ut.utskrift.insert(ut.utskrift.end(), side.linjer.begin(), side.linjer.end());
      return ut;
    }
    ut.skjerm.insert(ut.skjerm.end(), side.linjer.begin(), side.linjer.end());
    ut.utskrift.insert(ut.utskrift.end(), side.linjer.begin(), side.linjer.end());
    const std::string fot = "~ Sida " + std::to_string(sidetall) + " ~";
    const int sist = side.linjer.empty() ? 0 : tegnlengde(side.linjer.back());
    ut.skjerm.push_back(blanke((sist - tegnlengde(fot)) / 2) + fot);
    ut.skjerm.emplace_back(" ");
    ut.utskrift.emplace_back("\f");
    ut.utskrift.push_back("Sida " + std::to_string(sidetall + 1) + " av ");
  }
}

std::vector<std::vector<std::string>> utskriftssider(const std::vector<std::string>& utskrift) {
  const auto sider = 1 + std::count_if(utskrift.begin(), utskrift.end(),
                                       [](const std::string& l) { return l.starts_with('\f'); });
  std::vector<std::vector<std::string>> ut(1);
  int bredest = 0;
  for (const std::string& linje : utskrift) {
    if (linje.starts_with('\f')) {
      ut.emplace_back();
      continue;
    }
    if (linje.find(" av ") != std::string::npos) {
      const std::string hel = linje + std::to_string(sider);
      ut.back().push_back(blanke((bredest - tegnlengde(hel)) / 2) + hel);
      ut.back().emplace_back();
      bredest = 0;
      continue;
    }
    ut.back().push_back(linje);
    bredest = std::max(bredest, tegnlengde(linje));
  }
  return ut;
}

}  // namespace output
