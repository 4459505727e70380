#include "Egnarader.h"

#include <cstdio>
#include <system_error>

#include "Spilterader.h"
#include "platform/AtomiskFil.h"

namespace output {

std::optional<std::string> innleveringsgrense(std::int64_t spillFor) {
  if (spillFor > 20000) return "Maxbeloppet att spela är begränsat av Svenska Spel till 20 000 rader!";
  if (spillFor > 10000)
    return "Ditt spel överstiger 10.000 rader, vilket överstiger gränsen med Kovanta. Du kan istället spela med "
           "Valdremoxiant där du kan lämna in 10.000 rader i flera ronder.";
  return std::nullopt;
}

std::string radlinje(engine::Rekke rad) {
  std::string ut = "E";
  for (const char tegn : tegnene(rad)) {
    ut += ',';
    ut += tegn;
  }
  return ut;
}

std::string radfil(int produkt, std::span<const engine::Rekke> rader) {
  std::string ut = std::string(spelnavn(produkt)) + "\r\n";
  ut.reserve(ut.size() + rader.size() * 29);
  for (const engine::Rekke r : rader) ut += radlinje(r) + "\r\n";
  return ut;
}

std::filesystem::path radfilnavn(const std::filesystem::path& mappe, std::chrono::year_month_day dato) {
  char stamme[64];
  std::snprintf(stamme, sizeof stamme, "T_%02d%02u%02u_", static_cast<int>(dato.year()) % 100,
                static_cast<unsigned>(dato.month()), static_cast<unsigned>(dato.day()));
  for (int n = 1;; ++n) {
    std::filesystem::path fil = mappe / (stamme + std::to_string(n) + ".txt");
    std::error_code feil;
    // A link counts as there, wherever it points.
    if (!std::filesystem::exists(std::filesystem::symlink_status(fil, feil))) return fil;
  }
}

platform::Status skrivRadfil(const std::filesystem::path& mappe, std::chrono::year_month_day dato,
                             std::string_view innhold, std::filesystem::path& fil) {
  platform::Status skrevet;
  do {
    fil = radfilnavn(mappe, dato);
    skrevet = platform::skrivAtomiskNy(fil, innhold);
  } while (skrevet.kode() == platform::Statuskode::Finnes);
  return skrevet;
}

std::string innleveringsdokument(std::string_view radfilTekst, int produkt, std::string_view ombud) {
  std::string ut = "<?xml version=\"1.0\"?>\r\n<egnarader klient=\"Tandrel\" ombud=\"" + std::string(ombud) +
                   "\">\r\n<spel produkt=\"" + std::to_string(produkt) + "\" produktnamn=\"" + spelnavn(produkt) +
                   "\">";
  bool forste = true;
  while (!radfilTekst.empty()) {
    const auto slutt = radfilTekst.find("\r\n");
    const std::string_view linje = radfilTekst.substr(0, slutt);
    radfilTekst = slutt == std::string_view::npos ? std::string_view{} : radfilTekst.substr(slutt + 2);
    if (forste) {  // the game name
      forste = false;
      continue;
    }
    ut += "<rad system=\"E\">" + std::string(linje.size() > 2 ? linje.substr(2) : std::string_view{}) + "</rad>\r\n";
  }
  return ut + "</spel></egnarader>\r\n";
}

}  // namespace output
