#pragma once
// "&Beräkna": the played rows of a computed system against the result table. Counts the rows per
// number of rights, the total win from the payouts, lists the winning rows by coupon and row,
// writes the "*" and "!" hints into the table's sign cells and, for a complete result, explains
// which of the system's conditions the correct row fails.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Resultattabell.h"
#include "engine/Motor.h"
#include "engine/Rekkeliste.h"

namespace prize {

struct Vinstrad {
  int kupong;  // (number - 1) / 10 + 1 of the played row, counting from 1
  int rad;     // its row on the coupon, 1..10
  int ratt;
};

struct Telling {
  std::array<std::int64_t, 14> antall{};  // rows per number of rights, index 1..13 (0 right not counted)
  std::int64_t totalVinst = 0;
  int beste = 1;                  // the most rights any played row reached; 1 when none reached any
  std::vector<Vinstrad> vinnere;  // rows with 9 or more right, in list order
  std::vector<std::string> miss;  // " Vad missar du på?" (UTF-8)
  bool komplett = false;          // every match has its mark
  [[nodiscard]] bool vinstkuponger() const { return antall[10] + antall[11] + antall[12] + antall[13] > 0; }
};

// The result row of the marks: per match the sign whose cell holds "X" (the last of 1, X, 2 when
// several do), 0 when none does.
engine::Rekke resultatrekke(const Resultattabell& t);

// The count. Clears every sign cell that is not "X" and writes the hints anew; the system and its
// derived state (engine::MerkAktive, as the price computation left it) give the frame and the
// conditions of the miss analysis.
Telling tell(Resultattabell& t, const engine::SystemRec& sys, const engine::Avledet& avledet,
             std::span<const engine::RekkeNode> rader);

// The window's texts: the total with thousands separators, the line of the winning-coupon list,
// and the overview list (13 count lines from 13 right down, a dash line after 10, 7, 4 and 1).
std::string vinsttekst(std::int64_t vinst);
std::string vinstlinje(const Vinstrad& v);
std::vector<std::string> oversikt(const Telling& t);

}  // namespace prize
