#include "TForm17.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "TAnalyse.h"
#include "TAnalyseTegn.h"
#include "engine/Modell.h"
#include "engine/Motor.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "module/grensesnitt/Stil.h"
#include "platform/qt/Dialogkjoring.h"

namespace kovanta {

TForm17::TForm17(Grensesnitt& hoved)
    : QDialog(&hoved.vindu(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      hoved_(hoved) {
  setObjectName(QStringLiteral("Form17"));
  setWindowTitle(QStringLiteral("Statistik"));
  setFont(stil::tekstFont(12));

  auto* grupp = new QGroupBox(this);
  grupp->setObjectName(QStringLiteral("RadioGroup1"));
  tegntest_ = new QRadioButton(QStringLiteral("Testa teckenreduktioner mot statistik"), grupp);
  tegntest_->setObjectName(QStringLiteral("Tegntest"));
  systemtest_ = new QRadioButton(QStringLiteral("Testa system mot statistik"), grupp);
  systemtest_->setObjectName(QStringLiteral("Systemtest"));
  tegntest_->setChecked(true);
  auto* gruppOppsett = new QVBoxLayout(grupp);
  gruppOppsett->addWidget(tegntest_);
  gruppOppsett->addWidget(systemtest_);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* stang = new QPushButton(QStringLiteral("Stäng"), this);
  stang->setObjectName(QStringLiteral("Stang"));
  connect(ok, &QPushButton::clicked, this, &TForm17::okClick);
  connect(stang, &QPushButton::clicked, this, &QDialog::reject);

  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(ok);
  knapper->addWidget(stang);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(12, 10, 12, 12);
  oppsett->addWidget(grupp);
  oppsett->addLayout(knapper);
  setFixedSize(sizeHint());
}

void TForm17::okClick() {
  if (systemtest_->isChecked()) {
    apneSystemtest(hoved_);
  } else {
    apneTegntest(hoved_);
  }
  accept();
}

void statistikk(Grensesnitt& hoved) {
  if (hoved.opptatt()) return;
  engine::Motor& motor = hoved.motor();
  hoved.lesRedigering();
  engine::MerkAktive(motor);
  if (motor.sys.Systemrekker > 0) {
    platform::apneDialog(new TForm17(hoved), &hoved.vindu(), {});
  } else {
    apneTegntest(hoved);
  }
}

}  // namespace kovanta
