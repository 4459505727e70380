#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "Kommandoer.h"
#include "Systemberegning.h"
#include "engine/Modell.h"
#include "output/Egnarader.h"
#include "output/Kupongoversikt.h"
#include "output/Spilterader.h"
#include "platform/KovantaIni.h"

namespace cli {
namespace {

enum class Format { Egna, Kuponger };

struct Valg {
  std::string fil;
  std::optional<std::int64_t> spillFor;  // --play N
  Format format = Format::Egna;
};

std::optional<Valg> lesValg(const Argumenter& args) {
  Valg v;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--play") {
      if (!taSpillFor("rows", i + 1 < args.size() ? args[++i] : std::string(), v.spillFor)) return std::nullopt;
      continue;
    }
    if (a == "--format") {
      const std::string f = i + 1 < args.size() ? args[++i] : std::string();
      if (f == "egna") {
        v.format = Format::Egna;
      } else if (f == "coupons") {
        v.format = Format::Kuponger;
      } else {
        std::cerr << "kovanta rows: --format takes egna or coupons" << (f.empty() ? std::string() : ", not '" + f + "'")
                  << '\n';
        return std::nullopt;
      }
      continue;
    }
    if (!taSystemfil("rows", a, v.fil)) return std::nullopt;
  }
  if (!harSystemfil("rows", v.fil)) return std::nullopt;
  return v;
}

std::chrono::year_month_day idag() {
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
}

std::string kortDato(std::chrono::year_month_day d) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return tekst;
}

}  // namespace

int kommandoRows(const Argumenter& args) {
  const auto valg = lesValg(args);
  if (!valg) return kFeilstatus;

  engine::Motor motor;
  const Systemberegning beregning = beregnSystemfil("rows", motor, valg->fil, valg->spillFor);
  if (beregning.status != 0) return beregning.status;
  const std::vector<engine::Rekke> rader = output::spilteRader(beregning.resultat.rader);
  const int produkt = output::produktForSpel(motor.sys.Spel);

  if (valg->format == Format::Egna) {
    std::cout << output::radfil(produkt, rader);
    return 0;
  }
  // The layout the coupon overview window last used.
  const platform::IniFil ini = platform::kovantaIni();
  const output::Oversiktshode hode{output::spelnavn(produkt), engine::Ukenummer(), kortDato(idag()),
                                   beregning.resultat.tall.Systemrekker, beregning.resultat.tall.Kuponger};
  const auto oversikt = output::kupongoversikt(hode, rader,
                                               output::kolonnerForValg(platform::kovanta::UtskriftCols.les(ini)),
                                               output::blokkerForValg(platform::kovanta::UtskriftRows.les(ini)));
  for (const std::string& linje : oversikt.skjerm) std::cout << linje << '\n';
  return 0;
}

}  // namespace cli
