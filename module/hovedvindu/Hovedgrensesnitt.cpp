/*
 * Answers the feature windows from the main window and the module, mostly by forwarding each call
 * to one of them. kjorMedFramdrift hands a job to a background pass with an hourglass and forwards
 * the job's progress to the engine's gauge hook. It also catches any exception the job throws and
 * gives it to the end callback. stopp drops the pass that is running.
 */
#include "Hovedgrensesnitt.h"

#include <QLabel>
#include <QPushButton>
#include <optional>

#include "Hovedvindu.h"
#include "Modul.h"
#include "module/dialoger/Bakgrunnspass.h"
#include "module/dialoger/Garantivindu.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/Venting.h"

namespace kovanta {

// The hourglass goes with the pass that shows it, after it.
struct Hovedgrensesnitt::Arbeid {
  platform::Timeglass timeglass;
  Bakgrunnspasseier pass;
};

Hovedgrensesnitt::Hovedgrensesnitt(Hovedvindu& form) : form_(form) {}

Hovedgrensesnitt::~Hovedgrensesnitt() = default;

QWidget& Hovedgrensesnitt::vindu() { return form_; }

const engine::SystemRec& Hovedgrensesnitt::system() const { return modul().motor.sys; }

engine::Motor& Hovedgrensesnitt::motor() { return modul().motor; }

// Collects the window's pending edits into the system before a feature reads it.
void Hovedgrensesnitt::lesRedigering() { form_.samle(); }

int Hovedgrensesnitt::garantivalg() const { return form_.garantivalg(); }

QString Hovedgrensesnitt::garantitekst() const { return form_.garantitekst(); }

void Hovedgrensesnitt::garantifigurer(std::function<void(bool klare)> videre) {
  oppdaterGarantifigurer(*this, std::move(videre));
}

// kamp is 1-based and side picks the number, home or away label (0 to 2), as kampetikett expects.
QString Hovedgrensesnitt::lagnavn(int kamp, int side) const { return form_.kampetikett(kamp, side)->text(); }

QString Hovedgrensesnitt::infolinje() const { return form_.infotekst(); }

bool Hovedgrensesnitt::avansert() const { return form_.nivaa() == Nivaa::Avancerad; }

const matchdata::Kupongdata& Hovedgrensesnitt::kupong() const { return modul().kupong; }

std::filesystem::path Hovedgrensesnitt::programmappe() const { return modul().programmappe; }

std::filesystem::path Hovedgrensesnitt::statmappe() const { return modul().statmappe; }

engine::StatListe& Hovedgrensesnitt::statistikk() { return modul().statistikk; }

platform::IniFil Hovedgrensesnitt::oppsett() const { return platform::kovantaIni(); }

bool Hovedgrensesnitt::opptatt() const { return platform::ventetilstand().venter(); }

bool Hovedgrensesnitt::kjorMedFramdrift(const QString& tittel, Framdriftsvisning vindu, Langtarbeid arbeid,
                                        Arbeidsslutt slutt) {
  // New work is refused while the wait state is on; false tells the caller nothing started.
  if (opptatt()) return false;
  engine::Motor& motor = modul().motor;
  // Both lambdas share this error slot, so an exception the worker stores can still be read after
  // arbeid_ is gone. It stays null when the job returns normally.
  auto feil = std::make_shared<std::exception_ptr>();
  arbeid_ = std::make_unique<Arbeid>();
  // The frame is the engine's hook while the work runs: its gauge takes the worker's calls.
  auto paaArbeider = [&motor, arbeid = std::move(arbeid), feil] {
    try {
      // Each percentage the job reports, 40 for example, goes straight to motor.kroker->gauge.
      arbeid([&motor](int prosent) { motor.kroker->gauge(prosent); });
    } catch (...) {
      *feil = std::current_exception();
    }
  };
  auto etter = [this, feil, slutt = std::move(slutt)] {
    // arbeid_ is released before slutt is called, so the end callback runs with no pass held here.
    arbeid_.reset();
    slutt(*feil);
  };
  // With Framdriftsvisning::Inget the pass gets no title; otherwise it gets the one given.
  const std::optional<QString> vinduetsTittel = vindu == Framdriftsvisning::Inget ? std::nullopt
                                                                                  : std::optional<QString>(tittel);
  arbeid_->pass.reset(new Bakgrunnspass(&form_, motor, vinduetsTittel, arbeid_->timeglass, std::move(paaArbeider),
                                        std::move(etter)));
  // For UtenAvbryt the progress window's cancel button is hidden, so the job cannot be cancelled
  // from that window.
  if (vindu == Framdriftsvisning::UtenAvbryt) arbeid_->pass->framdrift()->vindu()->avbrytKnapp()->hide();
  return true;
}

void Hovedgrensesnitt::stopp() { arbeid_.reset(); }

}  // namespace kovanta
