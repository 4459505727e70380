#include "Meldinger.h"

#include "engine/Prisfit.h"
#include "engine/SystemRec.h"

namespace tjeneste {

std::int64_t bekreftSpillFor(std::int64_t verdi, std::int64_t systemrekker, const Meldingsfunksjon& melding) {
  const engine::BekreftetPris svar = engine::bekreftSpillFor(verdi, systemrekker);
  if (svar.minimum) melding(kObs, kMinimumTekst);
  return svar.spillFor;
}

std::string ikkeGarantertTekst(engine::Rekke rad, std::string_view supportEpost) {
  std::string t = "Garanti-rutinen slapp gjennom ikke garantert kupong:\r\n(";
  for (int m = 1; m <= engine::kKamper; ++m) {
    static constexpr char kTegn[] = {' ', '1', 'x', '2'};
    t += kTegn[engine::tegn(rad, m)];
    if (m % 3 == 0 && m < engine::kKamper) t += ' ';
  }
  t += ")\r\n";
  t += "Lagre systemet, avslutt Kovanta, start det opp igjen,\r\n";
  t += "åpne systemet og beregn igjen!\r\n";
  t += "Kommer meldingen igjen, kontakt Tandrel\r\n";
  t += "(";
  t += supportEpost;
  t += ")\r\n";
  return t;
}

void Kroker::ikkeGarantert(engine::Rekke rad) { melding(kIkkeGarantertTittel, ikkeGarantertTekst(rad, supportEpost_)); }

}  // namespace tjeneste
