#include "Json.h"

#include <cstdio>

namespace cli {

std::optional<Kontrolltegn> kontrolltegn(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto b = static_cast<unsigned char>(utf8[0]);
  if (b < 0x20 || b == 0x7F) return Kontrolltegn{b, 1};
  // U+0080..U+009F: 0xC2 followed by 0x80..0x9F.
  if (b == 0xC2 && utf8.size() > 1) {
    const auto neste = static_cast<unsigned char>(utf8[1]);
    if (neste >= 0x80 && neste <= 0x9F) return Kontrolltegn{neste, 2};
  }
  return std::nullopt;
}

std::string uEscape(unsigned kode) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u%04x", kode);
  return buf;
}

JsonSkriver& JsonSkriver::verdi(double v, int desimaler) {
  skilletegn();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", desimaler, v);
  ut_ << buf;
  return *this;
}

void JsonSkriver::skrivStreng(std::string_view s) {
  ut_ << '"';
  while (!s.empty()) {
    if (const auto k = kontrolltegn(s)) {
      switch (k->kode) {
        case '\n': ut_ << "\\n"; break;
        case '\r': ut_ << "\\r"; break;
        case '\t': ut_ << "\\t"; break;
        default: ut_ << uEscape(k->kode);
      }
      s.remove_prefix(k->lengde);
      continue;
    }
    if (s.front() == '"' || s.front() == '\\') ut_ << '\\';
    ut_ << s.front();
    s.remove_prefix(1);
  }
  ut_ << '"';
}

}  // namespace cli
