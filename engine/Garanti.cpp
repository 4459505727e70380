#include "Garanti.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <vector>

#include "Garantiskann.h"

#include "Xtra.h"

// Garantireduksjon on compact arrays: the rows' packed words and their marks, where a free row's
// mark always holds 1000 + its degree (the free rows within the radius), kept up to date as rows
// are covered. Covering asks the neighbour index for the rows within reach instead of comparing
// with every row; the degree count that the approximate mode repeats at the start of each sweep
// then only reads the marks; the scans for the next centre run over the two arrays eight rows at
// a time.
//
// The approximate mode, as the reduction is defined, does not lower degrees while it covers; the
// marks it reads are then those of its last count. Which it reads: the first row of the greatest
// degree and the rows counted before the count stopped (equal to the kept degrees, as nothing was
// covered since), whether some row is above 1000 at the end of a sweep that covered nothing (the
// rows after the stop hold only what the rows before gave them, which is 0 when those have no
// degree), and the candidates of its scans (every free row, whatever its mark). So kept degrees
// give the same marks everywhere the reduction looks.

namespace engine {
namespace {

using garantiskann::kFri;
constexpr int kLikeForApproks = 50;  // degree equal to the previous row's this often: approximate
constexpr std::size_t kApproksTreff = 100;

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
        naboer_(rad_.data(), n, s_, o.metode),
        varierende_(varierendeKamper(rad_)) {}

  void kjor();

 private:
  static std::vector<Rekke> lesRader(const RekkeNode* noder, std::size_t n) {
    std::vector<Rekke> r(n);
    for (std::size_t i = 0; i < n; ++i) r[i] = noder[i].rekke;
    return r;
  }
  // No two rows of the list differ in more matches than this.
  static int varierendeKamper(const std::vector<Rekke>& r) {
    Rekke x = 0;
    for (const Rekke a : r) x |= a ^ r.front();
    return std::popcount((x | (x >> 1)) & kLavBit);
  }
  [[nodiscard]] bool fri(std::size_t i) const { return merke_[i] >= kFri; }
  bool avbryt() {
    if (k_.puls.avbrutt()) avbrutt_ = true;
    return avbrutt_;
  }
  [[nodiscard]] std::int64_t medMerkeJ() const {
    return J_ >= kFri ? garantiskann::antallLik(merke_.data(), n_, J_) : 0;
  }
  // Some row above 1000 as the procedure's marks stand: after a stopped count, the rows after the
  // stop hold 1000 whenever the rows up to it do.
  [[nodiscard]] std::size_t forsteOver1000() const {
    const std::size_t slutt = stopp_ < n_ ? stopp_ + 1 : n_;
    for (std::size_t i = 0; i < slutt; ++i)
      if (merke_[i] > kFri) return i;
    return n_;
  }

  void tellGrader();
  void senterlokke();
  bool dekk(std::size_t C);
  bool velgNeste(std::size_t& C, std::size_t& p);
  void skannEksakt(std::size_t C0, std::size_t& C, std::size_t& p, std::int64_t& m, int& dd);

  Kontekst& k_;
  RekkeNode* noder_;
  const std::size_t n_;
  const int s_;
  const int dd0_;
  const int totalSteg_;
  const Garantioppsett& oppsett_;
  std::vector<Rekke> rad_;
  Naboer naboer_;
  const int varierende_;

  std::vector<std::int32_t> merke_;
  std::int64_t systemrekker_ = 0;
  std::size_t stopp_ = 0;  // row at which the last degree count stopped; n_: it ran to the end

  bool L_ = false;
  std::int32_t J_ = kFri;
  std::size_t I_ = 0;
  int c_ = 100;
  std::int64_t j_ = 100;
  std::int64_t terskel_ = 0;
  std::int64_t v_ = 0;
  bool P_ = false;
  bool avbrutt_ = false;

