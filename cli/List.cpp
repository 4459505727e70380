#include <filesystem>
#include <iostream>
#include <sstream>

#include "Json.h"
#include "Kommandoer.h"
#include "storage/Systemliste.h"

namespace cli {
namespace {

// A text from a file may hold any byte. Tabs and line breaks, which would break the columns,
// become spaces; every other control character, which the terminal would act on, its "\u00XX".
std::string enLinje(std::string_view tekst) {
  std::string ut;
  while (!tekst.empty()) {
    if (const auto k = kontrolltegn(tekst)) {
      ut += k->kode == '\t' || k->kode == '\n' || k->kode == '\r' ? std::string(" ") : uEscape(k->kode);
      tekst.remove_prefix(k->lengde);
    } else {
      ut += tekst.front();
      tekst.remove_prefix(1);
    }
  }
  return ut;
}

}  // namespace

int kommandoList(const Argumenter& args) {
  if (args.size() != 1) {
    std::cerr << "kovanta list: expects one argument, the system folder (see kovanta --help)\n";
    return kFeilstatus;
  }
  const std::filesystem::path mappe = args[0];
  std::error_code feil;
  const auto status = std::filesystem::status(mappe, feil);
  if (!feil && !std::filesystem::is_directory(status))
    feil = std::make_error_code(std::filesystem::exists(status) ? std::errc::not_a_directory
                                                                : std::errc::no_such_file_or_directory);
  if (feil) {
    std::cerr << "kovanta list: " << args[0] << ": " << feil.message() << '\n';
    return kFeilstatus;
  }
  if (std::filesystem::directory_iterator(mappe, feil); feil) {
    std::cerr << "kovanta list: " << args[0] << ": " << feil.message() << '\n';
    return kFeilstatus;
  }

  const storage::Systemliste liste = storage::ListSystemer(mappe);
  std::ostringstream ut;
  for (const auto& rad : liste.rader) {
    for (std::size_t k = 0; k < rad.kolonner.size(); ++k) ut << (k ? "\t" : "") << enLinje(rad.kolonner[k]);
    ut << '\n';
  }
  ut << liste.sammendrag << '\n';
  std::cout << ut.str();
  return 0;
}

}  // namespace cli
