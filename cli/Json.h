#pragma once
// A small JSON writer for the tool's output: objects, arrays, numbers and UTF-8 strings. Strings
// carry no control character through to the terminal: each is escaped.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A control character at the start of UTF-8 text: C0, DEL or C1, which a terminal may act on.
struct Kontrolltegn {
  unsigned kode;
  std::size_t lengde;  // in bytes: 1, or 2 for C1
};
std::optional<Kontrolltegn> kontrolltegn(std::string_view utf8);
// The escape "\u00XX" of a control character, as JSON writes it.
std::string uEscape(unsigned kode);

class JsonSkriver {
 public:
  explicit JsonSkriver(std::ostream& ut) : ut_(ut) {}

  JsonSkriver& startObjekt() { return aapne('{'); }
  JsonSkriver& sluttObjekt() { return lukk('}'); }
  JsonSkriver& startListe() { return aapne('['); }
  JsonSkriver& sluttListe() { return lukk(']'); }

  // The next value's name inside an object.
  JsonSkriver& nokkel(std::string_view navn) {
    skilletegn();
    skrivStreng(navn);
    ut_ << ": ";
    ventNokkel_ = true;
    return *this;
  }
  JsonSkriver& verdi(std::int64_t v) {
    skilletegn();
    ut_ << v;
    return *this;
  }
  JsonSkriver& verdi(double v, int desimaler);
  JsonSkriver& null() {
    skilletegn();
    ut_ << "null";
    return *this;
  }
  JsonSkriver& verdi(std::string_view utf8) {
    skilletegn();
    skrivStreng(utf8);
    return *this;
  }
  template <typename T>
  JsonSkriver& felt(std::string_view navn, const T& v) {
    nokkel(navn);
    return verdi(v);
  }
  // A list of whole numbers on one line.
  template <typename Tall>
  JsonSkriver& tallListe(const std::vector<Tall>& tall) {
    startListe();
    for (const auto& t : tall) verdi(static_cast<std::int64_t>(t));
    return sluttListe();
  }

 private:
  JsonSkriver& aapne(char c) {
    skilletegn();
    ut_ << c;
    forste_.push_back(true);
    return *this;
  }
  JsonSkriver& lukk(char c) {
    forste_.pop_back();
    ut_ << c;
    if (forste_.empty()) ut_ << '\n';
    return *this;
  }
  void skilletegn() {
    if (ventNokkel_) {
      ventNokkel_ = false;
      return;
    }
    if (forste_.empty()) return;
    if (!forste_.back()) ut_ << ", ";
    forste_.back() = false;
  }
  void skrivStreng(std::string_view s);

  std::ostream& ut_;
  std::vector<bool> forste_;
  bool ventNokkel_ = false;
};

}  // namespace cli