  // Work space of a cover: per row the round it was last seen in (2 * round: in the cover's set,
  // 2 * round + 1: a free row outside it that a covered row lowered), its mark before the cover
  // and how many covered rows before it in the list lowered it.
  struct Beroert {
    std::uint32_t runde = 0;
    std::int32_t m0 = 0;
    std::int32_t foran = 0;
  };
  std::vector<Beroert> beroert_;
  std::vector<std::size_t> dekket_;
  std::vector<std::size_t> utenfor_;
  std::uint32_t runde_ = 0;
  std::vector<std::uint32_t> treff_;
};

void Dekning::kjor() {
  merke_.resize(n_);
  for (std::size_t i = 0; i < n_; ++i) {
    const std::int32_t m = noder_[i].Merke;
    systemrekker_ += teller(noder_[i].Merke);
    merke_[i] = (m == 0 || m > kFri) ? kFri : m;
  }
  terskel_ = systemrekker_ / 20;
  beroert_.assign(n_, Beroert{});
  for (std::size_t i = 0; i < n_; ++i)
    if (!fri(i)) naboer_.deaktiver(i);
  // Degrees. The index counts only active rows, which are the free ones; the scan counts every
  // row within the radius, so it is told the free ones by their marks.
  for (std::size_t i = 0; i < n_ && !avbrutt_; ++i) {
    if (!fri(i)) continue;
    std::int32_t g = 0;
    if (naboer_.indeksert())
      g = static_cast<std::int32_t>(naboer_.antallAktive(i));
    else
      naboer_.forHver(i, [&](std::size_t j) { g += merke_[j] >= kFri; });
    merke_[i] = kFri + g;  // rows after i are counted as free by their mark, which stays >= 1000
    if (k_.puls.etterRad()) avbrutt_ = true;
  }
  if (!avbrutt_) tellGrader();

  // Sweeps.
  while (!avbrutt_) {
    v_ = 0;
    if (P_ && L_) tellGrader();
    if (avbrutt_) break;
    P_ = false;
    if (J_ > kFri) senterlokke();
    if (avbryt()) break;
    if (!P_ && forsteOver1000() < n_) {
      P_ = true;
      L_ = true;
    }
    if (!P_) break;
  }

  if (!avbrutt_) {
    const std::size_t fri = forsteOver1000();
    if (fri < n_ && k_.ikkeGarantert) k_.ikkeGarantert(rad_[fri]);
  }
  for (std::size_t i = 0; i < n_; ++i) {
    // A finished reduction leaves its free rows at 1000 (those after a stopped count never held
    // more); a cancelled one leaves their degrees.
    const std::int32_t m = fri(i) && !avbrutt_ && i > stopp_ ? kFri : merke_[i];
    noder_[i].Merke = static_cast<std::uint16_t>(std::min(m, 65535));
  }
}

// The degree count (free rows back to 1000, then 1000 + degree), here a read of the kept degrees. In a partition above the size
// limit it stops at the 50th free row whose degree equals the row's before it (approximate mode);
// J and I are the greatest degree among the rows before the stop and its first row.
void Dekning::tellGrader() {
  const bool stor = systemrekker_ > oppsett_.storGrense;
  stopp_ = stor ? garantiskann::likeForrige(merke_.data(), n_, kLikeForApproks) : n_;
  L_ = stopp_ < n_;
  std::tie(J_, I_) = garantiskann::storst(merke_.data(), stopp_);
  if (k_.puls.etterRad()) avbrutt_ = true;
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
      merke_[C] = c_;
      naboer_.deaktiver(C);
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

// Covering with C: every free row within the radius of C is taken out, each lowering the degree of its
// free neighbours. In exact mode v counts the free rows outside the radius whose mark equals J at
// the moment the row-by-row walk reaches them: their mark then is the mark before the cover less
// the covered rows before them in the list that lie within their radius.
bool Dekning::dekk(std::size_t C) {
  dekket_.clear();
  naboer_.forHver(C, [&](std::size_t x) {
    if (fri(x)) dekket_.push_back(x);
  });
  const bool eksakt = !L_;
  if (eksakt) {
    v_ = medMerkeJ() - (fri(C) && merke_[C] == J_);
    for (const std::size_t x : dekket_) v_ -= merke_[x] == J_;
  }
  if (dekket_.empty()) return false;
  std::sort(dekket_.begin(), dekket_.end());
  ++runde_;
  const std::uint32_t inne = 2 * runde_;
  const std::uint32_t ute = inne + 1;
  for (const std::size_t x : dekket_) beroert_[x].runde = inne;
  utenfor_.clear();
  for (const std::size_t x : dekket_) {
    merke_[x] = 1;
    naboer_.deaktiver(x);
    naboer_.forHver(x, [&](std::size_t y) {
      if (merke_[y] < kFri) return;
      if (eksakt && y != C) {
        Beroert& b = beroert_[y];
        if (b.runde != inne) {
          if (b.runde != ute) {
            b.runde = ute;
            b.m0 = merke_[y];
            b.foran = 0;
            utenfor_.push_back(y);
          }
          b.foran += y > x;
        }
      }
      --merke_[y];
    });
    ++j_;
    P_ = true;
    if (k_.puls.etterRad()) {
      avbrutt_ = true;
      return true;
    }
  }
  if (eksakt)
    for (const std::size_t y : utenfor_) {
      const Beroert& b = beroert_[y];
      v_ += (b.m0 - b.foran == J_) - (b.m0 == J_);
    }
  return true;
}

// The next centre. Returns false when the centre loop ends.
bool Dekning::velgNeste(std::size_t& C, std::size_t& p) {
  for (;;) {
    std::int64_t m = 0;
    int dd = dd0_;
    if (L_) {
      // Approximate mode: the 101st free row at distance dd or more. A scan that finds fewer goes
      // straight to the end of the loop with p on the last row; so does one that cannot find any,
      // as no two rows are that far apart.
      if (dd > varierende_) return false;
      treff_.clear();
      const auto r = garantiskann::kandidater(merke_.data(), rad_.data(), n_, J_, true, rad_[C], dd, kApproksTreff + 1,
                                              treff_);
      if (r.treff <= kApproksTreff) return false;
      C = treff_.back();
      p = C;
      m = static_cast<std::int64_t>(r.treff);
    } else {
      skannEksakt(C, C, p, m, dd);
    }
    if (dd <= 3) --J_;
    v_ = m;
    if (C == p || J_ <= kFri || (L_ && j_ > systemrekker_ / 2)) break;
    if (avbryt()) break;
  }
  return p != n_ - 1 && !avbryt();
}

// The exact-mode scans for the next centre: candidates are the rows whose mark equals J; a
// hit lies at distance dd or more from C, and the scan stops with C at the hit that makes m exceed
// v / 10. Scans that cannot stop (no hit at this dd, or the same hits again) are not repeated
// row by row: their outcome follows from one scan.
void Dekning::skannEksakt(std::size_t C0, std::size_t& C, std::size_t& p, std::int64_t& m, int& dd) {
  const std::int64_t grense = v_ / 10;
  for (;;) {
    treff_.clear();
    const auto trengs = static_cast<std::size_t>(grense + 1 - m);  // hits that stop this scan
    const auto r = garantiskann::kandidater(merke_.data(), rad_.data(), n_, J_, false, rad_[C0], dd, trengs, treff_);
    const auto h = static_cast<std::int64_t>(r.treff);
    if (r.treff == trengs) {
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
      if (dd > 3 && r.maksD >= 4) {
        dd = r.maksD;
        continue;
      }
      dd = dd > 3 ? 3 : dd - 1;
      return;
    }
    m += h;
    if (r.sisteTreff || dd <= 3) return;
    // The same hits come again in every further scan until m exceeds v / 10.
    const std::int64_t rest = grense + 1 - m;
    const std::int64_t runder = (rest - 1) / h;
    const std::int64_t nr = rest - runder * h;
    C = treff_[static_cast<std::size_t>(nr - 1)];
    p = C;
    m += runder * h + nr;
    return;
  }
}

}  // namespace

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
