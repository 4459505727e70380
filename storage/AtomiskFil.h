#pragma once
// Replacing a file so that it is either the old file or the whole new one, never half of either.
#include <filesystem>
#include <string_view>

#include "Resultat.h"

namespace storage {

// Writes `innhold` to a new file in the target's folder, flushes it to disk and renames it over
// `maal`. On any failure the temporary file is removed and `maal` is untouched. A target that is
// a symbolic link is replaced where the link points; an existing target keeps its permissions,
// and a target this process may not write is refused as the platform refuses it.
Resultat skrivAtomisk(const std::filesystem::path& maal, std::string_view innhold);

}  // namespace storage
