#pragma once
#include <filesystem>

namespace platform {

// The program folder: REKKORAVIA_DIR when set, else the folder of the running executable.
std::filesystem::path programmappe();

}  // namespace platform
