#include "Prisberegning.h"

#include <QPointer>
#include <optional>

#include "Hovedvindu.h"
#include "Modul.h"
#include "Opptattvakt.h"
#include "module/dialoger/Bakgrunnspass.h"
#include "module/dialoger/Framdrift.h"
#include "module/dialoger/Garantivindu.h"
#include "module/dialoger/Systemprisdialog.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"
#include "tjeneste/Prisberegning.h"
#include "tjeneste/Prisfigurer.h"

namespace kovanta {
namespace {

// One price computation of the main window, from the click to the figures: the hourglass and the
// module's wait throughout, each pass on a worker under the progress window "Beräknar" with the
// pass's mark for the launcher, the price fit as the dialog "Systempris", messages with the normal cursor. A child of
// the window: a window that goes takes it along, and the computation ends there.
class Prisflyt : public QObject, public tjeneste::Prisvert {
 public:
  Prisflyt(Hovedvindu& form, engine::Motor& motor)
      : QObject(&form), form_(&form), motor_(motor), meldinger_(motor, timeglass_) {}

  void tilRecord() override { form_->samle(); }
  void fraRecord() override { modul().modell.lastet(); }
  void melding(std::string_view tittel, std::string_view tekst) override { meldinger_.melding(tittel, tekst); }

  void pass(std::function<void()> beregn, std::function<void(bool levende)> videre) override {
    opptatt_.emplace();
    pass_.reset(new Bakgrunnspass(form_, motor_, QStringLiteral("Beräknar"), timeglass_, std::move(beregn),
                                  [this, videre = std::move(videre)] {
                                    opptatt_.reset();
                                    videre(!form_.isNull());
                                  }));
  }

  std::int64_t spillFor(std::int64_t systemrekker, std::int64_t forslag) override {
    Systemprisdialog automat(form_, systemrekker, forslag, motor_.Undregrans);
    timeglass_.vis(false);
    platform::kjorDialog(automat);
    timeglass_.vis(true);
    return automat.spilteRader();
  }

  // The figures into the window; the computation's frame goes after.
  void ferdig(const tjeneste::Prisresultat& resultat) {
    deleteLater();
    Hovedvindu& form = *form_;
    switch (resultat.utfall) {
      case tjeneste::Prisutfall::Beregnet:
        form.visPris(resultat.tall.vinstgaranti);
        form.buttons();
        break;
      case tjeneste::Prisutfall::IngenSystemrader:
        timeglass_.vis(false);
        platform::ui().obs(tjeneste::kIngenSystemrader);
        form.buttons();
        break;
      case tjeneste::Prisutfall::Avbrutt:
      case tjeneste::Prisutfall::Feil:
        // No usable result: the player must compute again.
        modul().modell.glemResultat();
        break;
    }
  }

 private:
  QPointer<Hovedvindu> form_;
  engine::Motor& motor_;
  const platform::Ventevakt venter_;
  platform::Timeglass timeglass_;
  Meldingskroker meldinger_;  // also the engine's hooks between the passes
  std::optional<Opptattvakt> opptatt_;
  Bakgrunnspasseier pass_;  // last: it goes first, before the hooks it stands on
};

}  // namespace

void beregnPris(Hovedvindu& form) {
  if (platform::ventetilstand().venter()) return;
  engine::Motor& motor = modul().motor;
  form.fokusGarantivalg();
  settGarantiBeregnet(false);
  motor.optimering.innsats = platform::kovanta::optimeringsinnsats(platform::kovantaIni(),
                                                                   engine::Optimeringsoppsett{}.innsats);
  auto* flyt = new Prisflyt(form, motor);
  tjeneste::beregnPris(motor, form.prisinndata(), *flyt,
                       [flyt](const tjeneste::Prisresultat& resultat) { flyt->ferdig(resultat); });
}

}  // namespace kovanta
