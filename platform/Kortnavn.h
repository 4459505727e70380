#pragma once
// Short names that come from outside and may end up in a settings file or a window: the nick the
// live service answers with, the team names of a result reply. Whatever else a reply holds (a
// line break, markup, a whole page) is no name.
#include <cstddef>
#include <string_view>

namespace platform {

// A name in Windows-1252: one to `maksTegn` characters, each a letter of the code page, a digit,
// a blank or one of the marks . - _ ' & /, with at least one letter or digit. '?' counts as a
// letter: it is what a letter the code page lacks became on the way in (Beşiktaş, Be?ikta?).
bool gyldigKortnavn(std::string_view cp1252, std::size_t maksTegn);

}  // namespace platform
