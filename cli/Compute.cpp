#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "Json.h"
#include "Kommandoer.h"
#include "engine/Beregn.h"
#include "engine/GarantiStat.h"
#include "engine/Modell.h"
#include "engine/Prisfit.h"
#include "storage/Systemfil.h"
#include "tjeneste/Meldinger.h"

namespace cli {
namespace {

// Messages the module would show in a box go to standard error.
class Konsollkroker : public tjeneste::Kroker {
 public:
  void melding(std::string_view tittel, std::string_view tekst) override {
    std::cerr << tittel << ": " << tekst << '\n';
  }
};

struct Valg {
  std::string fil;
  std::optional<std::int64_t> spillFor;  // --play N
  bool statistikk = false;               // --stats
};

// A whole number from 0 upwards; one too large for the record is as good as "more than the
// system has".
std::optional<std::int64_t> antallRader(const std::string& tekst) {
  if (tekst.empty() || tekst.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  std::int64_t n = 0;
  const auto [slutt, feil] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
  if (feil == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
  return n;
}

std::optional<Valg> lesValg(const Argumenter& args) {
  Valg v;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--play") {
      const std::string n = i + 1 < args.size() ? args[++i] : std::string();
      v.spillFor = antallRader(n);
      if (!v.spillFor) {
        std::cerr << "kovanta compute: --play needs the number of rows to play for, a whole number from 0 upwards"
                  << (n.empty() ? std::string() : ", not '" + n + "'") << '\n';
        return std::nullopt;
      }
      continue;
    }
    if (a == "--stats") {
      v.statistikk = true;
      continue;
    }
    if (a.starts_with("--")) {
      std::cerr << "kovanta compute: unknown option '" << a << "'\n";
      return std::nullopt;
    }
    if (!v.fil.empty()) {
      std::cerr << "kovanta compute: only one system file may be given\n";
      return std::nullopt;
    }
    v.fil = a;
  }
  if (v.fil.empty()) {
    std::cerr << "kovanta compute: no system file given (see kovanta --help)\n";
    return std::nullopt;
  }
  return v;
}

// What writing the grids into the record does to a loaded system: category counts and limits,
// the guarantee from the choice list, the sign-kind counts.
void oppdaterRec(engine::SystemRec& sys, int garantiValg) {
  engine::OppdaterKategorier(sys);
  sys.Garanti = *engine::garantiForValg(garantiValg);
  engine::totpris(sys);
}

void skrivRader(const engine::Rekkeliste& liste, std::ostream& ut) {
  static constexpr char kTegn[4] = {' ', '1', 'X', '2'};
  std::string tekst;
  tekst.reserve(liste.size() * 18);
  bool forste = true;
  for (const auto& n : liste) {
    if (!engine::teller(n)) continue;
    tekst += forste ? "\"" : ", \"";
    forste = false;
    for (int m = 1; m <= engine::kKamper; ++m) tekst += kTegn[engine::tegn(n.rekke, m)];
    tekst += '"';
  }
  ut << tekst;
}

// A figure as a JSON number: the fewest decimals that read back as the same value.
void skrivTall(JsonSkriver& json, double v) {
  int desimaler = 0;
  for (char buf[64]; desimaler < 17; ++desimaler) {
    std::snprintf(buf, sizeof buf, "%.*f", desimaler, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  json.verdi(v, desimaler);
}

}  // namespace

int kommandoCompute(const Argumenter& args) {
  const auto valg = lesValg(args);
  if (!valg) return kFeilstatus;

  engine::Motor motor;
  Konsollkroker kroker;
  motor.kroker = &kroker;
  engine::SystemRec& sys = motor.sys;
  if (const storage::Resultat r = storage::AapneSystemfil(motor, valg->fil); !r) {
    std::cerr << "kovanta compute: " << valg->fil << ": " << r.feiltekst() << '\n';
    return kFeilstatus;
  }

  // The guarantee list shows GarantiValg, or else the entry of Garanti.
  const std::optional<int> garantiValg =
      sys.GarantiValg != 0 ? (sys.GarantiValg <= 4 ? std::optional<int>(sys.GarantiValg) : std::nullopt)
                           : engine::valgForGaranti(sys.Garanti);
  if (!garantiValg) {
    std::cerr << "kovanta compute: " << valg->fil << ": holds no valid guarantee choice (GarantiValg "
              << int{sys.GarantiValg} << ", Garanti " << int{sys.Garanti} << ")\n";
    return kFeilstatus;
  }

  sys.RedProsent = 100;
  oppdaterRec(sys, *garantiValg);
  if (const int tomme = engine::tomUtgang(motor); tomme > 0) {
    for (int n = 0; n < tomme; ++n) kroker.melding(tjeneste::kObs, tjeneste::kTomUtgangTekst);
    oppdaterRec(sys, *garantiValg);
  }
  motor.Avbryt = false;
  engine::BeregnSystem(motor);
  oppdaterRec(sys, *garantiValg);

  if (valg->spillFor && sys.Systemrekker > 0) {
    // The price fit: the number typed in the dialog and confirmed; fewer rows than the system
    // holds run the pass again with the random reduction.
    const std::int64_t spillFor = tjeneste::bekreftSpillFor(
        *valg->spillFor, sys.Systemrekker, [&kroker](std::string_view t, std::string_view x) { kroker.melding(t, x); });
    engine::settPris(sys, spillFor, *garantiValg);
    if (engine::andrePassTrengs(sys)) {
      engine::BeregnSystem(motor);
      oppdaterRec(sys, *garantiValg);
    }
  } else {
    // The player plays every row.
    sys.SpillFor = sys.Systemrekker;
    sys.GarantiValg = static_cast<std::uint8_t>(*garantiValg);
    sys.Kuponger = engine::kuponger(sys.SpillFor);
    sys.SpillAlle = 1;
  }

  JsonSkriver json(std::cout);
  json.startObjekt()
      .felt("AntallRekker", std::int64_t{sys.AntallRekker})
      .felt("Systemrekker", std::int64_t{sys.Systemrekker})
      .felt("TotalRekker", motor.TotalRekker)
      .felt("Kuponger", std::int64_t{sys.Kuponger})
      .felt("SpillFor", std::int64_t{sys.SpillFor})
      .felt("RedProsent", std::int64_t{sys.RedProsent});
  if (valg->statistikk) {
    engine::Kontekst k(motor);
    engine::BeregnGaranti(motor, k, *garantiValg);
    json.nokkel("GarantiStat").startListe();
    for (const double p : motor.GarantiStat) skrivTall(json, p);
    json.sluttListe();
    json.nokkel("Tegnfordeling").startListe();
    for (const auto& kamp : engine::Tegnfordelingen(k, motor.rekkeliste))
      json.tallListe(std::vector<int>(kamp.begin(), kamp.end()));
    json.sluttListe();
  }
  json.nokkel("rows").startListe();
  if (sys.Systemrekker > 0) skrivRader(motor.rekkeliste, std::cout);
  json.sluttListe().sluttObjekt();
  return 0;
}

}  // namespace cli
