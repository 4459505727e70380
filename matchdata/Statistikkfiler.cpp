#include "Statistikkfiler.h"

#include <system_error>

namespace matchdata {

Statistikkfiler statistikkfiler(const std::filesystem::path& mappe) {
  return {mappe / "stpfull.dbf", mappe / "stpfull.cdx", mappe / "stpfull.db_", mappe / "stpfull.cd_",
          mappe / "brisova_sve.red"};
}

bool erstattStatistikk(const Statistikkfiler& f) {
  std::error_code feil;
  // A rename over an existing file replaces it in one step.
  std::filesystem::rename(f.nyTabell, f.tabell, feil);
  if (!feil && std::filesystem::exists(f.indeks, feil)) std::filesystem::rename(f.nyIndeks, f.indeks, feil);
  if (feil) fjernNedlastet(f);
  return !feil;
}

void fjernNedlastet(const Statistikkfiler& f) {
  std::error_code feil;
  std::filesystem::remove(f.nyTabell, feil);
  std::filesystem::remove(f.nyIndeks, feil);
}

}  // namespace matchdata
