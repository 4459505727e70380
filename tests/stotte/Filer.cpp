#include "Filer.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace testhjelp {

fs::path kilde() {
  const char* s = std::getenv("KOVANTA_SOURCE");
  return s != nullptr ? fs::path(s) : fs::path(KOVANTA_SOURCE_DIR);
}

std::string lesFil(const fs::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(inn), std::istreambuf_iterator<char>()};
}

void skrivFil(const fs::path& fil, std::string_view innhold) {
  std::error_code feil;
  fs::create_directories(fil.parent_path(), feil);
  std::ofstream ut(fil, std::ios::binary | std::ios::trunc);
  ut.write(innhold.data(), static_cast<std::streamsize>(innhold.size()));
}

fs::path nyMappe(const std::string& navn) {
  // mkdtemp: tests running at once in several processes never share a folder.
  std::string mal = (fs::temp_directory_path() / (navn + "-XXXXXX")).string();
  if (::mkdtemp(mal.data()) == nullptr) throw std::runtime_error("no temporary folder for " + navn);
  return mal;
}

Mappe::~Mappe() {
  std::error_code feil;
  fs::remove_all(sti_, feil);
}

}  // namespace testhjelp
