#include "Resultattabell.h"

#include <algorithm>
#include <charconv>

#include "platform/Cp1252.h"

namespace prize {
namespace {

constexpr std::int64_t kStorsteUtbetaling = 999'999'999'999;

bool lesMal(const std::string& s, int& ut) {
  const auto [slutt, feil] = std::from_chars(s.data(), s.data() + s.size(), ut);
  return feil == std::errc{} && slutt == s.data() + s.size();
}

bool sant(std::string_view flagg) {
  if (flagg.size() != 4) return false;
  const char stor[] = "TRUE";
  for (std::size_t i = 0; i < 4; ++i)
    if ((flagg[i] & ~0x20) != stor[i]) return false;
  return true;
}

}  // namespace

void settTegn(Resultattabell& t, int m, int s) {
  for (int i = 1; i <= 3; ++i) t.kamp(m).tegn[static_cast<std::size_t>(i - 1)] = i == s ? "X" : "";
}

void merkFraMal(Resultattabell& t, int m) {
  int hjemme = 0, borte = 0;
  const Kampresultat& k = t.kamp(m);
  if (!lesMal(k.hjemmemal, hjemme) || !lesMal(k.bortemal, borte)) return;
  settTegn(t, m, hjemme > borte ? 1 : hjemme == borte ? 2 : 3);
}

void klikkTegn(Resultattabell& t, int m, int s) {
  if (t.kamp(m).tegn[static_cast<std::size_t>(s - 1)] == "X")
    t.kamp(m).tegn[static_cast<std::size_t>(s - 1)].clear();
  else
    settTegn(t, m, s);
  for (auto& k : t.kamper)
    for (auto& c : k.tegn)
      if (c == "*") c.clear();
}

void nullstill(Resultattabell& t) {
  for (int m = 1; m <= kKamper; ++m) {
    t.kamp(m).hjemmemal = t.kamp(m).bortemal = "0";
    t.kamp(m).status.clear();
    settTegn(t, m, 2);
  }
}

void utenResultat(Resultattabell& t, const std::array<std::string, kKamper>& matchstart) {
  nullstill(t);
  for (int m = 1; m <= kKamper; ++m) t.kamp(m).status = matchstart[static_cast<std::size_t>(m - 1)];
  t.utbetaling = {"0", "0", "0", "0"};
}

std::array<bool, kKamper> taInnResultat(Resultattabell& t, const Resultatsvar& svar) {
  std::array<bool, kKamper> endret{};
  for (int m = 1; m <= kKamper; ++m) {
    const Resultathendelse& h = svar.hendelser[static_cast<std::size_t>(m - 1)];
    if (!h.lest) continue;
    Kampresultat& k = t.kamp(m);
    k.hjemmelag = platform::fraCp1252(h.hjemmelag);
    k.bortelag = platform::fraCp1252(h.bortelag);
    // A match not played yet has no score in the reply: the score shown stays, and is no change.
    if (!h.hjemmemal.empty() || !h.bortemal.empty()) {
      const std::string hjemme = platform::fraCp1252(h.hjemmemal), borte = platform::fraCp1252(h.bortemal);
      endret[static_cast<std::size_t>(m - 1)] = hjemme != k.hjemmemal || borte != k.bortemal;
      k.hjemmemal = hjemme;
      k.bortemal = borte;
    }
    const int s = h.utfall == "1" ? 1 : h.utfall == "X" ? 2 : h.utfall == "2" ? 3 : 0;
    if (s == 0)
      k.tegn = {};
    else
      settTegn(t, m, s);
    k.status = sant(h.ferdig) ? "Slut" : "Inte slut";
    if (sant(h.avlyst)) k.status = "Lottad";
  }
  for (int i = 0; i < svar.antallUtbetalinger; ++i)
    t.utbetaling[static_cast<std::size_t>(i)] = platform::fraCp1252(svar.utbetaling[static_cast<std::size_t>(i)]);
  return endret;
}

std::string rekkeTekst(const Resultattabell& t) {
  std::string ut = "|";
  for (const auto& k : t.kamper)
    for (const auto& c : k.tegn) ut += c == "X" ? 'X' : ' ';
  return ut + "|";
}

void lesRekkeTekst(Resultattabell& t, std::string_view tekst) {
  for (std::size_t i = 0; i < t.kamper.size() * 3; ++i)
    t.kamper[i / 3].tegn[i % 3] = i + 1 < tekst.size() && tekst[i + 1] == 'X' ? "X" : "";
}

std::int64_t utbetaling(std::string_view felt) {
  std::int64_t v = 0;
  for (const char c : felt)
    if (c >= '0' && c <= '9') v = std::min(kStorsteUtbetaling, v * 10 + (c - '0'));
  return v;
}

}  // namespace prize
