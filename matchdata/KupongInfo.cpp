#include "KupongInfo.h"

#include <cstring>
#include <string>
#include <system_error>

#include "platform/AtomiskFil.h"

namespace matchdata {

std::filesystem::path kupongfil(const std::filesystem::path& programmappe) {
  return programmappe / "Kovanta" / "KupongInfo.kup";
}

platform::StatusEller<KupongInfo> LesKupongInfo(std::string_view bytes) {
  if (bytes.size() < kKupongInfoStorrelse)
    return platform::Status::feil(platform::Statuskode::Avkortet, "",
                                  std::to_string(bytes.size()) + " bytes of a coupon record");
  KupongInfo info;
  std::memcpy(&info, bytes.data(), sizeof info);
  return info;
}

platform::Status LagreKupongInfo(const std::filesystem::path& fil, const KupongInfo& info) {
  std::error_code feil;
  std::filesystem::create_directories(fil.parent_path(), feil);
  return platform::skrivAtomisk(fil, std::string_view(reinterpret_cast<const char*>(&info), sizeof info));
}

}  // namespace matchdata
