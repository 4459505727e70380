// The live service's answer over any body, as the upload reads it: the reading must finish, and a
// nick it takes is a short name, never a text that could end a settings line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "output/Live.h"
#include "platform/Cp1252.h"
#include "platform/Kortnavn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  const std::string_view svar(reinterpret_cast<const char*>(data), storrelse);
  const output::Livesvar tolket = output::tolkLivesvar(svar);
  if (tolket.art == output::Livesvar::Art::Nick &&
      !platform::gyldigKortnavn(platform::tilCp1252(tolket.verdi), output::kNickLengde))
    std::abort();
  if (tolket.art == output::Livesvar::Art::Id && tolket.verdi.size() > 20) std::abort();
  (void)output::livemelding(tolket, "https://web.example", "support@example.se");
  return 0;
}
