#include "Programmappe.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path programmappe() {
  if (const char* env = std::getenv("REKKORAVIA_DIR"); env != nullptr && *env != '\0')
    return std::filesystem::path(env);
  std::error_code feil;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", feil);
  if (feil) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace platform
