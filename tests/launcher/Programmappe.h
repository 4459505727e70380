#pragma once
// A fresh program folder for one test: REKKORAVIA_DIR points at it while the test runs, and the
// built programs and libraries are linked into it so their versions can be read there.
#include <filesystem>
#include <string>

namespace testhjelp {

class Programmappe {
 public:
  explicit Programmappe(const std::string& navn);
  ~Programmappe();
  Programmappe(const Programmappe&) = delete;
  Programmappe& operator=(const Programmappe&) = delete;

  [[nodiscard]] const std::filesystem::path& sti() const { return sti_; }
  std::filesystem::path operator/(const std::string& del) const { return sti_ / del; }

  // Links Rekkoravia and the four module libraries from the build.
  void lenkProgrammene() const;
  // An updater stand-in: a copy of a built library (so it carries the project's version),
  // executable, never run by the tests.
  void leggInnUpdavex() const;

 private:
  std::filesystem::path sti_;
};

}  // namespace testhjelp
