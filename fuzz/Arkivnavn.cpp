// The name check of the updater archive's entries over any name: an accepted name is a path that
// stays inside the program folder, however it is spelt.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "launcher/Utpakking.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  const std::string_view navn(reinterpret_cast<const char*>(data), storrelse);
  const auto sti = launcher::tryggSti(navn);
  if (!sti) return 0;
  if (sti->has_root_path()) std::abort();
  for (const auto& del : *sti)
    if (del == ".." || del == "." || del.empty()) std::abort();
  const std::filesystem::path rot = "/programmappe";
  if (!launcher::liggerInnenfor(rot, (rot / *sti).lexically_normal())) std::abort();
  return 0;
}
