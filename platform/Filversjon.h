#pragma once
// The version a built file carries: four numbers, major first, read from the file itself without
// loading it. The build places the project's version in the section ".rekkoravia_versjon" of every
// program and library it makes; a file without that section has no version.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Filversjon {
  std::array<std::uint16_t, 4> deler{};

  // "1.2.3.4", as the captions show it.
  [[nodiscard]] std::string tekst() const;
  // 16 upper-case hex digits: the most significant word (first two numbers), then the least
  // significant one, as the version list of the update check holds it.
  [[nodiscard]] std::string heks() const;
};

// "1.2.3.4" with each number 0..65535; anything else gives nothing.
std::optional<Filversjon> tolkFilversjon(std::string_view tekst);

// The version of the file; nothing when the file is missing, not an ELF file or carries none.
std::optional<Filversjon> lesFilversjon(const std::filesystem::path& fil);

// The version as text ("" when the file has none), the form the captions use.
std::string versjonstekst(const std::filesystem::path& fil);
// The version as 16 hex digits ("" when the file has none), the form the update check compares.
std::string versjonsheks(const std::filesystem::path& fil);

}  // namespace platform
