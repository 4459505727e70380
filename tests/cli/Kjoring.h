#pragma once
// Runs the kovanta tool as a player would, in a program folder of its own, and captures what it
// prints on each stream and its exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Filer.h"

extern char** environ;

namespace clitest {

namespace fs = std::filesystem;

struct Utfall {
  int status = -1;
  std::string ut;
  std::string feil;
};

using testhjelp::lesFil;

// A whole number the tool printed under a name; -1 when it is missing.
inline std::int64_t jsonTall(const std::string& json, const std::string& navn) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"" + navn + "\": (-?[0-9]+)"))) return -1;
  return std::stoll(m[1]);
}

// The rows of the list "rows", as 13 characters each.
inline std::vector<std::string> jsonRader(const std::string& json) {
  std::vector<std::string> ut;
  const auto start = json.find("\"rows\": [");
  if (start == std::string::npos) return ut;
  const std::regex rad("\"([1X2]{13})\"");
  for (std::sregex_iterator i(json.begin() + static_cast<std::ptrdiff_t>(start), json.end(), rad), slutt; i != slutt;
       ++i)
    ut.push_back((*i)[1]);
  return ut;
}

inline fs::path kovantaProgram() {
  const char* bin = std::getenv("KOVANTA_BIN");
  return fs::path(bin != nullptr && *bin != '\0' ? bin : KOVANTA_BIN_DIR) / "kovanta";
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mappe_ = testhjelp::nyMappe("kovanta-cli");
    ::setenv("REKKORAVIA_DIR", (mappe_ / "program").c_str(), 1);
    fs::create_directories(mappe_ / "program");
  }
  void TearDown() override {
    std::error_code feil;
    fs::remove_all(mappe_, feil);
  }

  Utfall kjor(const std::vector<std::string>& argumenter) {
    const std::string program = kovantaProgram().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : argumenter) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto utFil = mappe_ / "stdout.txt";
    const auto feilFil = mappe_ / "stderr.txt";
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_addopen(&handlinger, 1, utFil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&handlinger, 2, feilFil.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Utfall u;
    const int feil = ::posix_spawn(&pid, program.c_str(), &handlinger, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&handlinger);
    EXPECT_EQ(feil, 0) << "cannot start " << program;
    if (feil != 0) return u;
    int status = 0;
    ::waitpid(pid, &status, 0);
    u.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    u.ut = lesFil(utFil);
    u.feil = lesFil(feilFil);
    return u;
  }

  // Refused input: status 2, nothing on standard output, and a message holding `iFeil`.
  struct Avvisning {
    std::vector<std::string> args;
    std::string iFeil;
  };
  void forventAvvist(const std::vector<Avvisning>& tilfeller) {
    for (const auto& t : tilfeller) {
      SCOPED_TRACE(t.iFeil);
      const Utfall u = kjor(t.args);
      EXPECT_EQ(u.status, 2);
      EXPECT_EQ(u.ut, "");
      EXPECT_NE(u.feil.find(t.iFeil), std::string::npos) << u.feil;
    }
  }

  fs::path mappe_;
};

}  // namespace clitest
