#pragma once
// Saving the edited system under a description in the system folder.
#include <filesystem>
#include <string_view>

#include "Filnavn.h"
#include "Resultat.h"
#include "engine/SystemRec.h"

namespace storage {

struct Lagring {
  Resultat resultat;
  std::filesystem::path maal;  // the file written (or tried)
};

// The save of the save dialog, once the caller has taken Innlevert, AntallUker, Radpris, Spel and
// Omgang into the system: with the description unchanged and a stored Filnavn, that file is
// overwritten; otherwise Navn becomes the description and the system goes to the next free name
// of the day type, which Filnavn then holds. The image is written with Uke 60.
Lagring LagreSystem(engine::SystemRec& sys, std::string_view beskrivelse, const std::filesystem::path& mappe,
                    Dagtype dag);

// Filnavn as a path, and a path into Filnavn (Windows-1252, at most 120 characters kept).
std::filesystem::path filnavnSti(const engine::SystemRec& sys);
void settFilnavn(engine::SystemRec& sys, const std::filesystem::path& sti);

}  // namespace storage
