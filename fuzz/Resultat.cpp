// Svenska Spel's result reply over any body, as the prize window reads it: the scan and the
// taking-in must finish, keep every value inside its window, take only short names as teams and
// give a result table the count can run on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Kortnavn.h"
#include "prize/Resultattabell.h"
#include "prize/Vinsttelling.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  const std::string kropp(reinterpret_cast<const char*>(data), storrelse);
  const prize::Resultatsvar svar = prize::skannResultat(kropp);
  for (const auto& h : svar.hendelser)
    if (h.hjemmelag.size() > 70 || h.bortelag.size() > 50 || h.hjemmemal.size() > 30 || h.bortemal.size() > 5 ||
        h.utfall.size() > 3)
      std::abort();
  if (svar.stengetid.size() > 20 || svar.antallUtbetalinger > 4) std::abort();
  // A team name that is taken is a short name: nothing that could end a settings line.
  for (const auto& h : svar.hendelser)
    for (const auto& lag : {h.hjemmelag, h.bortelag})
      if (!lag.empty() && !platform::gyldigKortnavn(lag, 50)) std::abort();
  prize::Resultattabell t;
  (void)prize::taInnResultat(t, svar);
  for (int m = 1; m <= prize::kKamper; ++m) prize::merkFraMal(t, m);
  engine::Motor motor;
  const engine::Rekkeliste rader{engine::RekkeNode{prize::resultatrekke(t)}};
  (void)prize::tell(t, motor.sys, motor.avledet, rader);
  return 0;
}
