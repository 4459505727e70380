#pragma once
// The way the module reads Svenska Spel's replies: a scan of the text, position by position, for
// fixed member keys; on a key, a window of characters right after it is copied and cut before the
// first stop text. A value whose stop text is not in its window is empty. The draw reply and the
// result reply each have their own table of keys.
#include <cstddef>
#include <string_view>

namespace matchdata {

template <class Nokkel>
struct Skanneregel {
  Nokkel nokkel;
  std::string_view tekst;
  std::size_t vindu;       // characters copied after the key
  std::string_view stopp;  // the value ends before it
};

// The value of a rule whose key ends at `fra`.
std::string_view skanneverdi(std::string_view tekst, std::size_t fra, std::size_t vindu, std::string_view stopp);

// Calls treff(nokkel, verdi) for every key found, in text order and, at one position, in the
// order of the table. The scan ends early when treff returns false.
template <class Nokkel, std::size_t N, class Treff>
void nokkelskann(std::string_view tekst, const Skanneregel<Nokkel> (&regler)[N], Treff&& treff) {
  for (std::size_t p = 0; p < tekst.size(); ++p) {
    const std::string_view her = tekst.substr(p);
    for (const auto& r : regler) {
      if (!her.starts_with(r.tekst)) continue;
      if (!treff(r.nokkel, skanneverdi(tekst, p + r.tekst.size(), r.vindu, r.stopp))) return;
    }
  }
}

}  // namespace matchdata
