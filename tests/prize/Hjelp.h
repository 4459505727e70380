#pragma once
// Rows and results written as 13 signs, "1X21X21X21X21".
#include <string>
#include <vector>

#include "engine/Rekke.h"
#include "engine/Rekkeliste.h"
#include "prize/Resultattabell.h"

namespace prizetest {

inline engine::Rekke rekke(const std::string& tegn) {
  engine::Rekke r = 0;
  for (int m = 1; m <= 13; ++m) {
    const char c = tegn.at(static_cast<std::size_t>(m - 1));
    r = engine::medTegn(r, m, c == '1' ? 1 : c == 'X' ? 2 : c == '2' ? 3 : 0);
  }
  return r;
}

inline std::string tekst(engine::Rekke r) {
  std::string ut;
  for (int m = 1; m <= 13; ++m) ut += " 1X2"[engine::tegn(r, m)];
  return ut;
}

// A table whose marks are the result ("-" leaves a match without mark).
inline prize::Resultattabell resultat(const std::string& tegn) {
  prize::Resultattabell t;
  for (int m = 1; m <= 13; ++m) {
    const char c = tegn.at(static_cast<std::size_t>(m - 1));
    if (c != '-') prize::settTegn(t, m, c == '1' ? 1 : c == 'X' ? 2 : 3);
  }
  return t;
}

// The signs of a row with `feil` matches changed from the result, from match `fra` on.
inline std::string med(std::string tegn, int feil, int fra = 1) {
  for (int m = fra; m < fra + feil; ++m) {
    char& c = tegn.at(static_cast<std::size_t>(m - 1));
    c = c == '1' ? 'X' : '1';
  }
  return tegn;
}

inline engine::Rekkeliste liste(const std::vector<std::string>& rader) {
  engine::Rekkeliste l;
  for (const auto& r : rader) l.push_back(engine::RekkeNode{rekke(r)});
  return l;
}

// The sign cells of a table as "X", "*", "!" or "." per cell, match by match separated by blanks.
inline std::string celler(const prize::Resultattabell& t) {
  std::string ut;
  for (const auto& k : t.kamper) {
    if (!ut.empty()) ut += ' ';
    for (const auto& c : k.tegn) ut += c.empty() ? std::string(".") : c;
  }
  return ut;
}

}  // namespace prizetest
