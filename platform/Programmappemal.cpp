#include "Programmappemal.h"

#include <array>
#include <fstream>
#include <string>

#include "platform/AtomiskFil.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Status kopier(const fs::path& fra, const fs::path& til) {
  std::ifstream inn(fra, std::ios::binary);
  if (!inn) return Status::fraSystem(std::make_error_code(std::errc::io_error), "read " + fra.string());
  std::string innhold;
  std::array<char, 1 << 16> blokk{};
  while (inn.read(blokk.data(), blokk.size()) || inn.gcount() > 0)
    innhold.append(blokk.data(), static_cast<std::size_t>(inn.gcount()));
  if (inn.bad()) return Status::fraSystem(std::make_error_code(std::errc::io_error), "read " + fra.string());
  // Whole or not at all: a start broken off mid-copy leaves no half file to be kept for good.
  return skrivAtomisk(til, innhold);
}

// The player is told where; the log gets the system's words too.
Status utleggingsfeil(const fs::path& sti, const Status& feil) {
  return Status::feil(feil.kode(), sti.string(), feil.detalj() + " (" + feil.tekst() + ")");
}

}  // namespace

Status leggUtProgrammappe(const fs::path& data, const fs::path& programmappe) {
  std::error_code feil;
  fs::create_directories(programmappe, feil);
  if (feil) return utleggingsfeil(programmappe, Status::fraSystem(feil, "create " + programmappe.string()));
  std::error_code lesefeil;
  for (fs::recursive_directory_iterator fil(data, lesefeil), slutt; !lesefeil && fil != slutt;
       fil.increment(lesefeil)) {
    const fs::path til = programmappe / fil->path().lexically_relative(data);
    const fs::file_status status = fil->symlink_status(feil);
    Status utfall = Status::fraSystem(feil, "look at " + fil->path().string());
    if (utfall.ok() && fs::is_directory(status)) {
      fs::create_directories(til, feil);
      utfall = Status::fraSystem(feil, "create " + til.string());
    } else if (utfall.ok() && fs::is_regular_file(status)) {
      std::error_code mangler;
      if (fs::symlink_status(til, mangler).type() == fs::file_type::not_found) utfall = kopier(fil->path(), til);
    }
    if (!utfall.ok()) return utleggingsfeil(til, utfall);
  }
  if (lesefeil) return utleggingsfeil(data, Status::fraSystem(lesefeil, "read " + data.string()));
  return {};
}

}  // namespace platform
