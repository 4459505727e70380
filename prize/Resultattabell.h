#pragma once
// The prize window's result table without the window: per match the teams, the score, the three
// sign cells ("X" the result; the count writes "*" and "!" hints there) and the status, and the
// four payout fields. The window shows it; the fetch, the hand entry and the saved state change it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Resultatsvar.h"

namespace prize {

struct Kampresultat {
  std::string hjemmelag, bortelag;  // UTF-8
  std::string hjemmemal = "0", bortemal = "0";
  std::array<std::string, 3> tegn;  // signs 1, X, 2
  std::string status;
};

struct Resultattabell {
  std::array<Kampresultat, kKamper> kamper;
  std::array<std::string, 4> utbetaling{"0", "0", "0", "0"};  // 13, 12, 11, 10 right

  Kampresultat& kamp(int m) { return kamper[static_cast<std::size_t>(m - 1)]; }
  [[nodiscard]] const Kampresultat& kamp(int m) const { return kamper[static_cast<std::size_t>(m - 1)]; }
};

// Match m gets the mark of sign s (1..3) alone: "X" there, its other two cells empty.
void settTegn(Resultattabell& t, int m, int s);

// A score was edited: the mark follows it (home greater "1", equal "X", away greater "2").
// A score that is not a number leaves the marks as they are.
void merkFraMal(Resultattabell& t, int m);

// A click on a sign cell: one without "X" gets it alone, one with "X" is cleared; then every "*"
// hint of the table goes.
void klikkTegn(Resultattabell& t, int m, int s);

// "&Nollställ": every score "0", every status empty, every match marked X alone.
void nullstill(Resultattabell& t);

// A round without results: scores "0", the statuses the matches' start times, X on every match,
// payouts "0".
void utenResultat(Resultattabell& t, const std::array<std::string, kKamper>& matchstart);

// Takes a fetched reply in: the events it named and the amounts it held; a reply cut off or
// failed leaves the rest of the table as it was, and a match without a score keeps its score. Returns, per match,
// whether the fetched score differs from the one shown before (the change check that paints the match number red).
std::array<bool, kKamper> taInnResultat(Resultattabell& t, const Resultatsvar& svar);

// The saved marks "|" + 39 characters + "|" (signs 1, X, 2 of match 1, then match 2 ...; "X" for
// a mark, a blank otherwise), and reading them back; an empty text clears every mark.
std::string rekkeTekst(const Resultattabell& t);
void lesRekkeTekst(Resultattabell& t, std::string_view tekst);

// A payout field read by keeping only its digits; empty counts 0. Held below a trillion so that
// a total over every row of the largest system still fits.
std::int64_t utbetaling(std::string_view felt);

}  // namespace prize
