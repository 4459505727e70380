#pragma once
// Archives for the tests, made with libzip.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testhjelp {

struct Zippost {
  std::string navn;
  std::string innhold;
  unsigned modus = S_IFREG | 0644;  // the Unix mode stored with the entry
  bool lagret = false;              // stored as it is rather than compressed
};

void lagZip(const std::filesystem::path& fil, const std::vector<Zippost>& poster);
// The archive's bytes.
std::string zipBytes(const std::vector<Zippost>& poster);

}  // namespace testhjelp
