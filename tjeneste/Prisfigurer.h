#pragma once
// The texts the price computation and the guarantee window show: the info line, the guarantee
// lines and the prize chance.
#include <array>
#include <cstdint>
#include <string>

#include "engine/SystemRec.h"

namespace tjeneste {

// "Systemet kan inte beräkna antalet systemrader - kontrollera dina reduktioner!"
extern const char* const kIngenSystemrader;

// A figure with one decimal and a decimal comma, right-aligned in `bredde` characters
// (the "%4.1f" and "%6.1f" of the texts).
std::string medEnDesimal(double verdi, int bredde);

// The info line after a price computation: rows, system rows, coupons, the reduction in percent
// and the winning guarantee (the percent of the system rows played).
std::string prisInfotekst(const engine::SystemRec& sys, int vinstgaranti);

// The guarantee window's list: 13, 12, 11 and 10 rights with separators. `stat` is GarantiStat
// (percent with 10, 11, 12 and 13 right, in that order).
std::array<std::string, 7> garantilinjer(const std::array<double, 4>& stat);

// The prize chance: the sum of the four figures in tenths, a comma before the last digit,
// " % vinstchans".
std::string vinstchans(const std::array<double, 4>& stat);

// The lower bound of the optimized guarantee reduction, as the guarantee window and the price
// dialog show it: "Undre gräns: N rader".
std::string undreGrensTekst(std::int64_t rader);

}  // namespace tjeneste
