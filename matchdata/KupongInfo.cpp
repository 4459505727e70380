#include "KupongInfo.h"

#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/AtomiskFil.h"

namespace matchdata {

std::filesystem::path kupongfil(const std::filesystem::path& programmappe) {
  return programmappe / "Kovanta" / "KupongInfo.kup";
}

std::optional<KupongInfo> LesKupongInfo(const std::filesystem::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return std::nullopt;
  char bytes[kKupongInfoStorrelse];
  inn.read(bytes, sizeof bytes);
  if (inn.gcount() != static_cast<std::streamsize>(sizeof bytes)) return std::nullopt;
  KupongInfo info;
  std::memcpy(&info, bytes, sizeof info);
  return info;
}

std::error_code LagreKupongInfo(const std::filesystem::path& fil, const KupongInfo& info) {
  std::error_code feil;
  std::filesystem::create_directories(fil.parent_path(), feil);
  return platform::skrivAtomisk(fil, std::string_view(reinterpret_cast<const char*>(&info), sizeof info));
}

}  // namespace matchdata
