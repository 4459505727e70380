#pragma once
// The three team list files of the team editor, in the statistics folder: one team name a line,
// Windows-1252. A missing file is created with its one default name.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"

namespace matchdata {

struct Lagsort {
  std::string_view valg;  // the choice in "Välj nationalitet"
  std::string_view fil;
  std::string_view standard;  // the line a new file gets
  std::string_view melding;   // shown (caption "Fel") when the file cannot be read
};

inline constexpr std::array<Lagsort, 3> kLagsorter{{
    {"Engelska lag", "england.txt", "Arsenal", "Kan inte öppna filen \"ENGLAND.TXT\"!"},
    {"Svenska lag", "sverige.txt", "AIK", "Kan inte öppna filen \"SVERIGE.TXT\"!"},
    {"Andra lag", "divlag.txt", "Dezovud", "Kan inte öppna filen \"DIVLAG.TXT\"!"},
}};

// The list holds at most this many names; further lines of a longer file are not offered.
constexpr std::size_t kMaksLag = 200;

// The names of a kind (0..2), empty lines left out; the file is created with its default line
// when missing. When the file can be neither created nor read, the failure's text is the kind's
// message.
platform::StatusEller<std::vector<std::string>> HentLag(const std::filesystem::path& mappe, std::size_t sort);

// Sorts the lines of each team file that exists (empty lines included) by `mindre` and writes
// the file back; a failure is only logged.
using Ordning = std::function<bool(const std::string&, const std::string&)>;
void sorterLagfiler(const std::filesystem::path& mappe, const Ordning& mindre);

}  // namespace matchdata
