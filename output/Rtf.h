#pragma once
// The coupon overview's files in rich-text form: lines of plain text in a fixed font, written as
// a small RTF document and read back as its text (control words and groups other than the text
// are skipped; "\par" ends a line, "\'xx" is a Windows-1252 character).
#include <string>
#include <string_view>
#include <vector>

namespace output {

// UTF-8 lines to an RTF document (ASCII; other characters as \'xx or \uN?).
std::string tilRtf(const std::vector<std::string>& linjer, std::string_view fontnavn, int punkter);

// The text of an RTF document as UTF-8 lines.
std::vector<std::string> fraRtf(std::string_view rtf);

}  // namespace output
