#pragma once
// The downloaded statistics table and its index, and the match information file, arrive under
// temporary names and replace the files in use only when they came whole and their reader took
// them, so a failed download never costs the file there is.
#include <filesystem>

namespace matchdata {

struct Statistikkfiler {
  std::filesystem::path tabell, indeks;      // stpfull.dbf, stpfull.cdx
  std::filesystem::path nyTabell, nyIndeks;  // stpfull.db_, stpfull.cd_
  std::filesystem::path kampinfo;            // brisova_sve.red
  std::filesystem::path nyKampinfo;          // brisova_sve.re_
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

// After the match information file arrived under its temporary name: it takes the place of the
// file in use only when its reader finds a match's block in it (a page of the server's, an empty
// file, another file never replace it). False when it did not; the temporary file is gone either
// way.
bool erstattKampinfo(const Statistikkfiler& f);

}  // namespace matchdata
