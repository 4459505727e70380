// The statistics table from the maker's server over any content: read as a statistics window reads
// it, rebuilt (the pack rewrites the file), and read once more.
#include <cstdint>

#include "Arbeidsmappe.h"
#include "stats/Statistikktabell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  static const fuzzhjelp::Arbeidsmappe mappe;
  const auto fil = mappe.skriv("stpfull.dbf", data, storrelse);
  engine::StatListe liste;
  const bool lest = static_cast<bool>(stats::LesStatistikk(fil, liste, [](int) {}));
  (void)stats::aarliste(liste);
  if (stats::ByggIndeks(fil, mappe.sti() / "stpfull.cdx")) {
    const auto forrige = liste.omganger.size();
    // The pack leaves out only records the read skips anyway.
    if (static_cast<bool>(stats::LesStatistikk(fil, liste)) != lest || liste.omganger.size() != forrige)
      __builtin_trap();
  }
  return 0;
}
