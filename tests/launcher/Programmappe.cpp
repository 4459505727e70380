#include "Programmappe.h"

#include <cstdlib>

#include "Standin.h"

namespace testhjelp {
namespace fs = std::filesystem;

Programmappe::Programmappe(const std::string& navn) : sti_(nyMappe(navn)) { setenv("REKKORAVIA_DIR", sti_.c_str(), 1); }

Programmappe::~Programmappe() {
  unsetenv("REKKORAVIA_DIR");
  std::error_code feil;
  fs::remove_all(sti_, feil);
}

void Programmappe::lenkProgrammene() const {
  for (const char* fil : {"Rekkoravia", "libKovanta.so", "libTrondavik.so", "libLumetra.so", "libSarvinel.so"})
    fs::create_symlink(binmappe() / fil, sti_ / fil);
}

void Programmappe::leggInnUpdavex() const {
  fs::copy_file(binmappe() / "libLumetra.so", sti_ / "Updavex", fs::copy_options::overwrite_existing);
  fs::permissions(sti_ / "Updavex", fs::perms::owner_exec, fs::perm_options::add);
}

}  // namespace testhjelp
