#pragma once
// The figures of the information window: the largest values the sign and points frames allow.
#include <array>
#include <string>

#include "SystemRec.h"

namespace engine {

struct InfoRad {
  const char* tekst;  // the caption (UTF-8)
  int verdi;
};

constexpr int kInfoRader = 14;

// The fourteen rows of the window, in its order.
std::array<InfoRad, kInfoRader> infoRader(const SystemRec& sys);

// A value as the window shows it ("%3d").
std::string infoVerdi(int verdi);

}  // namespace engine
