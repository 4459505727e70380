#include "TAnalyseTegn.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "Statistikkdiagram.h"
#include "diagram/Diagramrute.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "platform/KovantaIni.h"
#include "stats/Analysetekster.h"

namespace kovanta {
namespace {

namespace ini = platform::kovanta;

}  // namespace

TAnalyseTegn::TAnalyseTegn(Grensesnitt& hoved)
    : Statistikkvindu(hoved, QStringLiteral("Testa teckenreduktioner mot statistik"),
                      {QStringLiteral("Beskrivning"), QStringLiteral("Totalt"), QStringLiteral("Antal"),
                       QStringLiteral("Procent")},
                      {QStringLiteral("Antal rätta teckenkomb."), QStringLiteral("Snittutdelning 13 rätt:"),
                       QStringLiteral("        \"             12 rätt:"),
                       QStringLiteral("        \"             11 rätt:"),
                       QStringLiteral("        \"             10 rätt:")}) {
  setObjectName(QStringLiteral("AnalyseTegn"));
  settSpill(ini::AnalyseTType.les(hoved_.oppsett()));
  auto* merknad = new QLabel(QString::fromUtf8(stats::kTegnMerknad.data(),
                                               static_cast<qsizetype>(stats::kTegnMerknad.size())),
                             this);
  merknad->setWordWrap(true);
  bunn_->addWidget(merknad);
  andel_ = new diagram::Diagramrute(this, diagramstorrelse());
  andel_->setObjectName(QStringLiteral("Andelsdiagram"));
  bunn_->addWidget(andel_);
  setFixedSize(sizeHint());
}

void TAnalyseTegn::aktivert() {
  fyllAar();
  const platform::IniFil oppsett = hoved_.oppsett();
  velgPosisjoner(ini::AnalyseTFra.les(oppsett), ini::AnalyseTTil.les(oppsett));
}

void TAnalyseTegn::done(int resultat) {
  const platform::IniFil oppsett = hoved_.oppsett();
  platform::loggFeil(ini::AnalyseTType.skriv(oppsett, spill()));
  platform::loggFeil(ini::AnalyseTLag.skriv(oppsett, dagvalg()));
  platform::loggFeil(ini::AnalyseTFra.skriv(oppsett, fraPosisjon()));
  platform::loggFeil(ini::AnalyseTTil.skriv(oppsett, tilPosisjon()));
  Statistikkvindu::done(resultat);
}

void TAnalyseTegn::beregn() {
  auto r = std::make_shared<engine::Tegnresultat>();
  QPointer<TAnalyseTegn> apent(this);
  Grensesnitt& hoved = hoved_;
  // Unlike the system test, this run shows no progress window: the hourglass alone.
  hoved_.kjorMedFramdrift(
      {}, Framdriftsvisning::Inget,
      [&hoved, r, valgt = filter()](const Framdriftsmelder&) {
        *r = engine::KjorTegnAnalyse(hoved.motor(), hoved.statistikk(), valgt);
      },
      [apent, r](const std::exception_ptr& feil) {
        if (!apent || !apent->klarte(feil)) return;
        apent->vis(stats::tegnvisning(*r));
        apent->andel_->vis(andelsdiagram(stats::andelPerAar(*r, apent->hoved_.statistikk())));
        apent->visFigurer(true);
      });
}

// No draw tested shows what a run over none shows.
void TAnalyseTegn::tomFigurer() {
  vis(stats::tegnvisning({}));
  andel_->vis(nullptr);
}

void TAnalyseTegn::vis(const stats::Tegnvisning& v) {
  settFigur(0, 1, v.totalt);
  settFigur(0, 2, v.antall);
  settFigur(0, 3, v.procent);
  for (int i = 0; i < 4; ++i) settFigur(i + 1, 2, v.snitt[i]);
}

void apneTegntest(Grensesnitt& hoved) { aapneStatistikkvindu(new TAnalyseTegn(hoved), "Fel"); }

}  // namespace kovanta
