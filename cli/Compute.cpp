#include <iostream>
#include <optional>
#include <string>

#include "Json.h"
#include "Kommandoer.h"
#include "engine/Beregn.h"
#include "engine/Modell.h"
#include "platform/KovantaIni.h"
#include "storage/Systemfil.h"

namespace cli {
namespace {

// Messages the module would show in a box go to standard error.
class Konsollkroker : public engine::Kroker {
 public:
  void melding(std::string_view tittel, std::string_view tekst) override {
    std::cerr << tittel << ": " << tekst << '\n';
  }
};

struct Valg {
  std::string fil;
};

std::optional<Valg> lesValg(const Argumenter& args) {
  Valg v;
  for (const auto& a : args) {
    if (a == "--play" || a == "--stats") {
      std::cerr << "kovanta compute: " << a << " is not available yet\n";
      return std::nullopt;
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

}  // namespace

int kommandoCompute(const Argumenter& args) {
  const auto valg = lesValg(args);
  if (!valg) return kFeilstatus;

  engine::Motor motor;
  Konsollkroker kroker;
  motor.kroker = &kroker;
  motor.innstillinger = platform::kovantaIniSti();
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
  if (engine::tomUtgang(motor) > 0) oppdaterRec(sys, *garantiValg);
  motor.Avbryt = false;
  engine::BeregnSystem(motor);
  oppdaterRec(sys, *garantiValg);

  // The player plays every row.
  sys.SpillFor = sys.Systemrekker;
  sys.GarantiValg = static_cast<std::uint8_t>(*garantiValg);
  sys.Kuponger = engine::kuponger(sys.SpillFor);
  sys.SpillAlle = 1;

  JsonSkriver json(std::cout);
  json.startObjekt()
      .felt("AntallRekker", std::int64_t{sys.AntallRekker})
      .felt("Systemrekker", std::int64_t{sys.Systemrekker})
      .felt("TotalRekker", motor.TotalRekker)
      .felt("Kuponger", std::int64_t{sys.Kuponger})
      .felt("SpillFor", std::int64_t{sys.SpillFor})
      .felt("RedProsent", std::int64_t{sys.RedProsent});
  json.nokkel("rows").startListe();
  if (sys.Systemrekker > 0) skrivRader(motor.rekkeliste, std::cout);
  json.sluttListe().sluttObjekt();
  return 0;
}

}  // namespace cli
