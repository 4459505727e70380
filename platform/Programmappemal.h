#pragma once
// Lays out a player's program folder from an installed program's read-only data: every file of
// the data folder that the program folder lacks is copied in, its folders made as needed. What
// the program folder holds already is left as it is, so the player's settings and files are
// never written over, and a file that a newer installation adds arrives at the next start.
// Links and other special files of the data folder are passed over.
#include <filesystem>

#include "platform/Status.h"

namespace platform {

// Copies what is missing; the first failure ends the layout and is returned: the system's error,
// with the file or folder of the program folder that could not be made (or the data folder that
// could not be read) as its text, for the player to be told where.
Status leggUtProgrammappe(const std::filesystem::path& data, const std::filesystem::path& programmappe);

}  // namespace platform
