#include "Garanti.h"

#include <algorithm>
#include <vector>

#include "Xtra.h"

// Garantireduksjon, step by step as the player's rows require, with the row-pair work done on
// compact arrays: the rows' words, their marks and, for every free row, its degree (the number of
// free rows within the radius), kept up to date as rows are covered. Covering asks the neighbour
// index for the rows within reach instead of comparing with every row, and the degree count
// that the approximate mode repeats at the start of each sweep reads the kept degrees instead
// of comparing every pair again. Marks and their order are exactly those of the plain
// row-by-row procedure.

namespace engine {
namespace {

constexpr std::int32_t kFri = 1000;  // marks from here up are free rows; 1000 + degree while counting
constexpr int kLikeForApproks = 50;  // degree equal to the previous row's this often: approximate
constexpr std::int64_t kApproksTreff = 100;

// Positions p >= 1 in order whose mark equals J or, when alleFrie, is free: f(p) returns true to stop.
template <class F>
__attribute__((always_inline)) inline void forKandidater(const std::int32_t* merke, std::size_t n, std::int32_t J,
                                                         bool alleFrie, F&& f) {
  for (std::size_t p = 1; p < n; ++p)
    if (merke[p] == J || (alleFrie && merke[p] >= kFri))
      if (f(p)) return;
}

__attribute__((target_clones("arch=x86-64-v3", "default"))) int avstandTil(Rekke a, Rekke b) {
  return avstand(a, b);
}

class Dekning {
 public:
  Dekning(Kontekst& k, RekkeNode* noder, std::size_t n, int nivaa, int antallSikre, int totalSteg,
            const Garantioppsett& o)
      : k_(k),
        noder_(noder),
        n_(n),
        s_(14 - nivaa),
        dd0_(13 - antallSikre),
        totalSteg_(totalSteg),
        oppsett_(o),
        rad_(lesRader(noder, n)),
        naboer_(rad_.data(), n, s_, o.metode) {}

  void kjor();

 private:
  static std::vector<Rekke> lesRader(const RekkeNode* noder, std::size_t n) {
    std::vector<Rekke> r(n);
    for (std::size_t i = 0; i < n; ++i) r[i] = noder[i].rekke;
    return r;
  }
  [[nodiscard]] bool fri(std::size_t i) const { return merke_[i] >= kFri; }
  bool avbryt() {
    if (k_.puls.avbrutt()) avbrutt_ = true;
    return avbrutt_;
  }
  void settMerke(std::size_t i, std::int32_t m) {
    if (!L_ && fri(i)) --hist_[static_cast<std::size_t>(merke_[i])];
    merke_[i] = m;
    if (!L_ && fri(i)) ++hist_[static_cast<std::size_t>(m)];
  }

  void tellGrader();
  void senterlokke();
  bool dekk(std::size_t C);
  bool velgNeste(std::size_t& C, std::size_t& p);
  void skannEksakt(std::size_t& C, std::size_t& p, std::int64_t& m, int& dd);
  bool finnesOver1000() const {
    return std::any_of(merke_.begin(), merke_.end(), [](std::int32_t m) { return m > kFri; });
  }

  Kontekst& k_;
  RekkeNode* noder_;
  const std::size_t n_;
  const int s_;
  const int dd0_;
  const int totalSteg_;
  const Garantioppsett& oppsett_;
  std::vector<Rekke> rad_;
  Naboer naboer_;

  std::vector<std::int32_t> merke_;
  std::vector<std::int32_t> grad_;  // free rows: free rows within the radius
  std::vector<std::int32_t> hist_;  // exact mode: free rows per mark
  std::int64_t systemrekker_ = 0;

  bool L_ = false;
  std::int32_t J_ = kFri;
  std::size_t I_ = 0;
  int c_ = 100;
  std::int64_t j_ = 100;
  std::int64_t terskel_ = 0;
  std::int64_t v_ = 0;
  bool P_ = false;
  bool avbrutt_ = false;

