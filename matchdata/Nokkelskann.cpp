#include "Nokkelskann.h"

namespace matchdata {

std::string_view skanneverdi(std::string_view tekst, std::size_t fra, std::size_t vindu, std::string_view stopp) {
  const std::string_view utsnitt = tekst.substr(fra, vindu);
  const std::size_t slutt = utsnitt.find(stopp);
  return slutt == std::string_view::npos ? std::string_view{} : utsnitt.substr(0, slutt);
}

}  // namespace matchdata
