#pragma once
// The downloaded statistics table and its index arrive under temporary names and replace the
// files in use only when both came whole, so a failed download never costs the table there is.
#include <filesystem>

namespace matchdata {

struct Statistikkfiler {
  std::filesystem::path tabell, indeks;      // stpfull.dbf, stpfull.cdx
  std::filesystem::path nyTabell, nyIndeks;  // stpfull.db_, stpfull.cd_
  std::filesystem::path kampinfo;            // brisova_sve.red
};

// The files in the statistics folder the update dialog writes (program folder + Stat).
Statistikkfiler statistikkfiler(const std::filesystem::path& mappe);

// After both downloads succeeded: the new table takes the old one's place; the new index takes
// the old one's place when there is an old one (a first download leaves it under its temporary
// name, since the index is rebuilt before use anyway). False when a file could not be moved; the
// temporary files are then gone and whatever was in use is left.
bool erstattStatistikk(const Statistikkfiler& f);

// Removes the temporary files of a failed download.
void fjernNedlastet(const Statistikkfiler& f);

}  // namespace matchdata
