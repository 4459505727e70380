#pragma once
// Extraction of the updater archive into the program folder. Only regular files are written and
// only inside the folder: an archive with an entry whose path is absolute or leaves the folder,
// or that is a link or a device, is refused whole, and nothing of it is written.
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace launcher {

struct Utpakking {
  bool ok = false;
  std::string feil;                            // why the archive was refused or failed
  std::vector<std::filesystem::path> skrevet;  // the files written, relative to the folder
};

// Whether the path lies inside the folder (both already made absolute and free of links).
bool liggerInnenfor(const std::filesystem::path& mappe, const std::filesystem::path& sti);

// Extracts every file of the archive into the folder, overwriting files of the same name.
Utpakking pakkUt(const std::filesystem::path& arkiv, const std::filesystem::path& mappe);

// The entry's path relative to the folder, nothing when it is absolute or leaves the folder.
// Backslashes count as separators, as archives made on Windows may use them.
std::optional<std::filesystem::path> tryggSti(std::string_view navn);

}  // namespace launcher
