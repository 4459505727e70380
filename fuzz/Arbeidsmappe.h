#pragma once
// A folder of its own for the files a fuzz target hands to a reader, made at the first input and
// removed when the run ends.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzhjelp {

class Arbeidsmappe {
 public:
  Arbeidsmappe() {
    std::string mal = (std::filesystem::temp_directory_path() / "kovanta-fuzz-XXXXXX").string();
    if (::mkdtemp(mal.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    sti_ = mal;
  }
  ~Arbeidsmappe() {
    std::error_code feil;
    std::filesystem::remove_all(sti_, feil);
  }
  Arbeidsmappe(const Arbeidsmappe&) = delete;
  Arbeidsmappe& operator=(const Arbeidsmappe&) = delete;

  [[nodiscard]] const std::filesystem::path& sti() const { return sti_; }

  // Writes the input as the file `navn` in the folder (replacing it) and returns its path.
  [[nodiscard]] std::filesystem::path skriv(const std::filesystem::path& navn, const std::uint8_t* data,
                                            std::size_t storrelse) const {
    const std::filesystem::path fil = sti_ / navn;
    std::ofstream ut(fil, std::ios::binary | std::ios::trunc);
    ut.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(storrelse));
    if (!ut.flush()) {
      std::perror(fil.c_str());
      std::abort();
    }
    return fil;
  }

 private:
  std::filesystem::path sti_;
};

}  // namespace fuzzhjelp
