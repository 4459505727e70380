// libFuzzer target: any bytes as a draw reply (seeds: the stand-in's real replies in
// tools/server/svar/apisverige) through the conversion, the key scan and the taking-in, and as a
// result line of the match information window. Nothing may overrun, and nothing taken in may be
// longer than its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "matchdata/Kampinfo.h"
#include "matchdata/Trekning.h"
#include "platform/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view inn(reinterpret_cast<const char*>(data), size);
  for (const bool full : {false, true}) {
    const auto skann = matchdata::skannTrekning(platform::tilCp1252(inn), full);
    for (int spill = 1; spill <= 2; ++spill) {
      matchdata::Kupongdata kupong;
      std::int32_t omgang = 0;
      (void)matchdata::taInnTrekning(kupong, skann, spill, full, omgang);
      for (int kamp = 1; kamp <= matchdata::kKamper; ++kamp) {
        const auto& lag = kupong.info.lag(kamp, spill);
        if (lag.Hemmalag.lengde > 30 || lag.Bortalag.lengde > 30) std::abort();
        if (kupong.Matchstart[static_cast<std::size_t>(spill - 1)][static_cast<std::size_t>(kamp - 1)].size() > 11)
          std::abort();
      }
      if (kupong.info.Spelstopp[spill - 1].lengde > 40) std::abort();
    }
  }
  const auto rad = matchdata::delMatchrad(inn);
  (void)matchdata::uthevet(rad, inn.substr(0, size / 2));
  return 0;
}
