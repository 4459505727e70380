#pragma once
// A stand-in for starting programs: records every start, with what the program file held then.
#include <filesystem>
#include <string>
#include <vector>

#include "Standin.h"
#include "launcher/Prosessstarter.h"

namespace testhjelp {

struct Opptaker : launcher::Prosessstarter {
  struct Start {
    std::filesystem::path program;
    std::vector<std::string> argumenter;
    std::filesystem::path arbeidsmappe;
    std::string updavexVedStart;  // what the updater file held when it was started
  };
  bool start(const std::filesystem::path& program, const std::vector<std::string>& argumenter,
             const std::filesystem::path& arbeidsmappe) override {
    starter.push_back({program, argumenter, arbeidsmappe, lesFil(program)});
    return true;
  }
  std::vector<Start> starter;
};

}  // namespace testhjelp
