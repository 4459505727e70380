#include "Kortnavn.h"

namespace platform {
namespace {

bool bokstav(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?') return true;
  // Š Œ Ž š œ ž Ÿ, and the Latin-1 letters without × and ÷.
  if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F) return true;
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

bool siffer(unsigned char c) { return c >= '0' && c <= '9'; }

bool merke(unsigned char c) {
  constexpr std::string_view kMerker = " .-_'&/";
  return kMerker.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool gyldigKortnavn(std::string_view cp1252, std::size_t maksTegn) {
  if (cp1252.empty() || cp1252.size() > maksTegn) return false;
  bool noe = false;
  for (const char t : cp1252) {
    const auto c = static_cast<unsigned char>(t);
    if (bokstav(c) || siffer(c))
      noe = true;
    else if (!merke(c))
      return false;
  }
  return noe;
}

}  // namespace platform
