#include "TAnalyse.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "Statistikkdiagram.h"
#include "engine/Motor.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "platform/KovantaIni.h"
#include "stats/Analysetekster.h"

namespace kovanta {
namespace {

namespace ini = platform::kovanta;

QStringList linjer() {
  return {QStringLiteral("Antal gånger med 13 rätt"), QStringLiteral("      \"        \"      \"   12 rätt"),
          QStringLiteral("      \"        \"      \"   11 rätt"),
          QStringLiteral("      \"        \"      \"   10 rätt")};
}

QComboBox* skjultValg(QWidget* eier, const QString& navn, const QStringList& valg, int valgt) {
  auto* boks = new QComboBox(eier);
  boks->setObjectName(navn);
  boks->addItems(valg);
  boks->setCurrentIndex(valgt >= 0 && valgt < boks->count() ? valgt : 0);
  boks->hide();
  return boks;
}

}  // namespace

TAnalyse::TAnalyse(Grensesnitt& hoved)
    : Statistikkvindu(hoved, QStringLiteral("Testa system mot statistik"),
                      {QStringLiteral("Beskrivning"), QStringLiteral("Antal"), QStringLiteral("Procent"),
                       QStringLiteral("Utdelning")},
                      linjer()) {
  setObjectName(QStringLiteral("Analyse"));
  const platform::IniFil oppsett = hoved_.oppsett();
  settSpill(ini::AnalyseType(spill()).les(oppsett));
  velgDag_ = skjultValg(this, QStringLiteral("VelgDag"),
                        {QStringLiteral("Alle dager"), QStringLiteral("Lørdag"), QStringLiteral("Søndag"),
                         QStringLiteral("Midtuke")},
                        ini::AnalyseLag.les(oppsett));
  spillValg_ = skjultValg(this, QStringLiteral("Spill"), {QStringLiteral("Full tid"), QStringLiteral("Pause")},
                          ini::AnalyseSpill.les(oppsett));
  omganger_ = figurlinje(stats::kOmgangerTekst);
  innsats_ = figurlinje(stats::kInnsatsFor);
  balanse_ = figurlinje(stats::kBalanseFor);
  diagram_ = new Systemdiagram(this);
  diagram_->setObjectName(QStringLiteral("Diagram"));
  bunn_->addWidget(diagram_);
  setFixedSize(sizeHint());
}

int TAnalyse::dagvalg() const { return velgDag_->currentIndex(); }

void TAnalyse::done(int resultat) {
  const platform::IniFil oppsett = hoved_.oppsett();
  platform::loggFeil(ini::AnalyseType(spill()).skriv(oppsett, spill()));
  platform::loggFeil(ini::AnalyseLag.skriv(oppsett, velgDag_->currentIndex()));
  platform::loggFeil(ini::AnalyseSpill.skriv(oppsett, spillValg_->currentIndex()));
  Statistikkvindu::done(resultat);
}

void TAnalyse::beregn() {
  auto r = std::make_shared<engine::Analyseresultat>();
  QPointer<TAnalyse> apent(this);
  Grensesnitt& hoved = hoved_;
  hoved_.kjorMedFramdrift(
      QStringLiteral("Kör analys..."), Framdriftsvisning::MedAvbryt,
      [&hoved, r, valgt = filter()](const Framdriftsmelder&) {
        *r = engine::KjorAnalyse(hoved.motor(), hoved.statistikk(), valgt);
      },
      [apent, r](const std::exception_ptr& feil) {
        if (apent && apent->klarte(feil)) apent->vis(*r);
      });
}

void TAnalyse::vis(const engine::Analyseresultat& r) {
  const stats::Systemvisning v = stats::systemvisning(r, hoved_.system().Systemrekker);
  for (int i = 0; i < 4; ++i) settFigur(i, 1, v.antall[i]);
  for (int i = 0; i < 4; ++i) settFigur(i, 2, v.procent[i]);
  for (int i = 0; i < 4; ++i) settFigur(i, 3, v.utdelning[i]);
  omganger_->setText(QString::fromStdString(v.omganger));
  innsats_->setText(QString::fromStdString(v.innsats));
  balanse_->setText(QString::fromStdString(v.balanse));
  // A cancelled run's figures do not answer the choices: grey, and "&Beräkna" stays on.
  visFigurer(!v.avbrutt);
  diagram_->vis(r, hoved_.statistikk(), hoved_.system().Systemrekker);
}

void TAnalyse::tomFigurer() {
  for (int rad = 0; rad < 4; ++rad)
    for (int kol = 1; kol <= 3; ++kol) settFigur(rad, kol, {});
  for (const auto& [linje, tekst] : {std::pair{omganger_, stats::kOmgangerTekst},
                                     std::pair{innsats_, stats::kInnsatsFor}, std::pair{balanse_, stats::kBalanseFor}})
    linje->setText(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
  diagram_->tom();
}

void apneSystemtest(Grensesnitt& hoved) { aapneStatistikkvindu(new TAnalyse(hoved), stats::kIngenStatistikk); }

}  // namespace kovanta
