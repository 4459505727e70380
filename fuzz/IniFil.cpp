// The settings file reader over any file content: the settings files lie open to the player and
// other programs, and the update check reads the version list from the maker's server with it.
// Reading must give a value or the default, and a value written must read back unchanged.
#include "platform/IniFil.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "Arbeidsmappe.h"

namespace {

struct Nokkel {
  std::string_view seksjon;
  std::string_view nokkel;
};

// Keys the program reads, in the spellings of the files and in other cases.
constexpr Nokkel kNokler[] = {
    {"Version", "Rekkoravia"}, {"manual", "KOVANTA"}, {"Guide", "Sarvinel"}, {"Server", "Data"},
    {"Oppsett", "Dag"},        {"oppsett", "omgang"}, {"Beregner", "Pris"},  {"Stop", "Kovanti"},
    {"Data", "system"},        {"Premie13", "Rekke"}, {"Spill", "Nick"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  static const fuzzhjelp::Arbeidsmappe mappe;
  const platform::IniFil ini(mappe.skriv("Innstillinger.ini", data, storrelse));

  for (const auto& [seksjon, nokkel] : kNokler) {
    (void)ini.lesTekst(seksjon, nokkel, "");
    (void)ini.lesHeltall(seksjon, nokkel, -1);
  }

  // A write lands in the first section of that name, on the key's first line, and reads back.
  const Nokkel& n = kNokler[storrelse % std::size(kNokler)];
  const std::string tekst = "ny verdi åäö " + std::to_string(storrelse);
  if (!ini.skrivTekst(n.seksjon, n.nokkel, tekst).ok() || ini.lesTekst(n.seksjon, n.nokkel, "<mangler>") != tekst)
    std::abort();
  const int tall = -static_cast<int>(storrelse) - 7;
  if (!ini.skrivHeltall(n.seksjon, n.nokkel, tall).ok() || ini.lesHeltall(n.seksjon, n.nokkel, 0) != tall)
    std::abort();
  return 0;
}
