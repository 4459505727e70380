#include "Automat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "engine/Prisfit.h"
#include "module/grensesnitt/Stil.h"
#include "platform/KovantaIni.h"
#include "platform/qt/UiTjenester.h"
#include "tjeneste/Meldinger.h"
#include "tjeneste/Prisfigurer.h"

namespace kovanta {
namespace ini = platform::kovanta;

TAutomat::TAutomat(QWidget* eier, std::int64_t systemrekker, std::int64_t spillFor,
                   std::optional<std::int64_t> undreGrens)
    : QDialog(eier, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      tag_(systemrekker) {
  setObjectName(QStringLiteral("Automat"));
  setWindowTitle(QStringLiteral("Systempris"));
  setFont(stil::tekstFont(12));

  auto* radTekst = new QLabel(QStringLiteral("Antal systemrader:"), this);
  systemrekkerEtikett_ = new QLabel(QString::number(systemrekker), this);
  systemrekkerEtikett_->setObjectName(QStringLiteral("Label1"));
  systemrekkerEtikett_->setFont(stil::tekstFont(12, true));
  systemrekkerEtikett_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* spillTekst = new QLabel(QStringLiteral("Spela för antal rader:"), this);
  SpillFor_ = new QLineEdit(QString::number(spillFor), this);
  SpillFor_->setObjectName(QStringLiteral("SpillFor"));
  SpillFor_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SpillFor_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), SpillFor_));
  SpillFor_->setFixedWidth(90);
  spillTekst->setBuddy(SpillFor_);

  andelMaaler_ = new QProgressBar(this);
  andelMaaler_->setObjectName(QStringLiteral("Gauge1"));
  andelMaaler_->setOrientation(Qt::Vertical);
  andelMaaler_->setRange(0, 100);
  andelMaaler_->setValue(0);
  andelMaaler_->setTextVisible(false);
  andelMaaler_->setFixedWidth(18);
  auto* prosent = new QLabel(this);
  prosent->setObjectName(QStringLiteral("GaugeProsent"));
  prosent->setAlignment(Qt::AlignCenter);
  connect(andelMaaler_, &QProgressBar::valueChanged, prosent,
          [prosent](int v) { prosent->setText(QStringLiteral("%1 %").arg(v)); });

  // The clickable label and the button both confirm.
  bekreft_ = new QLabel(QStringLiteral("<u>Spela för valt antal rader</u>"), this);
  bekreft_->setObjectName(QStringLiteral("Bekreft"));
  bekreft_->setCursor(Qt::PointingHandCursor);
  QPalette p = bekreft_->palette();
  p.setColor(QPalette::WindowText, QColor(0, 64, 160));
  bekreft_->setPalette(p);
  bekreft_->installEventFilter(this);
  okKnapp_ = new QPushButton(QStringLiteral("OK"), this);
  okKnapp_->setObjectName(QStringLiteral("BitBtn1"));
  // Enter belongs to the field (SpillForKeyDown), not to a default button.
  okKnapp_->setAutoDefault(false);
  connect(okKnapp_, &QPushButton::clicked, this, &TAutomat::BitBtn1Click);
  connect(SpillFor_, &QLineEdit::returnPressed, this, &TAutomat::BitBtn1Click);
  connect(SpillFor_, &QLineEdit::textChanged, this, &TAutomat::OppdaterBar);  // SpillForChange

  auto* felt = new QGridLayout;
  felt->setHorizontalSpacing(12);
  felt->setVerticalSpacing(10);
  felt->addWidget(radTekst, 0, 0);
  felt->addWidget(systemrekkerEtikett_, 0, 1);
  // The bound goes under the number of system rows it belongs to.
  const int rad = undreGrens ? 1 : 0;
  if (undreGrens) {
    auto* grense = new QLabel(QString::fromStdString(undreGrensTekst(*undreGrens)), this);
    grense->setObjectName(QStringLiteral("Undregrans"));
    felt->addWidget(grense, 1, 0, 1, 2);
  }
  felt->addWidget(spillTekst, rad + 1, 0);
  felt->addWidget(SpillFor_, rad + 1, 1);
  felt->addWidget(bekreft_, rad + 2, 0, 1, 2);
  felt->addWidget(okKnapp_, rad + 3, 1);
  auto* maaler = new QVBoxLayout;
  maaler->addWidget(andelMaaler_, 1, Qt::AlignHCenter);
  maaler->addWidget(prosent);
  auto* oppsett = new QHBoxLayout(this);
  oppsett->setContentsMargins(14, 12, 12, 12);
  oppsett->setSpacing(16);
  oppsett->addLayout(felt);
  oppsett->addLayout(maaler);
  setFixedSize(sizeHint().expandedTo(QSize(320, 150)));
}

std::int64_t TAutomat::verdi() const { return SpillFor_->text().toLongLong(); }

void TAutomat::OppdaterBar() { andelMaaler_->setValue(engine::spillProsent(verdi(), tag_)); }

void TAutomat::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const platform::IniFil oppsett = platform::kovantaIni();
  const int venstre = ini::AutomatLeft.les(oppsett);
  const int topp = ini::AutomatTop.les(oppsett);
  if (venstre >= 0 && topp >= 0) move(venstre, topp);
  OppdaterBar();
  SpillFor_->setFocus();
  SpillFor_->selectAll();
}

void TAutomat::BitBtn1Click() {
  if (bekreftet_) return;
  const std::int64_t v = tjeneste::bekreftSpillFor(verdi(), tag_, [](std::string_view tittel, std::string_view tekst) {
    platform::ui().melding(tittel, tekst);
  });
  SpillFor_->setText(QString::number(v));
  tag_ = v;
  bekreftet_ = true;
  accept();
}

void TAutomat::done(int resultat) {
  // Closing without confirming (Esc, the close button) plays the whole system: Tag keeps the
  // number of system rows, and the field and gauge show it.
  if (!bekreftet_) SpillFor_->setText(QString::number(tag_));
  FormClose();
  QDialog::done(resultat);
}

void TAutomat::FormClose() {
  const platform::IniFil oppsett = platform::kovantaIni();
  platform::loggFeil(ini::AutomatLeft.skriv(oppsett, x()));
  platform::loggFeil(ini::AutomatTop.skriv(oppsett, y()));
}

bool TAutomat::eventFilter(QObject* objekt, QEvent* e) {
  if (objekt == bekreft_ && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    BitBtn1Click();
    return true;
  }
  return QDialog::eventFilter(objekt, e);
}

}  // namespace kovanta
