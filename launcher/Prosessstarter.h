#pragma once
// Starting another program: always by its full path with a list of arguments, never through a
// shell. Tests put a recorder in its place.
#include <filesystem>
#include <string>
#include <vector>

namespace launcher {

class Prosessstarter {
 public:
  virtual ~Prosessstarter() = default;
  // Starts the program detached, in the working folder; false when it could not be started.
  virtual bool start(const std::filesystem::path& program, const std::vector<std::string>& argumenter,
                     const std::filesystem::path& arbeidsmappe) = 0;
};

class SystemProsessstarter : public Prosessstarter {
 public:
  bool start(const std::filesystem::path& program, const std::vector<std::string>& argumenter,
             const std::filesystem::path& arbeidsmappe) override;
};

}  // namespace launcher
