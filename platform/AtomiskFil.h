#pragma once
// Replacing a file so that it is either the old file or the whole new one, never half of either.
// The system files and the settings files are written this way.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Writes `innhold` to a new file in the target's folder, flushes it to disk and renames it over
// `maal`. On any failure the temporary file is removed and `maal` is untouched. The temporary
// file has a random name and is created only where nothing stands, never through a link. A
// target that is a symbolic link is replaced where the link points; an existing target keeps its
// permissions, and a target this process may not write is refused as the platform refuses it.
std::error_code skrivAtomisk(const std::filesystem::path& maal, std::string_view innhold);

}  // namespace platform
