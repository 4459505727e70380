#include "Live.h"

#include "Spilterader.h"
#include "platform/Cp1252.h"
#include "platform/Kortnavn.h"

namespace output {

std::string liverad(engine::Rekke rad) {
  static constexpr char kSiffer[4] = {'0', '1', '2', '4'};
  std::string ut(engine::kKamper, '0');
  for (int m = 1; m <= engine::kKamper; ++m) ut[static_cast<std::size_t>(m - 1)] = kSiffer[engine::tegn(rad, m)];
  return ut;
}

std::string utenKl(std::string_view spelstopp) {
  std::string ut;
  for (std::size_t i = 0; i < spelstopp.size();) {
    if (i + 3 <= spelstopp.size() && (spelstopp[i] == 'k' || spelstopp[i] == 'K') &&
        (spelstopp[i + 1] == 'l' || spelstopp[i + 1] == 'L') && spelstopp[i + 2] == '.') {
      i += 3;
      continue;
    }
    ut += spelstopp[i++];
  }
  return ut;
}

std::string skjemaverdi(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string ut;
  for (const char t : utf8) {
    const auto c = static_cast<unsigned char>(t);
    const bool somDenEr = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
    if (somDenEr) {
      ut += t;
    } else if (c == ' ') {
      ut += '+';
    } else {
      ut += '%';
      ut += kHex[c >> 4];
      ut += kHex[c & 0xF];
    }
  }
  return ut;
}

std::vector<std::string> livefelter(const Liveinndata& inn, std::span<const engine::Rekke> rader) {
  const std::string produkt = std::to_string(inn.produkt);
  std::vector<std::string> ut = {"type=push",
                                 "country=se",
                                 "user=" + skjemaverdi(inn.epost),
                                 "nick=" + skjemaverdi(inn.nick),
                                 "nickkey=-99",
                                 "name=" + skjemaverdi(inn.systemnavn),
                                 "json[gameid]=" + produkt,
                                 "json[omgang]=" + std::to_string(inn.omgang),
                                 "json[rowprice]=1"};
  ut.reserve(ut.size() + rader.size() + 5);
  for (std::size_t k = 0; k < rader.size(); ++k)
    ut.push_back("json[coupon][" + std::to_string(k) + "]=" + liverad(rader[k]));
  ut.push_back("stop=" + skjemaverdi(utenKl(inn.spelstopp)));
  ut.push_back("rows=" + std::to_string(rader.size()));
  ut.emplace_back("game=2");
  ut.push_back("category=" + produkt);
  ut.push_back(std::string("productName=") + spelnavn(inn.produkt));
  return ut;
}

std::string livekropp(const std::vector<std::string>& felter) {
  std::string ut;
  for (std::size_t i = 0; i < felter.size(); ++i) {
    if (i > 0) ut += '&';
    ut += felter[i];
  }
  return ut;
}

Livesvar tolkLivesvar(std::string_view svar) {
  if (svar.starts_with("ID:")) return {Livesvar::Art::Id, std::string(svar.substr(3, 20))};
  if (svar.starts_with("-1")) return {Livesvar::Art::NickBrukt, {}};
  if (svar.starts_with("-2")) return {Livesvar::Art::IkkeRegistrert, {}};
  if (svar.starts_with("-3")) return {Livesvar::Art::Feil, {}};
  if (!platform::gyldigKortnavn(platform::tilCp1252(svar), kNickLengde)) return {Livesvar::Art::Mislykket, {}};
  return {Livesvar::Art::Nick, std::string(svar)};
}

std::string livesideVist(std::string_view webvert, std::string_view id) {
  return std::string(webvert) + "/se/sport/live/?coupon=" + std::string(id);
}

std::string livesideKopiert(std::string_view webvert, std::string_view id) {
  return std::string(webvert) + "/se/sport/live?coupon=" + std::string(id);
}

std::string livemelding(const Livesvar& svar, std::string_view webvert, std::string_view support) {
  switch (svar.art) {
    case Livesvar::Art::Id:
      return "Systemet är skickat till Tandrel Live. \r\nDirekt länk till systemet är: " +
             livesideVist(webvert, svar.verdi) +
             "\r\nLänken är nu kopierad till datorns klippbord. För att klistra in, klicka på tangent \"Ctrl+V\" där "
             "det passar dig.";
    case Livesvar::Art::NickBrukt: return "Nick används redan av en annan kund. Försök ett annat Nick.";
    case Livesvar::Art::IkkeRegistrert:
      return "Din angivna mailadress finns inte registrerad i vår databas.\r\nRegistrera dig på Tandrel Lives "
             "webbsida eller i Valdremoxiant.\r\nRegistreringen behövs bara en gång, för att i fortsättningen kunna "
             "skicka in system med ett unikt Nickname.";
    case Livesvar::Art::Feil:
      return "Det har uppkommit en unikt fel, såvida inte spelet är stängt. Om spelet är öppet och felet kvarstår "
             "kontakta " +
             std::string(support) + " så ska vi lösa problemet.";
    case Livesvar::Art::Nick:
      return "Ditt Nick är redan registrerat som  \"" + svar.verdi + "\". Prova igen med detta Nick.";
    case Livesvar::Art::Mislykket: return liveUkjentFeil(support);
  }
  return {};
}

std::string liveUkjentFeil(std::string_view support) {
  return "Det har uppkommit ett unikt fel. Kontakta oss på " + std::string(support) + " så ska vi rätta till felet.";
}

}  // namespace output
