#include "Zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "Standin.h"

namespace testhjelp {

namespace {
constexpr time_t kFastTid = 1'600'000'000;
}  // namespace

void lagZip(const std::filesystem::path& fil, const std::vector<Zippost>& poster) {
  std::filesystem::create_directories(fil.parent_path());
  int feil = 0;
  zip_t* z = zip_open(fil.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &feil);
  ASSERT_NE(z, nullptr);
  for (const auto& p : poster) {
    zip_source_t* kilde = zip_source_buffer(z, p.innhold.data(), p.innhold.size(), 0);
    ASSERT_NE(kilde, nullptr);
    const zip_int64_t indeks = zip_file_add(z, p.navn.c_str(), kilde, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    ASSERT_GE(indeks, 0) << zip_strerror(z);
    if (p.lagret) {
      ASSERT_EQ(zip_set_file_compression(z, static_cast<zip_uint64_t>(indeks), ZIP_CM_STORE, 0), 0);
    }
    // A fixed time, so the same entries give the same bytes: an archive made twice must be the one
    // a release names even when the clock passes a two-second step in between.
    ASSERT_EQ(zip_file_set_mtime(z, static_cast<zip_uint64_t>(indeks), kFastTid, 0), 0);
    ASSERT_EQ(zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(indeks), 0, ZIP_OPSYS_UNIX,
                                               static_cast<zip_uint32_t>(p.modus) << 16),
              0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::string zipBytes(const std::vector<Zippost>& poster) {
  const auto fil = nyMappe("zip") / "a.zip";
  lagZip(fil, poster);
  std::string data = lesFil(fil);
  std::filesystem::remove_all(fil.parent_path());
  return data;
}

}  // namespace testhjelp
