#pragma once
// Replacing a file so that it is either the old file or the whole new one, never half of either,
// and claiming a new file's name so that two programs never get the same one. The system files,
// the settings files and the program's other data files are written this way. A write killed
// half-way leaves only its temporary file, which ryddMidlertidige removes later.
#include <chrono>
#include <filesystem>
#include <string_view>

#include "Status.h"

namespace platform {

// Writes `innhold` to a new file in the target's folder, flushes it to disk and renames it over
// `maal`. On any failure the temporary file is removed and `maal` is untouched. The temporary
// file has a random name and is created only where nothing stands, never through a link. A
// target that is a symbolic link is replaced where the link points; an existing target keeps its
// permissions, and a target this process may not write is refused as the platform refuses it.
// A failure is the system's (Status::fraSystem), its detail naming the target.
Status skrivAtomisk(const std::filesystem::path& maal, std::string_view innhold);

// As skrivAtomisk, but only where nothing stands: the name is taken in the same step as the file
// appears, so of two programs claiming one name exactly one succeeds. When something (a file, a
// folder, a link) already has the name the result is Statuskode::Finnes and nothing changes.
Status skrivAtomiskNy(const std::filesystem::path& maal, std::string_view innhold);

// Whether a file name is one of the temporary files the two writers make.
bool erMidlertidigNavn(std::string_view filnavn);

// Removes the temporary files of writes that never finished (a killed program) from `mappe`:
// regular files with the writers' name pattern last changed longer than `alder` ago; a younger
// one may belong to a write under way in another program. Other entries are never touched.
void ryddMidlertidige(const std::filesystem::path& mappe, std::chrono::seconds alder = std::chrono::hours(1));

}  // namespace platform
