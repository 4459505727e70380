#include "TForm17.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "TAnalyse.h"
#include "TAnalyseTegn.h"
#include "engine/Modell.h"
#include "module/Dialogkjoring.h"
#include "module/Form1.h"
#include "module/Modul.h"
#include "module/Stil.h"

namespace kovanta {

TForm17::TForm17(TForm1& form)
    : QDialog(&form, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      form_(form) {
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
    apneSystemtest(form_);
  } else {
    apneTegntest(form_);
  }
  accept();
}

void statistikk(TForm1& form) {
  Modul& m = modul();
  if (m.motor.Opptatt) return;
  form.samle();
  engine::MerkAktive(m.motor);
  if (m.motor.sys.Systemrekker > 0) {
    TForm17 valg(form);
    kjorDialog(valg);
  } else {
    apneTegntest(form);
  }
}

}  // namespace kovanta
