#pragma once
// The classic sections-and-keys settings file: Windows-1252 text, sections and keys matched
// without regard to case, one open-read/write-close per access, nothing cached. A missing file,
// section or key gives the default. A file that is there but cannot be read gives the defaults
// too, and is never written over: a write would lose its keys. A write says why it failed; the
// file is then as it was (callers acting on a player's change tell the player). A section, key or
// value with a control character (a line break above all) is refused: it could end its line and
// write keys of its own.
// Writers in different processes take turns (a lock file "<name>.lock" beside the file), and
// each write replaces the file whole, keeping its permissions.
#include <filesystem>
#include <string>
#include <string_view>

#include "Status.h"

namespace platform {

class IniFil {
 public:
  explicit IniFil(std::filesystem::path sti);

  [[nodiscard]] int lesHeltall(std::string_view seksjon, std::string_view nokkel, int standard) const;
  // Text comes back as UTF-8.
  [[nodiscard]] std::string lesTekst(std::string_view seksjon, std::string_view nokkel,
                                     std::string_view standard) const;
  // Any whole number other than 0 is true.
  [[nodiscard]] bool lesBool(std::string_view seksjon, std::string_view nokkel, bool standard) const;

  // Ok on success; a control character is Statuskode::Ugyldig, with the reason in Swedish as its
  // text; any other failure is the system's (Status::fraSystem).
  Status skrivHeltall(std::string_view seksjon, std::string_view nokkel, int verdi) const;
  // Takes UTF-8, stores Windows-1252.
  Status skrivTekst(std::string_view seksjon, std::string_view nokkel, std::string_view verdi) const;
  Status skrivBool(std::string_view seksjon, std::string_view nokkel, bool verdi) const;

  [[nodiscard]] const std::filesystem::path& sti() const { return sti_; }

 private:
  std::filesystem::path sti_;
};

}  // namespace platform
