#include "Resultatsvar.h"

#include <cstdint>

#include "matchdata/Nokkelskann.h"
#include "matchdata/Trekning.h"
#include "platform/Kortnavn.h"

namespace prize {
namespace {

enum class Nokkel {
  Feil,
  Hendelse,
  Beskrivelse,
  Hendelsesbeskrivelse,
  Avlyst,
  Ferdig,
  Utfall,
  Resultat,
  Resultatobjekt,
  Belop,
  Stengetid,
  Registreringsstopp
};

constexpr matchdata::Skanneregel<Nokkel> kRegler[] = {
    {Nokkel::Feil, "\"error\":", 7, ","},
    {Nokkel::Hendelse, "eventNumber\":", 3, ","},
    {Nokkel::Beskrivelse, "\"description\":\"", 70, "\","},
    {Nokkel::Hendelsesbeskrivelse, "\"eventDescription\":\"", 70, "\","},
    {Nokkel::Avlyst, "cancelled\":", 6, ","},
    {Nokkel::Ferdig, "isFinished\":", 6, ","},
    {Nokkel::Utfall, "outcome\":\"", 3, "\""},
    {Nokkel::Resultat, "outcomeScore\":\"", 12, "\""},
    {Nokkel::Resultatobjekt, "outcomeScore\":{", 30, "}"},
    {Nokkel::Belop, "amount\":\"", 12, "\""},
    {Nokkel::Stengetid, "closeTime\":\"", 30, "\""},
    {Nokkel::Registreringsstopp, "regCloseTime\":\"", 30, "\""},
};

constexpr std::size_t kBortemalLengde = 5;
// As long as the away team's window; the coupon keeps 30 characters of a name.
constexpr std::size_t kLagnavnLengde = 50;
constexpr std::size_t kStengetidLengde = 20;

std::string_view foran(std::string_view s, std::string_view stopp) { return s.substr(0, s.find(stopp)); }

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The digits of a member "navn":N inside the score object.
std::string_view medlem(std::string_view objekt, std::string_view navn) {
  const std::size_t p = objekt.find(navn);
  if (p == std::string_view::npos) return {};
  return trim(foran(objekt.substr(p + navn.size()), ","));
}

// "2020-05-16T15:59:00+02:00" becomes "2020-05-16 15:59:00".
std::string stengetid(std::string_view v) {
  std::string t(foran(v, "+"));
  if (const std::size_t tt = t.find('T'); tt != std::string::npos) t[tt] = ' ';
  return t.substr(0, kStengetidLengde);
}

// The first fault of a reply is the one told.
void feil(Resultatsvar& svar, const char* hva) {
  if (svar.status.ok()) svar.status = platform::Status::feil(platform::Statuskode::Ugyldig, "", std::string("result reply: ") + hva);
}

}  // namespace

Resultatsvar skannResultat(std::string_view tekst) {
  Resultatsvar ut;
  int hendelse = 0;
  auto gjeldende = [&]() -> Resultathendelse* {
    return hendelse >= 1 && hendelse <= kKamper ? &ut.hendelser[static_cast<std::size_t>(hendelse - 1)] : nullptr;
  };
  matchdata::nokkelskann(tekst, kRegler, [&](Nokkel nokkel, std::string_view v) {
    Resultathendelse* h = gjeldende();
    switch (nokkel) {
      case Nokkel::Feil: ut.feilmarkor = ut.feilmarkor || v != "null"; break;
      case Nokkel::Hendelse: {
        std::int32_t nummer = 0;
        if (!matchdata::lesHeltall(v, nummer)) {
          feil(ut, "an event number that is not a number");
          return false;
        }
        hendelse = nummer;
        if (Resultathendelse* ny = gjeldende()) ny->lest = true;
        break;
      }
      case Nokkel::Beskrivelse:
      case Nokkel::Hendelsesbeskrivelse: {
        if (!h) break;
        auto [hjemme, borte] = matchdata::delBeskrivelse(v);
        // The result form writes "Home - Away"; its blanks are no part of the names.
        const bool medBlanke = nokkel == Nokkel::Hendelsesbeskrivelse;
        h->hjemmelag = medBlanke ? std::string(trim(hjemme)) : hjemme;
        h->bortelag = medBlanke ? std::string(trim(borte)) : borte;
        // The names are shown, and may be stored in the settings as the coupon's teams: a text
        // that is no name (a line break, markup) is not taken, and the reply counts as faulty.
        for (std::string* lag : {&h->hjemmelag, &h->bortelag}) {
          if (lag->empty() || platform::gyldigKortnavn(*lag, kLagnavnLengde)) continue;
          lag->clear();
          feil(ut, "a team that is no name");
        }
        break;
      }
      case Nokkel::Avlyst:
        if (h) h->avlyst = v;
        break;
      case Nokkel::Ferdig:
        if (h) h->ferdig = v;
        break;
      case Nokkel::Utfall:
        if (h) h->utfall = v;
        break;
      case Nokkel::Resultat:
        if (!h) break;
        h->hjemmemal = foran(v, "-");
        h->bortemal = v.find('-') == std::string_view::npos ? std::string_view{}
                                                            : v.substr(v.find('-') + 1, kBortemalLengde);
        break;
      case Nokkel::Resultatobjekt:
        if (!h) break;
        h->hjemmemal = medlem(v, "\"home\":");
        h->bortemal = medlem(v, "\"away\":").substr(0, kBortemalLengde);
        break;
      case Nokkel::Belop:
        if (ut.antallUtbetalinger < 4)
          ut.utbetaling[static_cast<std::size_t>(ut.antallUtbetalinger++)] = foran(foran(v, ","), ".");
        break;
      case Nokkel::Stengetid:
      case Nokkel::Registreringsstopp: ut.stengetid = stengetid(v); break;
    }
    return true;
  });
  if (!helJson(tekst)) feil(ut, "not one whole JSON value");
  return ut;
}

bool helJson(std::string_view tekst) {
  std::string nivaer;  // the open brackets, innermost last
  bool iStreng = false;
  bool etter = false;  // the one value has ended
  bool noe = false;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (iStreng) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        iStreng = false;
        etter = nivaer.empty();
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (etter) return false;
    noe = true;
    if (c == '"') {
      iStreng = true;
    } else if (c == '{' || c == '[') {
      nivaer.push_back(c == '{' ? '}' : ']');
    } else if (c == '}' || c == ']') {
      if (nivaer.empty() || nivaer.back() != c) return false;
      nivaer.pop_back();
      etter = nivaer.empty();
    } else if (nivaer.empty()) {
      // A bare number or word at the top: the reply is an object, anything else is no reply.
      return false;
    }
  }
  return noe && etter && !iStreng;
}

}  // namespace prize
