#include "Utemodul.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/IniFil.h"
#include "platform/Programmappe.h"

namespace utemodul {
namespace {

QPointer<QWidget> vinduet;

}  // namespace

void beOmStopp(const Beskrivelse& modul) {
  platform::loggFeil(platform::IniFil(platform::programmappe() / "Inifiler" / modul.inifil).skrivHeltall("Stop", modul.stoppnokkel, 1));
}

void apne(const Beskrivelse& modul, std::uint32_t vindu) {
  if (!vinduet.isNull()) return;
  QWidget* vert = QWidget::find(static_cast<WId>(vindu));
  if (vert == nullptr) return;

  auto* ramme = new QFrame(vert);
  ramme->setObjectName(QString::fromUtf8(modul.navn));
  ramme->setGeometry(vert->rect());
  ramme->setAutoFillBackground(true);
  ramme->setStyleSheet(QStringLiteral("QFrame#%1 { background: #eef2f6; }").arg(ramme->objectName()));

  auto* navn = new QLabel(QString::fromUtf8(modul.navn), ramme);
  QFont stor = navn->font();
  stor.setPointSize(28);
  stor.setBold(true);
  navn->setFont(stor);
  navn->setAlignment(Qt::AlignCenter);
  auto* undertittel = new QLabel(QString::fromUtf8(modul.undertittel), ramme);
  undertittel->setAlignment(Qt::AlignCenter);
  auto* avslutt = new QPushButton(QStringLiteral("Avsluta"), ramme);
  avslutt->setObjectName(QStringLiteral("Avsluta"));
  const Beskrivelse* beskrivelse = &modul;
  QObject::connect(avslutt, &QPushButton::clicked, ramme, [beskrivelse] { beOmStopp(*beskrivelse); });

  auto* oppsett = new QVBoxLayout(ramme);
  oppsett->addStretch(2);
  oppsett->addWidget(navn);
  oppsett->addWidget(undertittel);
  oppsett->addStretch(1);
  oppsett->addWidget(avslutt, 0, Qt::AlignHCenter);
  oppsett->addStretch(2);

  vinduet = ramme;
  ramme->show();
}

void lukk() {
  if (vinduet.isNull()) return;
  vinduet->hide();
  delete vinduet.data();
}

}  // namespace utemodul
