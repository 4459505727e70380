// The prize control command of the main window.
#include <QComboBox>
#include <QLabel>

#include "Hovedvindu.h"
#include "Modul.h"
#include "matchdata/qt/Nett.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"
#include "prize/qt/Tpremiekontroll.h"
#include "storage/Varsel.h"

namespace kovanta {

void Hovedvindu::apnePremiekontroll() {
  if (storage::TaVarsel(platform::kovantaIni())) platform::ui().obs(storage::kVarselOmgang);
  Modul& m = modul();
  if (platform::ventetilstand().venter() || m.motor.sys.Systemrekker <= 0) return;
  const auto visLag = [this](int kamp, const QString& hjemme, const QString& borte) {
    kampetikett(kamp, 1)->setText(hjemme);
    kampetikett(kamp, 2)->setText(borte);
  };
  int utfall = prize::Tpremiekontroll::kRundebytte;
  while (utfall == prize::Tpremiekontroll::kRundebytte) {
    prize::Tpremiekontroll vindu(this, {m.motor, m.kupong, spelValg_->currentIndex() == 1 ? 2 : 1, m.programmappe,
                                        grensesnitt().oppsett(), dag_, spelstoppEtikett_->text(), visLag,
                                        matchdata::nettoppsett(matchdata::kTrekning,
                                                               matchdata::proxy(grensesnitt().oppsett()))});
    utfall = platform::kjorDialog(vindu);
  }
}

}  // namespace kovanta
