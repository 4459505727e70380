#pragma once
// The saves of the system being edited: the model gives its record, storage writes it, and the
// model takes back what the save wrote into the record and tells its listeners, so the model
// itself reads and writes no files. A save is announced whether it succeeded or not: a failed
// save under a new name has still given the system that name.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Systemmodell.h"
#include "storage/Lagring.h"

namespace tjeneste {

// The save dialog's save (storage::LagreSystem): the description as the name, into the stored
// file or under the next free name of the day type in `mappe`.
storage::Lagring lagreSystem(Systemmodell& modell, std::string_view beskrivelse, const std::filesystem::path& mappe,
                             platform::Dagtype dag);
// The system as the distribution file `fil` of the draw and game given, which it then belongs to.
platform::Status lagreDistribusjon(Systemmodell& modell, const std::filesystem::path& fil, std::int32_t omgang,
                                   std::uint8_t spel);

}  // namespace tjeneste
