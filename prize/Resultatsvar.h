#pragma once
// Svenska Spel's result reply for a round (draw n "/forecast"), read with the module's key scan:
// match by match the teams, score, outcome and status flags, the first four payouts (13, 12, 11
// and 10 right), the close time and the error marker of a round without results. Both forms of
// the service are read: the score as a text "2-1" or as an object {"home":2,"away":1}, teams under
// "description" or "eventDescription", the close time under "closeTime" or "regCloseTime".
#include <array>
#include <string>
#include <string_view>

#include "engine/SystemRec.h"
#include "platform/Status.h"

namespace prize {

constexpr int kKamper = engine::kKamper;

// What one event delivered (Windows-1252 texts as cut from the reply; empty when missing). A team
// name that is no short name (platform::gyldigKortnavn) is left empty and makes the reply faulty.
struct Resultathendelse {
  std::string hjemmelag, bortelag;
  std::string hjemmemal, bortemal;
  std::string utfall;  // "1", "X" or "2"
  std::string avlyst;  // the cancelled flag as written, "true"/"false"
  std::string ferdig;  // the finished flag as written
  bool lest = false;   // the reply named this event
};

struct Resultatsvar {
  std::array<Resultathendelse, kKamper> hendelser;
  std::array<std::string, 4> utbetaling;  // 13, 12, 11, 10 right; digits before "," or "."
  int antallUtbetalinger = 0;
  std::string stengetid;    // "2026-10-03 15:59:00", up to 20 characters
  bool feilmarkor = false;  // "error" present and not null: the round has no results yet
  // Ugyldig when the reply could not be read to its end (not whole JSON, cut off, a broken event
  // number) or named a team that is no name, the first such fault in the detail; what was read
  // before is kept. The player's words are the window's.
  platform::Status status;
};

// Scans a reply already converted to Windows-1252.
Resultatsvar skannResultat(std::string_view tekst);

// Whether a text is one whole JSON value: quotes and brackets balanced and closed, nothing after
// it but blanks. The key scan itself cannot tell a cut-off reply from a whole one.
bool helJson(std::string_view tekst);

}  // namespace prize