  // Work space of a cover.
  std::vector<std::size_t> dekket_;
  std::vector<std::size_t> beroert_;
  std::vector<std::uint32_t> stempel_;  // == runde_: in the cover's set / touched
  std::vector<std::uint32_t> rorStempel_;
  std::vector<std::int32_t> m0_, foran_;
  std::uint32_t runde_ = 0;
  std::vector<std::size_t> treff_;
};

void Dekning::kjor() {
  merke_.resize(n_);
  for (std::size_t i = 0; i < n_; ++i) {
    const std::int32_t m = noder_[i].Merke;
    systemrekker_ += teller(noder_[i].Merke);
    merke_[i] = (m == 0 || m > kFri) ? kFri : m;
  }
  terskel_ = systemrekker_ / 20;
  grad_.assign(n_, 0);
  hist_.assign(static_cast<std::size_t>(kFri) + n_ + 1, 0);
  stempel_.assign(n_, 0);
  rorStempel_.assign(n_, 0);
  m0_.assign(n_, 0);
  foran_.assign(n_, 0);
  for (std::size_t i = 0; i < n_ && !avbrutt_; ++i) {
    if (!fri(i)) continue;
    std::int32_t g = 0;
    naboer_.forHver(i, [&](std::size_t j) { g += fri(j); });
    grad_[i] = g;
    if (k_.puls.etterRad()) avbrutt_ = true;
  }
  if (!avbrutt_) tellGrader();

  // Sweeps.
  while (!avbrutt_) {
    v_ = 0;
    if (P_ && L_) {
      tellGrader();
      if (avbrutt_) break;
    }
    P_ = false;
    if (J_ > kFri) senterlokke();
    if (avbryt()) break;
    if (!P_ && finnesOver1000()) {
      P_ = true;
      L_ = true;
    }
    if (!P_) break;
  }

  if (!avbrutt_) {
    const auto fri = std::find_if(merke_.begin(), merke_.end(), [](std::int32_t m) { return m > kFri; });
    if (fri != merke_.end())
      k_.melding(kIkkeGarantertTittel,
                 ikkeGarantertTekst(rad_[static_cast<std::size_t>(fri - merke_.begin())], oppsett_.supportEpost));
  }
  for (std::size_t i = 0; i < n_; ++i) noder_[i].Merke = static_cast<std::uint16_t>(std::min(merke_[i], 65535));
}

// Steps 1 and 2: free rows back to 1000, then 1000 + degree in list order until the count stops
// (approximate mode) or ends; J and I are the greatest degree and its first row.
void Dekning::tellGrader() {
  L_ = false;
  int K = 0;
  J_ = kFri;
  I_ = 0;
  const bool stor = systemrekker_ > oppsett_.storGrense;
  std::size_t stopp = n_;
  for (std::size_t a = 0; a < n_; ++a) {
    if (fri(a)) {
      merke_[a] = kFri + grad_[a];
      if (stor && a > 0 && merke_[a] == merke_[a - 1] && ++K == kLikeForApproks) {
        L_ = true;
        stopp = a;
        break;
      }
    }
    if (merke_[a] > J_) {
      J_ = merke_[a];
      I_ = a;
    }
    if (k_.puls.etterRad()) {
      avbrutt_ = true;
      return;
    }
  }
  // The rows after a stopped count hold the part of their degree that the rows before gave them.
  // When no counted row had a degree that part is 0. Otherwise their marks are never read before
  // the next count: the sweep's first centre covers a row, so the sweep is followed by a recount.
  for (std::size_t b = stopp + 1; b < n_; ++b)
    if (fri(b)) merke_[b] = J_ > kFri ? kFri + grad_[b] : kFri;
  if (!L_) {
    std::fill(hist_.begin(), hist_.end(), 0);
    for (std::size_t i = 0; i < n_; ++i)
      if (fri(i)) ++hist_[static_cast<std::size_t>(merke_[i])];
  }
}

void Dekning::senterlokke() {
  std::size_t C = I_;
  std::size_t p = 0;
  for (;;) {
    const bool treff = dekk(C);
    if (avbrutt_) return;
    // A cover that takes out nothing in approximate mode would be chosen again for ever.
    if (L_ && !treff) return;
    if (treff && fri(C)) {
      if (++c_ == 1000) c_ = 101;
      settMerke(C, c_);
    }
    if (j_ > terskel_) {
      terskel_ += systemrekker_ / 20;
      const int steg = ++k_.steg;
      if (k_.gauge && totalSteg_ > 0) k_.gauge(std::min(100, static_cast<int>(std::int64_t{steg} * 100 / totalSteg_)));
    }
    if (k_.puls.etterRad()) avbrutt_ = true;
    if (avbrutt_) return;
    if (!velgNeste(C, p)) return;
  }
}

// Step 3.2.1: every free row within the radius of C is taken out. In exact mode each one lowers
// the degree of its free neighbours, and v counts the rows outside the radius whose mark equals J
// at the moment the row-by-row walk reaches them.
bool Dekning::dekk(std::size_t C) {
  dekket_.clear();
  naboer_.forHver(C, [&](std::size_t x) {
    if (fri(x)) dekket_.push_back(x);
  });
  if (dekket_.empty()) {
    if (!L_) v_ = (J_ >= kFri ? hist_[static_cast<std::size_t>(J_)] : 0) - (fri(C) && merke_[C] == J_);
    return false;
  }
  std::sort(dekket_.begin(), dekket_.end());
  ++runde_;
  for (const std::size_t x : dekket_) stempel_[x] = runde_;
  if (L_) {
    for (const std::size_t x : dekket_) merke_[x] = 1;
    for (const std::size_t x : dekket_) {
      naboer_.forHver(x, [&](std::size_t y) {
        if (fri(y)) --grad_[y];
      });
      ++j_;
      if (k_.puls.etterRad()) {
        avbrutt_ = true;
        break;
      }
    }
    P_ = true;
    return true;
  }

  std::int64_t v = J_ >= kFri ? hist_[static_cast<std::size_t>(J_)] : 0;
  v -= fri(C) && merke_[C] == J_;
  for (const std::size_t x : dekket_) v -= merke_[x] == J_;
  beroert_.clear();
  for (const std::size_t x : dekket_) {
    settMerke(x, 1);
    naboer_.forHver(x, [&](std::size_t y) {
      if (!fri(y)) return;
      if (y != C && stempel_[y] != runde_) {
        if (rorStempel_[y] != runde_) {
          rorStempel_[y] = runde_;
          m0_[y] = merke_[y];
          foran_[y] = 0;
          beroert_.push_back(y);
        }
        if (y > x) ++foran_[y];
      }
      settMerke(y, merke_[y] - 1);
      --grad_[y];
    });
    ++j_;
    P_ = true;
    if (k_.puls.etterRad()) {
      avbrutt_ = true;
      return true;
    }
  }
  for (const std::size_t y : beroert_) v += (m0_[y] - foran_[y] == J_) - (m0_[y] == J_);
  v_ = v;
  return true;
}

// Step 3.2.4: the next centre. Returns false when the centre loop ends (step 5).
bool Dekning::velgNeste(std::size_t& C, std::size_t& p) {
  for (;;) {
    std::int64_t m = 0;
    int dd = dd0_;
    if (L_) {
      // Approximate mode: the 101st free row at distance dd or more. A scan that finds fewer goes
      // straight to step 5 with p on the last row, which ends the loop.
      bool funnet = false;
      const Rekke rc = rad_[C];
      forKandidater(merke_.data(), n_, J_, true, [&](std::size_t q) {
        if (avstandTil(rad_[q], rc) >= dd && ++m > kApproksTreff) {
          C = q;
          p = q;
          funnet = true;
          return true;
        }
        return false;
      });
      if (!funnet) return false;
    } else {
      skannEksakt(C, p, m, dd);
    }
    if (dd <= 3) --J_;
    v_ = m;
    if (C == p || J_ <= kFri || (L_ && j_ > systemrekker_ / 2)) break;
    if (avbryt()) break;
  }
  return p != n_ - 1 && !avbryt();
}

// The exact-mode scans of step 3.2.4 up to step 4: candidates are the rows whose mark equals J; a
// hit lies at distance dd or more from C, and the scan stops with C at the hit that makes m exceed
// v / 10. Scans that cannot stop (no hit at this dd, or the same hits again) are not repeated
// row by row: their outcome follows from one scan.
void Dekning::skannEksakt(std::size_t& C, std::size_t& p, std::int64_t& m, int& dd) {
  const std::int64_t grense = v_ / 10;
  const Rekke rc = rad_[C];
  for (;;) {
    treff_.clear();
    int maksD = -1;
    bool sisteErTreff = false;
    const std::int64_t trengs = grense + 1 - m;  // hits still needed in this scan
    forKandidater(merke_.data(), n_, J_, false, [&](std::size_t q) {
      const int D = avstandTil(rad_[q], rc);
      maksD = std::max(maksD, D);
      sisteErTreff = D >= dd;
      if (sisteErTreff) {
        treff_.push_back(q);
        if (static_cast<std::int64_t>(treff_.size()) == trengs) return true;
      }
      return false;
    });
    const auto h = static_cast<std::int64_t>(treff_.size());
    if (h == trengs) {
      C = treff_.back();
      p = C;
      m += h;
      return;
    }
    p = n_ - 1;
    if (avbryt()) {
      m += h;
      return;
    }
    if (h == 0) {
      // dd goes down one scan at a time to the first value with a hit, or to 3.
      if (dd > 3 && maksD >= 4) {
        dd = maksD;
        continue;
      }
      dd = dd > 3 ? 3 : dd - 1;
      return;
    }
    m += h;
    if (sisteErTreff || dd <= 3) return;
    // The same hits come again in every further scan until m exceeds v / 10.
    const std::int64_t rest = grense + 1 - m;
    const std::int64_t runder = (rest - 1) / h;
    m += runder * h;
    const std::int64_t nr = rest - runder * h;
    C = treff_[static_cast<std::size_t>(nr - 1)];
    p = C;
    m += nr;
    return;
  }
}

std::string ikkeGarantertRad(Rekke rad) {
  std::string s = "(";
  for (int m = 1; m <= kKamper; ++m) {
    static constexpr char kTegn[] = {' ', '1', 'x', '2'};
    s += kTegn[tegn(rad, m)];
    if (m % 3 == 0 && m < kKamper) s += ' ';
  }
  return s + ")";
}

}  // namespace

std::string ikkeGarantertTekst(Rekke rad, std::string_view supportEpost) {
  std::string t = "Garanti-rutinen slapp gjennom ikke garantert kupong:\r\n";
  t += ikkeGarantertRad(rad) + "\r\n";
  t += "Lagre systemet, avslutt Kovanta, start det opp igjen,\r\n";
  t += "åpne systemet og beregn igjen!\r\n";
  t += "Kommer meldingen igjen, kontakt Tandrel\r\n";
  t += "(";
  t += supportEpost;
  t += ")\r\n";
  return t;
}

void Garantireduksjon(Kontekst& k, Rekkeliste& liste, std::size_t start, int nivaa, int antallSikre, int totalSteg,
                      const Garantioppsett& oppsett) {
  if (oppsett.utsatt != nullptr) oppsett.utsatt->clear();
  if (start >= liste.size()) return;
  Dekning r(k, liste.data() + start, liste.size() - start, nivaa, antallSikre, totalSteg, oppsett);
  r.kjor();
}

void garantiIPartisjon(Kontekst& k, Rekkeliste& liste, std::size_t start, std::uint8_t garanti, int antallSikre,
                       int totalSteg) {
  switch (garanti) {
    case 12:
    case 11:
    case 10:
      Garantireduksjon(k, liste, start, garanti, antallSikre, totalSteg);
      break;
    case 9:
      xtraIPartisjon(k, liste, start, totalSteg);
      break;
    default:
      break;
  }
}

}  // namespace engine
