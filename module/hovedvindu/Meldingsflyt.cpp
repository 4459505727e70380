#include "Meldingsflyt.h"

#include <utility>

#include "platform/KovantaIni.h"
#include "platform/qt/UiTjenester.h"
#include "storage/Varsel.h"

namespace kovanta {

void etterFeil(const platform::Status& r, QObject* kontekst, std::function<void()> videre) {
  if (r) {
    if (videre) videre();
    return;
  }
  platform::ui().feil(r.tekst(), kontekst, std::move(videre));
}

void etterVarselOmgang(QObject* kontekst, std::function<void()> videre) {
  if (!storage::TaVarsel(platform::kovantaIni())) {
    videre();
    return;
  }
  platform::ui().obs(storage::kVarselOmgang, kontekst, std::move(videre));
}

}  // namespace kovanta
