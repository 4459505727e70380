#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string>

#include "Json.h"
#include "Kommandoer.h"
#include "Systemberegning.h"
#include "prize/Vinsttelling.h"

namespace cli {
namespace {

struct Valg {
  std::string fil;
  std::string resultat;                                       // 13 signs
  std::array<std::string, 4> utbetaling{"0", "0", "0", "0"};  // 13, 12, 11, 10 right
  std::optional<std::int64_t> spillFor;                       // --play N
};

bool avvis(const std::string& tekst) {
  std::cerr << "kovanta prize: " << tekst << '\n';
  return false;
}

bool lesResultat(const std::string& tekst, std::string& ut) {
  if (tekst.size() != 13 || tekst.find_first_not_of("1Xx2") != std::string::npos)
    return avvis("--result needs the 13 signs of the round, each 1, X or 2" +
                 (tekst.empty() ? std::string() : ", not '" + tekst + "'"));
  ut = tekst;
  return true;
}

// "13=N,12=N,11=N,10=N", any of them, in any order.
bool lesUtbetaling(const std::string& tekst, std::array<std::string, 4>& ut) {
  std::size_t fra = 0;
  while (fra <= tekst.size()) {
    const std::size_t slutt = std::min(tekst.find(',', fra), tekst.size());
    const std::string del = tekst.substr(fra, slutt - fra);
    const std::size_t lik = del.find('=');
    const std::string klasse = del.substr(0, lik), belop = lik == std::string::npos ? "" : del.substr(lik + 1);
    const int r = klasse == "13" ? 13 : klasse == "12" ? 12 : klasse == "11" ? 11 : klasse == "10" ? 10 : 0;
    if (r == 0 || !antallRader(belop))
      return avvis("--payout takes 13=N,12=N,11=N,10=N with whole kronor" +
                   (del.empty() ? std::string() : ", not '" + del + "'"));
    ut[static_cast<std::size_t>(13 - r)] = belop;
    fra = slutt + 1;
  }
  return true;
}

std::optional<Valg> lesValg(const Argumenter& args) {
  Valg v;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto neste = [&] { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--result") {
      if (!lesResultat(neste(), v.resultat)) return std::nullopt;
    } else if (a == "--payout") {
      if (!lesUtbetaling(neste(), v.utbetaling)) return std::nullopt;
    } else if (a == "--play") {
      if (!taSpillFor("prize", neste(), v.spillFor)) return std::nullopt;
    } else if (!taSystemfil("prize", a, v.fil)) {
      return std::nullopt;
    }
  }
  if (!harSystemfil("prize", v.fil)) return std::nullopt;
  if (v.resultat.empty()) {
    avvis("no --result given (see kovanta --help)");
    return std::nullopt;
  }
  return v;
}

}  // namespace

int kommandoPrize(const Argumenter& args) {
  const auto valg = lesValg(args);
  if (!valg) return kFeilstatus;

  engine::Motor motor;
  const Systemberegning beregning = beregnSystemfil("prize", motor, valg->fil, valg->spillFor);
  if (beregning.status != 0) return beregning.status;

  prize::Resultattabell tabell;
  for (int m = 1; m <= engine::kKamper; ++m) {
    const char c = valg->resultat[static_cast<std::size_t>(m - 1)];
    prize::settTegn(tabell, m, c == '1' ? 1 : c == '2' ? 3 : 2);
  }
  tabell.utbetaling = valg->utbetaling;
  const std::span<const engine::RekkeNode> rader = beregning.resultat.utfall == tjeneste::Prisutfall::Beregnet
                                                       ? beregning.resultat.rader
                                                       : std::span<const engine::RekkeNode>{};
  const prize::Telling telling = prize::tell(tabell, motor.sys, motor.avledet, rader);

  JsonSkriver json(std::cout);
  json.startObjekt().felt("Systemrekker", std::int64_t{beregning.resultat.tall.Systemrekker});
  json.nokkel("Ratt").startObjekt();
  for (int r = 13; r >= 1; --r) json.felt(std::to_string(r), telling.antall[static_cast<std::size_t>(r)]);
  json.sluttObjekt();
  json.felt("Vinst", telling.totalVinst);
  json.nokkel("Vinstkuponger").startListe();
  for (const prize::Vinstrad& v : telling.vinnere)
    json.startObjekt()
        .felt("Kupongnr", std::int64_t{v.kupong})
        .felt("Rad", std::int64_t{v.rad})
        .felt("Ratt", std::int64_t{v.ratt})
        .sluttObjekt();
  json.sluttListe();
  json.nokkel("Missar").startListe();
  for (const std::string& linje : telling.miss) json.verdi(linje);
  json.sluttListe().sluttObjekt();
  return 0;
}

}  // namespace cli
