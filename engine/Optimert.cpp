#include "Optimert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <queue>
#include <span>
#include <utility>

#include "Dekkekoder.h"
#include "Naboer.h"

namespace engine {
namespace {

// The rows to cover, with a table from their mixed-radix code (Radkoder) to the row, so the rows
// within a radius of a row are found by looking up the codes within it.
class Rom {
 public:
  using Kule = std::span<const std::uint32_t>;

  Rom(const std::vector<Rekke>& rader, int radius)
      : rader_(rader), radius_(radius), koder_(rader.data(), rader.size()) {
    plass_.assign(static_cast<std::size_t>(koder_.storrelse()), -1);
    kode_.resize(rader.size());
    for (std::size_t i = 0; i < rader.size(); ++i) {
      kode_[i] = static_cast<std::int32_t>(koder_.kode(rader[i]));
      plass_[static_cast<std::size_t>(kode_[i])] = static_cast<std::int32_t>(i);
    }
    buffer_.resize(koder_.storstInnen(3));
    for (const Rekke r : rader)
      for (int m = 0; m < kKamper; ++m) vist_[static_cast<std::size_t>(m)] |= 1u << ((r >> (2 * m)) & 3u);
    // Small enough: every row's neighbourhood written out once, so the searches only read it.
    if (static_cast<std::int64_t>(rader.size()) * rammekule() <= kStorsteTabell) {
      start_.reserve(rader.size() + 1);
      std::vector<std::uint32_t> b;
      for (std::uint32_t i = 0; i < rader.size(); ++i) {
        start_.push_back(naboer_.size());
        const Kule k = sok(i, radius_, b);
        naboer_.insert(naboer_.end(), k.begin(), k.end());
      }
      start_.push_back(naboer_.size());
    }
  }

  [[nodiscard]] std::size_t antall() const { return rader_.size(); }
  [[nodiscard]] int radius() const { return radius_; }
  [[nodiscard]] Rekke rad(std::uint32_t i) const { return rader_[i]; }
  // The row with this code, -1 when none.
  [[nodiscard]] std::int32_t finn(Rekke r) const { return plass_[static_cast<std::size_t>(koder_.kode(r))]; }
  // The signs the rows show at match m (0..12): bit c for sign code c.
  [[nodiscard]] unsigned vist(int m) const { return vist_[static_cast<std::size_t>(m)]; }
  [[nodiscard]] bool heleRammen() const { return koder_.storrelse() == static_cast<std::int64_t>(rader_.size()); }

  // Rows within r (1..3) differences of row i, i first; `plass` is room the answer may use.
  Kule kule(std::uint32_t i, int r, std::vector<std::uint32_t>& plass) const {
    if (r == radius_ && !start_.empty()) return {naboer_.data() + start_[i], start_[i + 1] - start_[i]};
    return sok(i, r, plass);
  }
  Kule kule(std::uint32_t i, std::vector<std::uint32_t>& plass) const { return kule(i, radius_, plass); }

  // Rows of the frame (every combination of the shown signs) within the radius of one of them:
  // no row of the list has more within its radius.
  [[nodiscard]] std::int64_t rammekule() const {
    // Elementary symmetric sums of (signs - 1) over the matches, up to the radius.
    std::array<std::int64_t, 4> e{1, 0, 0, 0};
    for (int m = 0; m < kKamper; ++m) {
      const auto andre = static_cast<std::int64_t>(std::popcount(vist(m))) - 1;
      if (andre <= 0) continue;
      for (int d = radius_; d >= 1; --d) e[static_cast<std::size_t>(d)] += andre * e[static_cast<std::size_t>(d - 1)];
    }
    std::int64_t s = 0;
    for (int d = 0; d <= radius_; ++d) s += e[static_cast<std::size_t>(d)];
    return s;
  }

 private:
  static constexpr std::int64_t kStorsteTabell = 25'000'000;  // neighbourhood entries written out

