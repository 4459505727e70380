/*
 * Decodes the URL-form status text of a refused submission and breaks it into short CR LF lines.
 * fraUrlform runs first, turning escapes into UTF-8, and then ombrekk splits on blanks and groups
 * the words at most three to a line within kLinjebredde characters.
 */
#include "Statustekst.h"

#include <vector>

#include "Hex.h"
#include "Kupongoversikt.h"
#include "platform/Cp1252.h"

namespace output {
namespace {

constexpr int kLinjebredde = 20;

}  // namespace

std::string fraUrlform(std::string_view tekst) {
  std::string ut;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '+') {
      ut += ' ';
      continue;
    }
    // A '%' without two hex digits after it is copied as it stands, and so are the digits that
    // follow it.
    if (c == '%' && i + 2 < tekst.size() && hexverdi(tekst[i + 1]) >= 0 && hexverdi(tekst[i + 2]) >= 0) {
      const int verdi = hexverdi(tekst[i + 1]) * 16 + hexverdi(tekst[i + 2]);
      if (verdi != 0) {
        ut += platform::fraCp1252(std::string(1, static_cast<char>(verdi)));
        i += 2;
        continue;
      }
    }
    ut += c;
  }
  return ut;
}

std::string ombrekk(std::string_view tekst) {
  std::vector<std::string_view> ord;
  while (!tekst.empty()) {
    const auto blank = tekst.find(' ');
    // A blank at the front, or two blanks in a row, gives an empty word, and it is dropped; at
    // npos the rest of the text is the last word.
    if (blank != 0) ord.push_back(tekst.substr(0, blank));
    if (blank == std::string_view::npos) break;
    tekst.remove_prefix(blank + 1);
  }
  const auto passer = [&ord](std::size_t fra, std::size_t antall) {
    // Starts at antall - 1 for the single blanks between words. For words of 6, 7 and 6 characters
    // this gives 2 + 19 = 21 > 20, so only two go on the line.
    int lengde = static_cast<int>(antall) - 1;
    for (std::size_t i = fra; i < fra + antall; ++i) lengde += tegnlengde(ord[i]);
    return lengde <= kLinjebredde;
  };
  std::string ut;
  for (std::size_t i = 0; i < ord.size();) {
    const std::size_t igjen = ord.size() - i;
    std::size_t antall = 1;
    // With three or more words left, a line always takes at least two, even when those two exceed
    // the width.
    if (igjen >= 3)
      antall = passer(i, 3) ? 3 : 2;
    else if (igjen == 2)
      antall = passer(i, 2) ? 2 : 1;
    for (std::size_t k = 0; k < antall; ++k) {
      if (k > 0) ut += ' ';
      ut += ord[i + k];
    }
    ut += "\r\n";
    i += antall;
  }
  return ut;
}

}  // namespace output
