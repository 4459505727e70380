#pragma once
// The coupon overview: every played row, ten to a coupon, laid out in columns and pages. It is
// built twice: the screen version with a centred "~ Sida n ~" under each full page, and the print
// version with a form feed and a "Sida n av " line between pages, which utskriftssider completes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rekke.h"

namespace output {

struct Oversiktshode {
  std::string spel;  // "Stryktipset" or "Europatipset"
  int uke = 0;       // the week of today's date
  std::string dato;  // today's date in the short date format
  std::int32_t systemrekker = 0;
  std::int32_t kuponger = 0;
};

struct Kupongoversikt {
  std::vector<std::string> skjerm;    // UTF-8 lines, the view's text
  std::vector<std::string> utskrift;  // the lines prepared for the printer
};

// The columns and the ten-row blocks per column and page for the item indexes of the columns box
// ("3 kolumner".."7 kolumner") and the rows box ("40 rader".."80 rader").
constexpr int kolonnerForValg(int indeks) { return indeks + 3; }
constexpr int blokkerForValg(int indeks) { return indeks + 4; }

// A row as the listing shows it: 16 characters, a blank after the 3rd, 6th and 9th sign.
std::string oversiktsrad(engine::Rekke rad);

Kupongoversikt kupongoversikt(const Oversiktshode& hode, std::span<const engine::Rekke> rader, int kolonner,
                              int blokker);

// The print version as the printer takes it: one document per page (a line starting with a form
// feed begins the next), each "Sida n av " line completed with the number of pages, centred over
// the widest line printed since the previous such line and followed by an empty line.
std::vector<std::vector<std::string>> utskriftssider(const std::vector<std::string>& utskrift);

// Characters of a UTF-8 text.
int tegnlengde(std::string_view utf8);

}  // namespace output
