#pragma once
// Names of saved systems: a letter, seven digits and an extension chosen by the day type.
#include <filesystem>
#include <string_view>

#include "platform/KovantaIni.h"

namespace storage {

using platform::Dagtype;

// "Lørdag" p + .ST2, "Søndag" s + .PT2, "Spesial" o + .PT2.
char filbokstav(Dagtype dag);
std::string_view filendelse(Dagtype dag);

// The full path of the next free system file name in `mappe` for the day type: the number after
// the last matching name (sorted without regard to case); a foreign name that sorts last is
// passed over for the last twelve-character name with a number; p0000001 in an empty folder.
// Never the name of an entry that already exists.
std::filesystem::path NesteFilnavn(const std::filesystem::path& mappe, Dagtype dag);

// ASCII comparison without regard to case, bytes as a tie-break, for sorting names and keys.
bool mindreUtenKasus(std::string_view a, std::string_view b);

}  // namespace storage
