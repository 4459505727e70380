#include "Json.h"

#include <cstdio>

namespace cli {

JsonSkriver& JsonSkriver::verdi(double v, int desimaler) {
  skilletegn();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", desimaler, v);
  ut_ << buf;
  return *this;
}

void JsonSkriver::skrivStreng(std::string_view s) {
  ut_ << '"';
  for (char c : s) {
    switch (c) {
      case '"': ut_ << "\\\""; break;
      case '\\': ut_ << "\\\\"; break;
      case '\n': ut_ << "\\n"; break;
      case '\r': ut_ << "\\r"; break;
      case '\t': ut_ << "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          ut_ << buf;
        } else {
          ut_ << c;
        }
    }
  }
  ut_ << '"';
}

}  // namespace cli
