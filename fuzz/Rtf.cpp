// A rich-text file opened in the coupon overview, whatever it holds: the reader must finish and
// give lines of valid UTF-8 text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "output/Rtf.h"
#include "platform/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  const std::string rtf(reinterpret_cast<const char*>(data), storrelse);
  for (const std::string& linje : output::fraRtf(rtf))
    if (platform::fraCp1252(platform::tilCp1252(linje)) != linje) std::abort();
  return 0;
}
