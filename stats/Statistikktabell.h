#pragma once
// The statistics table of past draws, a dBASE table read with shapelib. Its index is not kept on
// disk: the order it gave, newest first by year and draw number, is made in memory when the table
// is read. Every reader of the file here takes it as outside input: a damaged table gives a
// failure or skipped records, never a read outside the file.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Analyse.h"

namespace stats {

// Success, or why not (for the tool's messages; the windows show their own words).
struct Tabellutfall {
  bool ok = false;
  std::string grunn;
  explicit operator bool() const { return ok; }
};

// The rebuild before a statistics window reads the table: the table taken for exclusive use, the
// old index file deleted, the fields the index is built on checked (AAR, SPOMG, kamp13), and the
// table packed: the records marked as deleted (and any the file is too short to hold) are gone
// from the file for good. The packed table is written beside the old one and renamed over it, so
// a failure leaves the table as it was.
Tabellutfall ByggIndeks(const std::filesystem::path& tabell, const std::filesystem::path& indeks);

// Reads the whole table into `liste`, replacing what it held, newest first: a record marked as
// deleted, with an AAR that is not a year (one to four digits), a K field other than 1, X and 2, a payout that is no
// number or one the file is too short to hold is skipped. `framdrift` hears the percent read, in
// steps of at least 2. On failure (the table cannot be opened or lacks a field the read needs) the
// list is left empty and not Lastet.
Tabellutfall LesStatistikk(const std::filesystem::path& tabell, engine::StatListe& liste,
                           const std::function<void(int)>& framdrift = {});

// The years of a statistics window's two lists: FraAar to TilAar, ascending; none without draws.
std::vector<int> aarliste(const engine::StatListe& liste);

}  // namespace stats
