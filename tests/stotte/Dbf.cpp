#include "Dbf.h"

#include <cstdint>
#include <stdexcept>

namespace dbftest {
namespace {

void legg16(std::string& s, int v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

std::string tilBredde(const Felt& f, const std::string& v) {
  std::string t = v.substr(0, static_cast<std::size_t>(f.bredde));
  // Numbers stand to the right, text to the left.
  if (f.type == 'N') return std::string(static_cast<std::size_t>(f.bredde) - t.size(), ' ') + t;
  return t + std::string(static_cast<std::size_t>(f.bredde) - t.size(), ' ');
}

}  // namespace

std::string tabell(const std::vector<Felt>& felter, const std::vector<Post>& poster) {
  int postlengde = 1;
  for (const Felt& f : felter) postlengde += f.bredde;
  const int hodelengde = 32 + 32 * static_cast<int>(felter.size()) + 1;
  std::string s;
  s += '\x03';
  s += static_cast<char>(125);  // last changed 2025-10-05
  s += static_cast<char>(10);
  s += static_cast<char>(5);
  const auto n = static_cast<std::uint32_t>(poster.size());
  for (int i = 0; i < 4; ++i) s += static_cast<char>((n >> (8 * i)) & 0xFF);
  legg16(s, hodelengde);
  legg16(s, postlengde);
  s.append(20, '\0');
  for (const Felt& f : felter) {
    std::string navn = f.navn.substr(0, 10);
    navn.resize(11, '\0');
    s += navn;
    s += f.type;
    s.append(4, '\0');
    s += static_cast<char>(f.bredde);
    s += static_cast<char>(f.desimaler);
    s.append(14, '\0');
  }
  s += '\r';
  for (const Post& p : poster) {
    if (p.verdier.size() != felter.size()) throw std::invalid_argument("a value per field");
    s += p.slettet ? '*' : ' ';
    for (std::size_t i = 0; i < felter.size(); ++i) s += tilBredde(felter[i], p.verdier[i]);
  }
  s += '\x1a';
  return s;
}

std::vector<Felt> statistikkfelter() {
  std::vector<Felt> f = {{"SPOMG", 'C', 2}, {"TYPE", 'C', 1}};
  for (int m = 1; m <= 13; ++m) f.push_back({"K" + std::to_string(m), 'C', 1});
  for (int r = 13; r >= 10; --r) f.push_back({"RETT" + std::to_string(r), 'N', 12, 2});
  f.insert(f.end(),
           {{"AAR", 'C', 4}, {"H", 'N', 2}, {"U", 'N', 2}, {"B", 'N', 2}, {"DAG", 'C', 1}, {"KAMP13", 'C', 13}});
  return f;
}

Post statistikkpost(const std::string& aar, const std::string& spomg, const std::string& type, const std::string& tegn,
                    const std::array<std::string, 4>& rett, bool slettet) {
  Post p;
  p.slettet = slettet;
  p.verdier = {spomg, type};
  for (int m = 0; m < 13; ++m) p.verdier.push_back(tegn.substr(static_cast<std::size_t>(m), 1));
  for (const auto& r : rett) p.verdier.push_back(r);
  p.verdier.insert(p.verdier.end(), {aar, "0", "0", "0", "", tegn});
  return p;
}

std::string haandregnetTabell() {
  return tabell(statistikkfelter(),
                {
                    statistikkpost("2023", "40", "S", "XXXXXXXXXXXXX", {"7", "7", "7", "7"}),
                    statistikkpost("2024", "12", "S", "11111111111XX", {"9", "8", "7", "6"}),
                    statistikkpost("2025", "03", "S", "1111111111111", {"100000.00", "1000.00", "100.00", "10.00"}),
                    statistikkpost("2025", "04", "S", "1111111111111", {"1", "1", "1", "1"}, true),
                    statistikkpost("2024", "13", "E", "111111111111X", {"50000.00", "500.00", "50.00", "5.00"}),
                });
}

}  // namespace dbftest
