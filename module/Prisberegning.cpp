#include "Prisberegning.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <new>
#include <string>

#include "Automat.h"
#include "Dialogkjoring.h"
#include "Form1.h"
#include "Framdrift.h"
#include "GarantiVindu.h"
#include "Modul.h"
#include "Opptattvakt.h"
#include "Prisfigurer.h"
#include "Tegngrid.h"
#include "engine/Beregn.h"
#include "engine/Prisfit.h"
#include "platform/qt/UiTjenester.h"
#include "tjeneste/Meldinger.h"

namespace kovanta {
namespace {

// The base-row panel's marks go into the base row it shows.
void kopierPanel(TForm1& form, engine::SystemRec& sys) {
  if (form.panelUtgang() == 0) return;
  const auto* sg9 = form.findChild<Tegngrid*>(QStringLiteral("sg9"));
  if (!sg9) return;
  auto& tegn = sys.Utgang[form.panelUtgang() - 1].Tegn;
  for (int m = 1; m <= engine::kKamper; ++m)
    for (int s = 1; s <= 3; ++s) tegn[m - 1][s - 1] = sg9->merket(m, s) ? 1 : 0;
}

// One engine pass under the progress window "Beräknar". False when "Avbryt" stopped it.
bool beregn(TForm1& form, engine::Motor& motor, Timeglass& timeglass) {
  QPointer<TForm1> vindu(&form);
  {
    Framdrift framdrift(&form, motor, QStringLiteral("Beräknar"), timeglass);
    Opptattvakt opptatt(motor);
    engine::BeregnSystem(motor);
  }
  // A window closed under the pass has nothing left to show a result in.
  return !motor.Avbryt && vindu;
}

int garantivalg(const TForm1& form) {
  const auto* typeRed = form.findChild<QComboBox*>(QStringLiteral("TypeRed"));
  return typeRed ? typeRed->currentIndex() : 0;
}

// The price fit: the player's number of rows, the second pass when it is fewer than the system
// rows, and the figures. False when the second pass was cancelled.
bool prisfit(TForm1& form, engine::Motor& motor, Timeglass& timeglass) {
  engine::SystemRec& sys = motor.sys;
  TAutomat automat(&form, sys.Systemrekker, sys.SpillFor);
  timeglass.vis(false);
  kjorDialog(automat);
  timeglass.vis(true);
  engine::settPris(sys, automat.Tag(), garantivalg(form));
  if (engine::andrePassTrengs(sys) && !beregn(form, motor, timeglass)) return false;
  form.OppdaterRec();
  QLineEdit* pris = form.sidefelt()->ValPris();
  pris->setText(QString::number(sys.Systemrekker));
  QFont f = pris->font();
  f.setBold(true);
  pris->setFont(f);
  if (auto* info = form.findChild<QLabel*>(QStringLiteral("Lbl_Infotekst")))
    info->setText(QString::fromStdString(prisInfotekst(sys, automat.gaugeverdi())));
  return true;
}

void kjor(TForm1& form, engine::Motor& motor, Timeglass& timeglass) {
  engine::SystemRec& sys = motor.sys;
  QPointer<TForm1> vindu(&form);
  sys.RedProsent = 100;
  if (auto* typeRed = form.findChild<QComboBox*>(QStringLiteral("TypeRed"))) typeRed->setFocus();
  settGarantiBeregnet(false);
  form.OppdaterRec();
  kopierPanel(form, sys);
  {
    Meldingskroker kroker(motor, timeglass);
    for (int n = engine::tomUtgang(motor); n > 0; --n) kroker.melding(tjeneste::kObs, tjeneste::kTomUtgangTekst);
  }
  form.HentRec();
  form.OppdaterRec();

  motor.Avbryt = false;
  const bool fullfort = beregn(form, motor, timeglass);
  if (!vindu) return;
  // A cancelled computation leaves no result: the player must compute again.
  if (!fullfort) {
    form.endring();
    return;
  }
  form.OppdaterRec();
  engine::startSpillFor(sys);
  if (sys.Systemrekker == 0) {
    timeglass.vis(false);
    platform::ui().obs(kIngenSystemrader);
    form.buttons();
    return;
  }
  if (!prisfit(form, motor, timeglass) && vindu) form.endring();
  if (vindu) form.buttons();
}

}  // namespace

void SpeedButton1Click(TForm1& form) {
  engine::Motor& motor = modul().motor;
  if (motor.Opptatt) return;
  Timeglass timeglass;
  try {
    kjor(form, motor, timeglass);
  } catch (const std::exception& e) {
    // The pass has put the busy flag, the settings key and the main window back; the result is
    // not usable.
    timeglass.vis(false);
    platform::ui().feil(dynamic_cast<const std::bad_alloc*>(&e)
                            ? std::string("Minnet räcker inte till för att beräkna systemet.")
                            : "Beräkningen kunde inte slutföras: " + std::string(e.what()));
    if (hovedvindu() == &form) form.endring();
  }
}

}  // namespace kovanta
