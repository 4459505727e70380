#include "Stangrad.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace launcher {

QHBoxLayout* stangrad(QDialog* vindu) {
  auto* stang = new QPushButton(QStringLiteral("&Stäng"), vindu);
  stang->setObjectName(QStringLiteral("Stang"));
  QObject::connect(stang, &QPushButton::clicked, vindu, &QDialog::reject);
  auto* rad = new QHBoxLayout;
  rad->addStretch();
  rad->addWidget(stang);
  return rad;
}

}  // namespace launcher
