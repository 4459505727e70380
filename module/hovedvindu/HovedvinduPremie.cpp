// The prize control command of the main window.
#include <QComboBox>
#include <QLabel>
#include <utility>

#include "Hovedvindu.h"
#include "Meldingsflyt.h"
#include "Modul.h"
#include "matchdata/qt/Nett.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Venting.h"
#include "prize/qt/Tpremiekontroll.h"

namespace kovanta {

void Hovedvindu::apnePremiekontroll() {
  auto videre = [this] {
    if (platform::ventetilstand().venter() || modul().motor.sys.Systemrekker <= 0) return;
    visPremiekontroll();
  };
  etterVarselOmgang(this, std::move(videre));
}

void Hovedvindu::visPremiekontroll() {
  Modul& m = modul();
  const auto visLag = [this](int kamp, const QString& hjemme, const QString& borte) {
    kampetikett(kamp, 1)->setText(hjemme);
    kampetikett(kamp, 2)->setText(borte);
  };
  auto* vindu = new prize::Tpremiekontroll(
      this, {m.motor, m.kupong, spelValg_->currentIndex() == 1 ? 2 : 1, m.programmappe, grensesnitt().oppsett(), dag_,
             spelstoppEtikett_->text(), visLag,
             matchdata::nettoppsett(matchdata::kTrekning, matchdata::proxy(grensesnitt().oppsett()))});
  // Its fetches answer from the window's own event loop while it is open; a round switch opens it
  // again, on the new round.
  platform::apneDialog(vindu, this, [this](int utfall) {
    if (utfall == prize::Tpremiekontroll::kRundebytte) visPremiekontroll();
  });
}

}  // namespace kovanta
