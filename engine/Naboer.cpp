#include "Naboer.h"

#include <immintrin.h>

namespace engine {
namespace {

// Larger code spaces are not indexed: a scan costs less than their table.
constexpr std::int64_t kStorsteIndeks = std::int64_t{1} << 22;

__attribute__((target("avx2,popcnt"))) void innenforAvx2(const Rekke* rader, std::size_t n, Rekke x, int s,
                                                        std::vector<std::uint32_t>& ut) {
  const __m256i vx = _mm256_set1_epi32(static_cast<int>(x));
  const __m256i lav = _mm256_set1_epi32(static_cast<int>(kLavBit));
  const __m256i nibbel = _mm256_set1_epi32(0x1111111);
  const __m256i fire = _mm256_set1_epi32(15);
  const __m256i grense = _mm256_set1_epi32(s);
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rader + j));
    const __m256i x0 = _mm256_xor_si256(a, vx);
    // One bit per differing match, at the even positions 0..24.
    const __m256i y = _mm256_and_si256(_mm256_or_si256(x0, _mm256_srli_epi32(x0, 1)), lav);
    // Two matches per nibble, then the nibbles summed by one multiplication into bits 24..27.
    const __m256i t = _mm256_add_epi32(_mm256_and_si256(y, nibbel), _mm256_and_si256(_mm256_srli_epi32(y, 2), nibbel));
    const __m256i d = _mm256_and_si256(_mm256_srli_epi32(_mm256_mullo_epi32(t, nibbel), 24), fire);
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
  static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  if (avx2)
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

Naboer::Naboer(const Rekke* rader, std::size_t n, int s, Metode metode)
    : rader_(rader), n_(n), s_(s), koder_(rader, n) {
  const bool indeks = metode == Metode::Indeks || (metode == Metode::Auto && koder_.storrelse() <= kStorsteIndeks);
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
}

void Naboer::skann(std::size_t i) const {
  funn_.clear();
  innenfor(rader_, n_, rader_[i], s_, funn_);
}

}  // namespace engine
