#include "Framdrift.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"
#include "platform/KovantaIni.h"
#include "platform/qt/UiTjenester.h"

namespace kovanta {

namespace komp = komponent::framdriftsvindu;

Framdriftsvindu::Framdriftsvindu(QWidget* eier, const QString& tittel, std::atomic<bool>& avbryt)
    : QWidget(eier, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      avbryt_(avbryt) {
  setObjectName(komp::Vindu);
  setWindowTitle(tittel);
  // Only this window takes input while the work runs; the rest of the program waits for it.
  setWindowModality(Qt::ApplicationModal);
  setFont(stil::tekstFont(12));

  maaler_ = new QProgressBar(this);
  maaler_->setObjectName(komp::Maaler);
  maaler_->setRange(0, 100);
  maaler_->setValue(0);
  maaler_->setTextVisible(true);
  maaler_->setFormat(QStringLiteral("%p %"));
  maaler_->setAlignment(Qt::AlignCenter);
  maaler_->setFixedHeight(22);

  avbrytKnapp_ = new QPushButton(QStringLiteral("Avbryt"), this);
  avbrytKnapp_->setObjectName(komp::Avbryt);
  avbrytKnapp_->setFixedWidth(96);
  connect(avbrytKnapp_, &QPushButton::clicked, this, &Framdriftsvindu::avbryt);

  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(14, 14, 14, 12);
  oppsett->setSpacing(12);
  oppsett->addWidget(maaler_);
  oppsett->addWidget(avbrytKnapp_, 0, Qt::AlignHCenter);
  setFixedSize(300, 96);
}

void Framdriftsvindu::avbryt() { avbryt_ = true; }

void Framdriftsvindu::closeEvent(QCloseEvent* e) {
  avbryt();
  e->ignore();
}

void Framdriftsvindu::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    avbryt();
    return;
  }
  QWidget::keyPressEvent(e);
}

Meldingskroker::Meldingskroker(engine::Motor& motor, platform::Timeglass& timeglass)
    : tjeneste::Kroker(platform::webini::SupportEpost.les(platform::webIni())),
      motor_(motor),
      forrige_(motor.kroker),
      timeglass_(timeglass) {
  motor_.kroker = this;
}

Meldingskroker::~Meldingskroker() { motor_.kroker = forrige_; }

void Meldingskroker::melding(std::string_view tittel, std::string_view tekst, QObject* kontekst,
                             std::function<void()> deretter) {
  timeglass_.vis(false);
  platform::ui().melding(tittel, tekst, kontekst, [this, deretter = std::move(deretter)] {
    timeglass_.vis(true);
    if (deretter) deretter();
  });
}

Framdrift::Framdrift(QWidget* hovedvindu, engine::Motor& motor, const std::optional<QString>& tittel,
                     platform::Timeglass& timeglass)
    : Meldingskroker(motor, timeglass),
      hoved_(hovedvindu),
      // A top-level window of the host, so disabling the main window leaves it working.
      vindu_(tittel ? new Framdriftsvindu(hovedvindu->window(), *tittel, motor.Avbryt) : nullptr),
      vindustraad_(QThread::currentThread()),
      maaler_(vindu_ ? vindu_->maaler() : nullptr) {
  hovedvindu->setEnabled(false);
  if (!vindu_) return;
  // Centred over the main window.
  const QRect over = QRect(hovedvindu->mapToGlobal(QPoint(0, 0)), hovedvindu->size());
  vindu_->move(over.center() - QPoint(vindu_->width() / 2, vindu_->height() / 2));
  // The main window's timer: while the work runs it moves the bar on every tick, so it keeps
  // moving during long single steps.
  timer_ = new QTimer(hovedvindu);
  timer_->setObjectName(komp::Timer);
  timer_->setInterval(2000);
  QObject::connect(timer_, &QTimer::timeout, vindu_, [this] { gauge(vindu_->maaler()->value() + 1); });
  timer_->start();
  vindu_->show();
  vindu_->raise();
}

Framdrift::~Framdrift() {
  delete timer_;
  delete vindu_;
  if (hoved_) hoved_->setEnabled(true);
}

bool Framdrift::paaVindustraaden() const { return QThread::currentThread() == vindustraad_; }

void Framdrift::gauge(int prosent) {
  if (!maaler_) return;
  // The window outlives the work, so the queued call always finds the gauge.
  QMetaObject::invokeMethod(
      maaler_, [m = maaler_, p = std::clamp(prosent, 0, 100)] { m->setValue(p); }, Qt::AutoConnection);
}

void Framdrift::melding(std::string_view tittel, std::string_view tekst) {
  if (paaVindustraaden()) {
    Meldingskroker::melding(tittel, tekst, &boksene_, {});
    return;
  }
  // A message box belongs to the window's thread: it shows when the work is done.
  const std::lock_guard laas(holdtLaas_);
  holdt_.emplace_back(tittel, tekst);
}

void Framdrift::visHoldteMeldinger(std::function<void()> deretter) {
  auto meldinger = std::make_shared<Holdte>();
  {
    const std::lock_guard laas(holdtLaas_);
    meldinger->swap(holdt_);
  }
  visFra(std::move(meldinger), 0, std::move(deretter));
}

void Framdrift::visFra(std::shared_ptr<const Holdte> meldinger, std::size_t neste, std::function<void()> deretter) {
  if (neste == meldinger->size()) {
    deretter();
    return;
  }
  const auto& [tittel, tekst] = (*meldinger)[neste];
  Meldingskroker::melding(tittel, tekst, &boksene_,
                          [this, meldinger, neste, deretter = std::move(deretter)]() mutable {
                            visFra(std::move(meldinger), neste + 1, std::move(deretter));
                          });
}

}  // namespace kovanta