  Kule sok(std::uint32_t i, int r, std::vector<std::uint32_t>& ut) const {
    ut.clear();
    ut.push_back(i);
    const std::size_t n = koder_.innen(rader_[i], kode_[i], r, buffer_.data());
    const std::int32_t* plass = plass_.data();
    for (std::size_t a = 0; a < n; ++a) {
      const std::int32_t j = plass[buffer_[a]];
      if (j >= 0) ut.push_back(static_cast<std::uint32_t>(j));
    }
    return ut;
  }

  const std::vector<Rekke>& rader_;
  int radius_;
  Radkoder koder_;
  std::vector<std::int32_t> plass_;
  std::vector<std::int32_t> kode_;
  mutable std::vector<std::int32_t> buffer_;
  std::array<unsigned, kKamper> vist_{};
  std::vector<std::size_t> start_;  // per row where its neighbourhood begins in naboer_
  std::vector<std::uint32_t> naboer_;
};

// A fixed-seed generator: the same draws on every machine and library.
class Trekk {
 public:
  std::uint64_t neste() {
    tilstand_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = tilstand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0..n-1
  std::size_t under(std::size_t n) { return static_cast<std::size_t>((neste() >> 32) * n >> 32); }
  double enhet() { return static_cast<double>(neste() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t tilstand_ = 20240613;
};

// The work done, the gauge and "Avbryt".
class Fremdrift {
 public:
  Fremdrift(Kontekst& k, int steg, int totalSteg) : k_(k), steg_(steg), totalSteg_(totalSteg), start_(k.steg) {}

  // After a piece of work; true when "Avbryt" was pressed.
  bool etter(std::int64_t arbeid) {
    utfort += arbeid;
    return k_.puls.etterRad();
  }
  // Share 0..1 of the reduction done.
  void andel(double a) {
    const int maal = start_ + static_cast<int>(std::clamp(a, 0.0, 1.0) * steg_);
    if (maal <= k_.steg) return;
    const int steg = k_.steg = maal;
    if (k_.gauge && totalSteg_ > 0) k_.gauge(std::min(100, static_cast<int>(std::int64_t{steg} * 100 / totalSteg_)));
  }
  [[nodiscard]] bool avbrutt() const { return k_.puls.avbrutt(); }

  std::int64_t utfort = 0;

 private:
  Kontekst& k_;
  int steg_;
  int totalSteg_;
  int start_;
};

std::int64_t grense(const Rom& rom) {
  const auto n = static_cast<std::int64_t>(rom.antall());
  if (n == 0) return 0;
  const std::int64_t kule = rom.rammekule();
  const std::int64_t enkel = (n + kule - 1) / kule;
  // A stronger bound where counting every row's neighbourhood twice is cheap: give each row the
  // weight 1 / (the most rows any row within its radius covers). No row's neighbourhood weighs
  // more than 1, so every covering set has at least the total weight of rows.
  if (rom.heleRammen() || n * kule > 200'000'000) return enkel;
  std::vector<std::uint32_t> b;
  std::vector<std::int32_t> grad(rom.antall());
  for (std::uint32_t i = 0; i < rom.antall(); ++i) grad[i] = static_cast<std::int32_t>(rom.kule(i, b).size());
  double sum = 0;
  for (std::uint32_t i = 0; i < rom.antall(); ++i) {
    std::int32_t storst = 1;
    for (const std::uint32_t j : rom.kule(i, b)) storst = std::max(storst, grad[j]);
    sum += 1.0 / storst;
  }
  // The sum is exact to far better than 10^-7; what it rounds up to holds.
  return std::max(enkel, static_cast<std::int64_t>(std::ceil(sum - 1e-7)));
}

// The frame's covering code mapped onto its rows: full matches take the ternary coordinates,
// half guards the binary ones, each symbol the match's signs in order. Only the words whose row
// is in the list are returned.
std::vector<std::uint32_t> fraKode(const Rom& rom) {
  std::array<std::array<int, 3>, kKamper> tegn{};
  std::vector<int> hele;
  std::vector<int> halve;
  for (int m = 0; m < kKamper; ++m) {
    int a = 0;
    for (int c = 0; c < 4; ++c)
      if (rom.vist(m) >> c & 1u) tegn[static_cast<std::size_t>(m)][static_cast<std::size_t>(std::min(a++, 2))] = c;
    if (a == 3) hele.push_back(m);
    if (a == 2) halve.push_back(m);
  }
  const int f = static_cast<int>(hele.size());
  const int h = static_cast<int>(halve.size());
  std::vector<std::uint32_t> ut;
  if (dekkekodeStorrelse(f, h, rom.radius()) > static_cast<std::int64_t>(rom.antall())) return ut;
  const Dekkekode kode = lagDekkekode(f, h, rom.radius());
  const Rekke grunn = rom.rad(0);
  for (std::size_t w = 0; w < kode.antall(); ++w) {
    const std::uint8_t* ord = kode.ord.data() + w * kode.lengde();
    Rekke r = grunn;
    for (int t = 0; t < f; ++t)
      r = medTegn(r, hele[static_cast<std::size_t>(t)] + 1,
                  tegn[static_cast<std::size_t>(hele[static_cast<std::size_t>(t)])][ord[t]]);
    for (int t = 0; t < h; ++t)
      r = medTegn(r, halve[static_cast<std::size_t>(t)] + 1,
                  tegn[static_cast<std::size_t>(halve[static_cast<std::size_t>(t)])][ord[f + t]]);
    const std::int32_t i = rom.finn(r);
    if (i >= 0) ut.push_back(static_cast<std::uint32_t>(i));
  }
  return ut;
}

// Greedy by largest new coverage: takes `valgt` as chosen, then repeatedly the row whose radius
// holds the most rows not yet covered (the first in the list on a tie), with lazy updates: a
// row's count only falls, so a stale count is an upper bound and is refreshed when it comes up.
// Empty when cancelled.
std::vector<std::uint32_t> gradig(const Rom& rom, std::vector<std::uint32_t> valgt, Fremdrift& f) {
  const std::size_t n = rom.antall();
  std::vector<std::uint8_t> dekket(n, 0);
  std::vector<std::uint32_t> b;
  std::size_t udekket = n;
  auto velg = [&](std::uint32_t i) {
    for (const std::uint32_t x : rom.kule(i, b)) {
      udekket -= dekket[x] == 0;
      dekket[x] = 1;
    }
  };
  for (const std::uint32_t i : valgt) velg(i);
  const auto kule = static_cast<std::uint64_t>(rom.rammekule());
  std::vector<std::uint64_t> start(n);
  for (std::uint32_t i = 0; i < n; ++i) start[i] = kule << 32 | (0xFFFFFFFFu - i);
  std::priority_queue<std::uint64_t> ko(std::less<std::uint64_t>(), std::move(start));
  const std::size_t forUdekket = udekket;
  while (udekket > 0 && !ko.empty()) {
    const std::uint64_t topp = ko.top();
    ko.pop();
    const auto i = static_cast<std::uint32_t>(0xFFFFFFFFu - (topp & 0xFFFFFFFFu));
    const Rom::Kule bi = rom.kule(i, b);
    std::uint64_t ny = 0;
    for (const std::uint32_t x : bi) ny += dekket[x] == 0;
    if (f.etter(static_cast<std::int64_t>(bi.size()))) return {};
    if (ny == topp >> 32) {
      valgt.push_back(i);
      velg(i);
      f.andel(0.3 * static_cast<double>(forUdekket - udekket) / static_cast<double>(forUdekket));
    } else if (ny > 0) {
      ko.push(ny << 32 | (topp & 0xFFFFFFFFu));
    }
  }
  return valgt;
}

// Local search on a cover (a tabu search on the uncovered rows). The state is a set of rows and,
// per row, how many of them lie within its radius. Each time nothing is uncovered the set is kept
// as the best so far and the row whose removal uncovers the fewest rows goes; the moves then try
// to cover everything again with one row fewer.
class Tabusok {
 public:
  Tabusok(const Rom& rom, Fremdrift& f) : rom_(rom), f_(f) {}

  // `valgt` covers every row; returns a cover at most as large, or empty when cancelled.
  std::vector<std::uint32_t> kjor(std::vector<std::uint32_t> valgt, std::int64_t grense, std::int64_t innsats) {
    const std::size_t n = rom_.antall();
    ant_.assign(n, 0);
    plassKode_.assign(n, -1);
    plassUte_.assign(n, -1);
    merke_.assign(n, 0);
    tabu_.assign(n, 0);
    for (const std::uint32_t c : valgt) leggTil(c);
    fjernOverflodige();
    beste_ = koder_;
    const std::int64_t slutt = f_.utfort + innsats;
    const std::int64_t start = f_.utfort;
    // A search that has found no smaller cover for this many moves per row stops early.
    const std::uint64_t stille = kStille * n;
    std::uint64_t sistBedre = 0;
    while (static_cast<std::int64_t>(beste_.size()) > grense && f_.utfort < slutt && trekkNr_ - sistBedre < stille) {
      if (ute_.empty()) {
        sistBedre = trekkNr_;
        beste_ = koder_;
        if (static_cast<std::int64_t>(beste_.size()) <= grense) break;
        fjern(billigste());
        continue;
      }
      if (f_.etter(flytt())) return {};
      f_.andel(0.3 + 0.7 * static_cast<double>(f_.utfort - start) / static_cast<double>(innsats));
    }
    if (ute_.empty() && koder_.size() < beste_.size()) beste_ = koder_;
    std::sort(beste_.begin(), beste_.end());
    return beste_;
  }

 private:
  static constexpr std::uint64_t kStille = 200;  // moves per row without a smaller cover before it stops
  static constexpr std::uint64_t kTabu = 10;     // moves before a dropped row may come back

  void leggTil(std::uint32_t c) {
    plassKode_[c] = static_cast<std::int32_t>(koder_.size());
    koder_.push_back(c);
    for (const std::uint32_t x : rom_.kule(c, b_))
      if (ant_[x]++ == 0 && plassUte_[x] >= 0) ut(x);
  }
  void fjern(std::uint32_t c) {
    const auto p = static_cast<std::size_t>(plassKode_[c]);
    koder_[p] = koder_.back();
    plassKode_[koder_[p]] = static_cast<std::int32_t>(p);
    koder_.pop_back();
    plassKode_[c] = -1;
    for (const std::uint32_t x : rom_.kule(c, b_))
      if (--ant_[x] == 0) inn(x);
  }
  void inn(std::uint32_t x) {
    plassUte_[x] = static_cast<std::int32_t>(ute_.size());
    ute_.push_back(x);
  }
  void ut(std::uint32_t x) {
    const auto p = static_cast<std::size_t>(plassUte_[x]);
    ute_[p] = ute_.back();
    plassUte_[ute_[p]] = static_cast<std::int32_t>(p);
    ute_.pop_back();
    plassUte_[x] = -1;
  }
  // Rows covered by c alone.
  std::int64_t tap(std::uint32_t c) {
    const Rom::Kule kule = rom_.kule(c, b_);
    sistKule_ = kule.size();
    std::int64_t t = 0;
    for (const std::uint32_t x : kule) t += ant_[x] == 1;
    return t;
  }
  // Drops rows whose whole neighbourhood is covered twice, the last chosen first.
  void fjernOverflodige() {
    const std::vector<std::uint32_t> alle = koder_;
    for (auto c = alle.rbegin(); c != alle.rend(); ++c)
      if (tap(*c) == 0) fjern(*c);
  }
  std::uint32_t billigste() {
    std::uint32_t beste = koder_.front();
    std::int64_t minst = -1;
    std::vector<std::uint32_t> sortert = koder_;
    std::sort(sortert.begin(), sortert.end());
    for (const std::uint32_t c : sortert) {
      const std::int64_t t = tap(c);
      f_.utfort += static_cast<std::int64_t>(sistKule_);
      if (minst < 0 || t < minst) {
        minst = t;
        beste = c;
      }
    }
    return beste;
  }

  // One move; returns the work it took. Of the rows y within the radius of a random uncovered row,
  // each paired with every chosen row within one difference of it, the pair that leaves the
  // fewest rows uncovered is taken (a tabu search): y replaces that chosen row, unless y left the
  // set within the last moves.
  std::int64_t flytt() {
    const std::uint32_t u = ute_[trekk_.under(ute_.size())];
    const Rom::Kule ku = rom_.kule(u, b_);
    bu_.assign(ku.begin(), ku.end());
    std::int64_t arbeid = static_cast<std::int64_t>(bu_.size());
    std::int64_t beste = INT64_MAX;
    std::uint32_t besteY = 0;
    std::uint32_t besteC = 0;
    for (std::size_t p = 0; p < bu_.size(); ++p) {
      // In random order, so that a tie goes to a random one of the best.
      std::swap(bu_[p], bu_[p + trekk_.under(bu_.size() - p)]);
      const std::uint32_t y = bu_[p];
      if (tabu_[y] > trekkNr_) continue;
      ++merkerunde_;
      const Rom::Kule by = rom_.kule(y, by_);
      std::int64_t vunnet = 0;
      for (const std::uint32_t x : by) {
        merke_[x] = merkerunde_;
        vunnet += ant_[x] == 0;
      }
      const Rom::Kule b1 = rom_.radius() == 1 ? by : rom_.kule(y, 1, b1_);
      arbeid += static_cast<std::int64_t>(by.size() + b1.size());
      for (const std::uint32_t c : b1) {
        if (plassKode_[c] < 0) continue;
        const Rom::Kule bc = rom_.kule(c, b_);
        std::int64_t tapt = 0;
        for (const std::uint32_t x : bc) tapt += ant_[x] == 1 && merke_[x] != merkerunde_;
        arbeid += static_cast<std::int64_t>(bc.size());
        if (tapt - vunnet < beste) {
          beste = tapt - vunnet;
          besteY = y;
          besteC = c;
        }
      }
    }
    ++trekkNr_;
    if (beste == INT64_MAX) {
      // No chosen row next to any of them: a random chosen row moves to the first of them.
      besteY = bu_.front();
      besteC = koder_[trekk_.under(koder_.size())];
    }
    fjern(besteC);
    leggTil(besteY);
    tabu_[besteC] = trekkNr_ + kTabu;
    return arbeid + 2 * static_cast<std::int64_t>(bu_.size());
  }

  const Rom& rom_;
  Fremdrift& f_;
  Trekk trekk_;
  std::vector<std::uint16_t> ant_;       // chosen rows within the radius of each row
  std::vector<std::uint32_t> koder_;     // the chosen rows
  std::vector<std::int32_t> plassKode_;  // position in koder_, -1 not chosen
  std::vector<std::uint32_t> ute_;       // the uncovered rows
  std::vector<std::int32_t> plassUte_;   // position in ute_, -1 covered
  std::vector<std::uint32_t> merke_;     // rows within y's radius in this move
  std::uint32_t merkerunde_ = 0;
  std::size_t sistKule_ = 0;
  std::vector<std::uint64_t> tabu_;
  std::uint64_t trekkNr_ = 0;
  std::vector<std::uint32_t> bu_;
  std::vector<std::uint32_t> b1_;
  std::vector<std::uint32_t> beste_;
  std::vector<std::uint32_t> b_;
  std::vector<std::uint32_t> by_;
};

// The kept rows, ascending, or empty when cancelled.
// Whether the rows cover every row.
bool dekkerAlle(const Rom& rom, const std::vector<std::uint32_t>& valgt) {
  std::vector<std::uint8_t> dekket(rom.antall(), 0);
  std::vector<std::uint32_t> b;
  for (const std::uint32_t c : valgt)
    for (const std::uint32_t x : rom.kule(c, b)) dekket[x] = 1;
  return std::all_of(dekket.begin(), dekket.end(), [](std::uint8_t d) { return d != 0; });
}

std::vector<std::uint32_t> velg(const Rom& rom, const std::vector<std::uint32_t>& gitt, std::int64_t grense,
                                std::int64_t innsats, Fremdrift& f) {
  std::vector<std::uint32_t> start;
  const std::vector<std::uint32_t> frakode = fraKode(rom);
  if (!frakode.empty()) start = gradig(rom, frakode, f);
  if (f.avbrutt()) return {};
  // A whole frame is covered by its code alone; otherwise the greedy from nothing may do better.
  if (frakode.empty() || start.size() > frakode.size()) {
    std::vector<std::uint32_t> g = gradig(rom, {}, f);
    if (f.avbrutt()) return {};
    if (start.empty() || g.size() < start.size()) start = std::move(g);
  }
  if (gitt.size() < start.size() && dekkerAlle(rom, gitt)) start = gitt;
  Tabusok sok(rom, f);
  return sok.kjor(std::move(start), grense, innsats);
}

}  // namespace

std::int64_t undreGrense(const std::vector<Rekke>& rader, int nivaa) {
  if (rader.empty()) return 0;
  const Rom rom(rader, 13 - nivaa);
  return grense(rom);
}

Optimeringsresultat OptimertGaranti(Kontekst& k, Rekkeliste& liste, int nivaa, int steg, int totalSteg,
                                    const Optimeringsoppsett& oppsett) {
  Optimeringsresultat res;
  // The distinct rows to cover, a repeated row covered by its first, and the counted rows as
  // one of them.
  std::vector<Rekke> rader;
  std::vector<std::size_t> node;
  std::vector<std::uint32_t> talte;
  {
    std::vector<Rekke> sett;
    for (const RekkeNode& n : liste) sett.push_back(n.rekke);
    std::sort(sett.begin(), sett.end());
    std::vector<std::int64_t> forste(sett.size(), -1);
    std::vector<std::uint8_t> talt(sett.size(), 0);
    for (std::size_t i = 0; i < liste.size(); ++i) {
      const auto p = static_cast<std::size_t>(std::lower_bound(sett.begin(), sett.end(), liste[i].rekke) -
                                              sett.begin());
      if (forste[p] < 0) {
        forste[p] = static_cast<std::int64_t>(rader.size());
        rader.push_back(liste[i].rekke);
        node.push_back(i);
      }
      if (teller(liste[i]) && !talt[p]) {
        talt[p] = 1;
        talte.push_back(static_cast<std::uint32_t>(forste[p]));
      }
    }
  }
  Fremdrift f(k, steg, totalSteg);
  std::vector<std::uint32_t> valgt;
  if (!rader.empty()) {
    const Rom rom(rader, 13 - nivaa);
    res.undreGrense = grense(rom);
    valgt = velg(rom, talte, res.undreGrense, oppsett.innsats, f);
    if (valgt.empty() || f.avbrutt()) return res;
  }
  for (RekkeNode& n : liste) n.Merke = 1;
  int nummer = 100;
  for (const std::uint32_t v : valgt) {
    if (++nummer == 1000) nummer = 101;
    liste[node[v]].Merke = static_cast<std::uint16_t>(nummer);
  }
  f.andel(1.0);
  res.fullfort = true;
  res.rader = static_cast<std::int64_t>(valgt.size());
  return res;
}

}  // namespace engine
