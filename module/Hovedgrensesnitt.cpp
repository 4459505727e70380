#include "Hovedgrensesnitt.h"

#include <QLabel>
#include <QPushButton>

#include "Form1.h"
#include "Framdrift.h"
#include "GarantiVindu.h"
#include "Modul.h"
#include "platform/KovantaIni.h"

namespace kovanta {

QWidget& Hovedgrensesnitt::vindu() { return form_; }

const engine::SystemRec& Hovedgrensesnitt::system() const { return modul().motor.sys; }

engine::Motor& Hovedgrensesnitt::motor() { return modul().motor; }

void Hovedgrensesnitt::lesRedigering() { form_.samle(); }

int Hovedgrensesnitt::garantivalg() const { return form_.garantivalg(); }

QString Hovedgrensesnitt::garantitekst() const { return form_.garantitekst(); }

bool Hovedgrensesnitt::garantifigurer() { return oppdaterGarantifigurer(form_, modul().motor, form_.garantivalg()); }

QString Hovedgrensesnitt::lagnavn(int kamp, int side) const { return form_.kampetikett(kamp, side)->text(); }

QString Hovedgrensesnitt::infolinje() const { return form_.infotekst(); }

bool Hovedgrensesnitt::avansert() const { return form_.nivaa() == Nivaa::Avancerad; }

const matchdata::Kupongdata& Hovedgrensesnitt::kupong() const { return modul().kupong; }

std::filesystem::path Hovedgrensesnitt::programmappe() const { return modul().programmappe; }

std::filesystem::path Hovedgrensesnitt::statmappe() const { return modul().statmappe; }

engine::StatListe& Hovedgrensesnitt::statistikk() { return modul().statistikk; }

platform::IniFil Hovedgrensesnitt::oppsett() const { return platform::kovantaIni(); }

void Hovedgrensesnitt::kjorMedFramdrift(const QString& tittel, platform::Timeglass& timeglass, bool avbrytbar,
                                        const std::function<void(const Framdriftsmelder&)>& arbeid) {
  Framdrift framdrift(&form_, modul().motor, tittel, timeglass);
  if (!avbrytbar) framdrift.vindu()->avbrytKnapp()->hide();
  arbeid([&framdrift](int prosent) {
    framdrift.gauge(prosent);
    framdrift.pump();
  });
}

}  // namespace kovanta
