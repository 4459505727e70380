#pragma once
// What the launcher sets for the whole program before its first window: the program's name, Qt's
// own texts (standard buttons, file and print dialogs) in Swedish, and an installed program's
// folder for the player.
#include <filesystem>
#include <optional>

class QApplication;
class QObject;

namespace launcher {

// The name and the Swedish texts. Window titles stay exactly as each window sets them: no program
// name is added to them.
void stillInnProgram(QApplication& app);

// Lays out the player's program folder from an installed program's read-only data `data`
// (platform/Programmappemal.h); nothing to do without it (a build). A failure reaches the player
// as a message, open for as long as `kontekst` lives, and the launcher starts all the same, with
// the defaults.
void forberedProgrammappe(const std::optional<std::filesystem::path>& data, const std::filesystem::path& programmappe,
                          QObject* kontekst);

}  // namespace launcher
