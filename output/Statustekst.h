#pragma once
// The status text of a refused submission: the relay sends it in URL form, and the answer shows
// it in short lines.
#include <string>
#include <string_view>

namespace output {

// "+" becomes a blank and "%" with two hexadecimal digits the Windows-1252 character of that
// value (a value of 0 stays as it is). UTF-8 in and out.
std::string fraUrlform(std::string_view tekst);

// The words in lines, each ended by CR LF: while three or more words remain, three when they fit
// into 20 characters with single blanks between them, else two; of the last two, both when they
// fit, else one; a single last word alone.
std::string ombrekk(std::string_view tekst);

}  // namespace output
