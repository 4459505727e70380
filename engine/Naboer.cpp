#include "Naboer.h"

#include <cstdint>

#include "Avstand8.h"

namespace engine {
namespace {

// Larger code spaces are not indexed: a scan costs less than their table.
constexpr std::int64_t kStorsteIndeks = std::int64_t{1} << 22;

__attribute__((target("avx2,popcnt"))) void innenforAvx2(const Rekke* rader, std::size_t n, Rekke x, int s,
                                                        std::vector<std::uint32_t>& ut) {
  const __m256i vx = _mm256_set1_epi32(static_cast<int>(x));
  const __m256i grense = _mm256_set1_epi32(s);
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const __m256i d = avstand8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rader + j)), vx);
    auto maske = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(grense, d))));
    while (maske != 0) {
      ut.push_back(static_cast<std::uint32_t>(j + static_cast<std::size_t>(__builtin_ctz(maske))));
      maske &= maske - 1;
    }
  }
  for (; j < n; ++j)
    if (__builtin_popcount(((rader[j] ^ x) | ((rader[j] ^ x) >> 1)) & kLavBit) < s) ut.push_back(static_cast<std::uint32_t>(j));
}

void innenforVanlig(const Rekke* rader, std::size_t n, Rekke x, int s, std::vector<std::uint32_t>& ut) {
  for (std::size_t j = 0; j < n; ++j)
    if (avstand(rader[j], x) < s) ut.push_back(static_cast<std::uint32_t>(j));
}

}  // namespace

void innenfor(const Rekke* rader, std::size_t n, Rekke x, int s, std::vector<std::uint32_t>& ut) {
  if (harAvx2())
    innenforAvx2(rader, n, x, s, ut);
  else
    innenforVanlig(rader, n, x, s, ut);
}

Radkoder::Radkoder(const Rekke* rader, std::size_t n) {
  std::array<std::uint8_t, kKamper> vist{};
  for (std::size_t i = 0; i < n; ++i)
    for (int m = 0; m < kKamper; ++m) vist[m] |= static_cast<std::uint8_t>(1u << ((rader[i] >> (2 * m)) & 3u));
  for (int m = 0; m < kKamper; ++m) {
    if (__builtin_popcount(vist[m]) < 2) continue;
    const int v = antall_++;
    skift_[v] = 2 * m;
    koder_[v] = vist[m];
    std::int64_t siffer = 0;
    for (unsigned c = 0; c < 4; ++c)
      if (vist[m] >> c & 1u) verdi_[v][c] = siffer++ * storrelse_;
    storrelse_ *= siffer;
  }
}

std::int64_t Radkoder::kode(Rekke r) const {
  std::int64_t k = 0;
  for (int v = 0; v < antall_; ++v) k += verdi_[v][(r >> skift_[v]) & 3u];
  return k;
}

std::size_t Radkoder::innen(Rekke r, std::int32_t egen, int radius, std::int32_t* ut) const {
  std::int32_t endring[kKamper][3];
  int antall[kKamper];
  for (int v = 0; v < antall_; ++v) {
    const unsigned c = (r >> skift_[v]) & 3u;
    int a = 0;
    for (unsigned annen = 0; annen < 4; ++annen)
      if (annen != c && (koder_[v] >> annen & 1u))
        endring[v][a++] = static_cast<std::int32_t>(verdi_[v][annen] - verdi_[v][c]);
    antall[v] = a;
  }
  const int n = antall_;
  std::int32_t* o = ut;
  for (int a = 0; a < n; ++a)
    for (int x = 0; x < antall[a]; ++x) *o++ = egen + endring[a][x];
  if (radius >= 2)
    for (int a = 0; a < n; ++a)
      for (int x = 0; x < antall[a]; ++x) {
        const std::int32_t ka = egen + endring[a][x];
        for (int b = a + 1; b < n; ++b)
          for (int y = 0; y < antall[b]; ++y) *o++ = ka + endring[b][y];
      }
  if (radius >= 3)
    for (int a = 0; a < n; ++a)
      for (int x = 0; x < antall[a]; ++x) {
        const std::int32_t ka = egen + endring[a][x];
        for (int b = a + 1; b < n; ++b)
          for (int y = 0; y < antall[b]; ++y) {
            const std::int32_t kb = ka + endring[b][y];
            for (int c = b + 1; c < n; ++c)
              for (int z = 0; z < antall[c]; ++z) *o++ = kb + endring[c][z];
          }
      }
  return static_cast<std::size_t>(o - ut);
}

std::size_t Radkoder::storstInnen(int radius) const {
  // At most three other signs per match.
  std::size_t sum = 0;
  std::size_t valg = 1;
  for (int d = 1; d <= radius && d <= antall_; ++d) {
    valg = valg * static_cast<std::size_t>(antall_ - d + 1) / static_cast<std::size_t>(d);
    std::size_t tre = 1;
    for (int i = 0; i < d; ++i) tre *= 3;
    sum += valg * tre;
  }
  return sum;
}

Naboer::Naboer(const Rekke* rader, std::size_t n, int s, Metode metode)
    : rader_(rader), n_(n), s_(s), koder_(rader, n) {
  const bool indeks = metode == Metode::Indeks ? koder_.storrelse() <= INT32_MAX
                                              : metode == Metode::Auto && koder_.storrelse() <= kStorsteIndeks;
  if (!indeks) return;
  forste_.assign(static_cast<std::size_t>(koder_.storrelse()), -1);
  neste_.assign(n, -1);
  kode_.resize(n);
  for (std::size_t i = n; i-- > 0;) {
    const std::int64_t k = koder_.kode(rader[i]);
    kode_[i] = k;
    std::int32_t& f = forste_[static_cast<std::size_t>(k)];
    if (f >= 0) dubletter_ = true;
    neste_[i] = f;
    f = static_cast<std::int32_t>(i);
  }
  naere_.resize(koder_.storstInnen(s_ - 1));
  aktiverAlle();
}

void Naboer::aktiverAlle() {
  if (forste_.empty()) return;
  aktiv_.assign(static_cast<std::size_t>(koder_.storrelse() + 63) / 64, 0);
  for (const std::int64_t k : kode_) aktiv_[static_cast<std::size_t>(k) >> 6] |= std::uint64_t{1} << (static_cast<std::size_t>(k) & 63u);
}

void Naboer::skann(std::size_t i) const {
  funn_.clear();
  innenfor(rader_, n_, rader_[i], s_, funn_);
}

}  // namespace engine
