#include "Rtf.h"

#include <cstdio>

#include "Hex.h"
#include "platform/Cp1252.h"

namespace output {
namespace {

bool bokstav(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string tilRtf(const std::vector<std::string>& linjer, std::string_view fontnavn, int punkter) {
  std::string ut = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern " + std::string(fontnavn) +
                   ";}}\\f0\\fs" + std::to_string(punkter * 2) + "\r\n";
  for (const std::string& linje : linjer) {
    for (const unsigned char c : platform::tilCp1252(linje)) {
      if (c == '\\' || c == '{' || c == '}') {
        ut += '\\';
        ut += static_cast<char>(c);
      } else if (c < 0x20 || c >= 0x80) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\'%02x", c);
        ut += buf;
      } else {
        ut += static_cast<char>(c);
      }
    }
    ut += "\\par\r\n";
  }
  return ut + "}\r\n";
}

std::vector<std::string> fraRtf(std::string_view rtf) {
  std::vector<std::string> ut;
  std::string linje;  // Windows-1252
  int dybde = 0;
  int hoppOver = 0;  // the depth of a group that holds no text (font table, destinations), 0 none
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      ++dybde;
      // "{\fonttbl", "{\*\..." and the like hold no text of the document.
      if (!hoppOver && dybde > 1 && i + 1 < rtf.size() && rtf[i + 1] == '\\') hoppOver = dybde;
      continue;
    }
    if (c == '}') {
      if (hoppOver == dybde) hoppOver = 0;
      if (dybde > 0) --dybde;
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      if (!hoppOver) linje += c;
      continue;
    }
    if (i + 1 >= rtf.size()) break;
    const char neste = rtf[i + 1];
    if (neste == '\\' || neste == '{' || neste == '}') {
      if (!hoppOver) linje += neste;
      ++i;
      continue;
    }
    if (neste == '\'') {
      if (i + 3 < rtf.size() && hexverdi(rtf[i + 2]) >= 0 && hexverdi(rtf[i + 3]) >= 0 && !hoppOver)
        linje += static_cast<char>(hexverdi(rtf[i + 2]) * 16 + hexverdi(rtf[i + 3]));
      i += 3;
      continue;
    }
    // A control word, its number and one blank that ends it.
    std::size_t j = i + 1;
    while (j < rtf.size() && bokstav(rtf[j])) ++j;
    const std::string_view ord = rtf.substr(i + 1, j - i - 1);
    if (j < rtf.size() && (rtf[j] == '-' || (rtf[j] >= '0' && rtf[j] <= '9'))) {
      ++j;
      while (j < rtf.size() && rtf[j] >= '0' && rtf[j] <= '9') ++j;
    }
    if (j < rtf.size() && rtf[j] == ' ') ++j;
    i = (ord.empty() ? i + 2 : j) - 1;
    if (!hoppOver && (ord == "par" || ord == "line")) {
      ut.push_back(platform::fraCp1252(linje));
      linje.clear();
    }
  }
  if (!linje.empty()) ut.push_back(platform::fraCp1252(linje));
  return ut;
}

}  // namespace output
