#pragma once
// The files the module keeps in its folder: the working copy of each game and the editorial
// cache, which the module only reads, keeps and writes back unchanged.
#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/KovantaIni.h"

namespace tjeneste {

// LTippX.$$$ (Stryktipset, "Lørdag"), STippX.$$$ (Europatipset, "Søndag"), OTippX.$$$ ("Spesial").
std::filesystem::path arbeidskopi(const std::filesystem::path& modulmappe, platform::Dagtype dag);
// The day type of a game index (0 Stryktipset, 1 Europatipset, anything else "Spesial").
platform::Dagtype dagtypeForSpel(int spel);

// The editorial cache Omtale.$$$: two blocks of 12612 bytes, Stryktipset then Europatipset.
class Omtale {
 public:
  static constexpr std::size_t kBlokk = 12612;
  static constexpr std::size_t kStorrelse = 2 * kBlokk;

  // Reads the whole record; a missing or short file leaves it all zero.
  void les(const std::filesystem::path& fil);
  // Replaces the file with the record whole; a failure keeps the old file and is ignored.
  void skriv(const std::filesystem::path& fil) const;
  // The draw number a block belongs to (bytes 24..27, signed little-endian); spel 0 or 1.
  [[nodiscard]] std::int32_t omgang(int spel) const;
  [[nodiscard]] const std::array<std::uint8_t, kStorrelse>& bytes() const { return data_; }

 private:
  std::array<std::uint8_t, kStorrelse> data_{};
};

}  // namespace tjeneste
