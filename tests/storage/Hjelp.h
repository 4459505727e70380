#pragma once
// Shared pieces of the storage tests: a fresh folder per test and small file helpers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "Filer.h"
#include "engine/Modell.h"
#include "engine/Motor.h"
#include "engine/SystemRec.h"

namespace lagringstest {

namespace fs = std::filesystem;

using testhjelp::lesFil;
using testhjelp::skrivFil;

inline std::string bilde(const engine::SystemRec& sys) { return {reinterpret_cast<const char*>(&sys), sizeof sys}; }

// A reset system, as the module holds it after "new system".
inline engine::SystemRec tomtSystem() {
  engine::Motor m;
  engine::NullstillSystem(m, engine::Nullstilling::Alt);
  return m.sys;
}

// Writes a record as a file by hand, byte for byte, without the code under test.
inline void skrivBilde(const fs::path& p, const engine::SystemRec& sys) { skrivFil(p, bilde(sys)); }

class MappeTest : public ::testing::Test {
 protected:
  void SetUp() override { mappe_ = testhjelp::nyMappe("kovanta-lagring"); }
  void TearDown() override {
    std::error_code feil;
    fs::remove_all(mappe_, feil);
  }

  fs::path mappe_;
};

}  // namespace lagringstest
