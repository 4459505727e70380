#include "TOppsett.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/IniFil.h"
#include "platform/qt/Innstillingsfeil.h"

namespace launcher {

TOppsett::TOppsett(std::filesystem::path webIni, QWidget* forelder) : QDialog(forelder), webIni_(std::move(webIni)) {
  setObjectName(QStringLiteral("TOppsett"));
  setWindowTitle(QStringLiteral("Inställningar"));

  auto* gruppe = new QGroupBox(QStringLiteral("Proxyinställningar"), this);
  proxy_ = new QLineEdit(gruppe);
  proxy_->setObjectName(QStringLiteral("Proxyserver"));
  port_ = new QLineEdit(gruppe);
  port_->setObjectName(QStringLiteral("Port"));
  // At most five digits: anything else is refused as it is typed.
  port_->setMaxLength(5);
  port_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), port_));
  port_->setMaximumWidth(70);
  auto* skjema = new QFormLayout(gruppe);
  skjema->addRow(QStringLiteral("Proxyserver:"), proxy_);
  skjema->addRow(QStringLiteral("Port:"), port_);

  // Not shown, and ticked: the player's data is remembered unless this is cleared.
  kundnummer_ = new QCheckBox(QStringLiteral("Spara mitt kundnummer"), this);
  kundnummer_->setObjectName(QStringLiteral("SparaKundnummer"));
  kundnummer_->setChecked(true);
  kundnummer_->hide();

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
  avbryt->setObjectName(QStringLiteral("Avbryt"));
  connect(ok, &QPushButton::clicked, this, &TOppsett::lagre);
  connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);

  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(ok);
  knapper->addWidget(avbryt);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->addWidget(gruppe);
  oppsett->addLayout(knapper);
  setFixedSize(320, 160);
}

void TOppsett::showEvent(QShowEvent* hendelse) {
  const platform::IniFil ini(webIni_);
  proxy_->setText(QString::fromStdString(ini.lesTekst("Http", "Proxy", "")));
  port_->setText(QString::fromStdString(ini.lesTekst("Http", "ProxyPort", "")));
  QDialog::showEvent(hendelse);
}

void TOppsett::lagre() {
  const platform::IniFil ini(webIni_);
  platform::meldInnstillingsfeil(ini,
                                 {ini.skrivTekst("Http", "Proxy", proxy_->text().toStdString()),
                                  ini.skrivTekst("Http", "ProxyPort", port_->text().toStdString()),
                                  ini.skrivHeltall("Spill", "HuskSpillekortnummer", kundnummer_->isChecked() ? 1 : 0)},
                                 this, [this] { accept(); });
}

}  // namespace launcher
