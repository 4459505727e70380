// The updater archive over any bytes: the directory check and the installation into a program
// folder. An archive the check passes holds only paths inside the folder, within the limits; an
// installation writes nothing outside the folder, and what it reports written is there.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "Arbeidsmappe.h"
#include "launcher/Utpakking.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  static const fuzzhjelp::Arbeidsmappe arbeid;
  const std::string_view arkiv(reinterpret_cast<const char*>(data), storrelse);

  const launcher::Arkivsjekk sjekk = launcher::sjekkArkiv(arkiv);
  if (!sjekk.ok()) return 0;
  if (sjekk.filer.size() > launcher::kMaksPoster) std::abort();
  std::uint64_t totalt = 0;
  for (const auto& f : sjekk.filer) {
    if (f.sti.empty() || f.sti.has_root_path()) std::abort();
    for (const auto& del : f.sti)
      if (del == "..") std::abort();
    totalt += f.storrelse;
  }
  if (totalt > launcher::kMaksUtpakket) std::abort();

  const fs::path mappe = arbeid.sti() / "program";
  std::error_code feil;
  fs::remove_all(mappe, feil);
  fs::create_directories(mappe);
  const launcher::Utpakking u = launcher::pakkUt(arkiv, mappe);
  // Nothing lands beside the program folder, whatever the outcome.
  for (const auto& post : fs::directory_iterator(arbeid.sti()))
    if (post.path().filename() != "program") std::abort();
  if (u.ok())
    for (const auto& f : u.skrevet)
      if (!fs::is_regular_file(fs::symlink_status(mappe / f))) std::abort();
  return 0;
}
