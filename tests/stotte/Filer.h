#pragma once
// File helpers every test program shares: the repository's folder, whole files read and written
// byte for byte, and fresh temporary folders.
#include <filesystem>
#include <string>
#include <string_view>

namespace testhjelp {

// The repository (KOVANTA_SOURCE, else the folder it was built from).
std::filesystem::path kilde();

// The whole file; empty when it cannot be read.
std::string lesFil(const std::filesystem::path& fil);
// Replaces the file with exactly these bytes, creating its folder when missing.
void skrivFil(const std::filesystem::path& fil, std::string_view innhold);

// A fresh empty folder under the system's temporary folder, its name starting with `navn`.
std::filesystem::path nyMappe(const std::string& navn);

// A fresh empty folder, removed with the object.
class Mappe {
 public:
  explicit Mappe(const std::string& navn = "kovanta") : sti_(nyMappe(navn)) {}
  ~Mappe();
  Mappe(const Mappe&) = delete;
  Mappe& operator=(const Mappe&) = delete;
  [[nodiscard]] const std::filesystem::path& sti() const { return sti_; }
  std::filesystem::path operator/(const std::string& del) const { return sti_ / del; }

 private:
  std::filesystem::path sti_;
};

}  // namespace testhjelp
