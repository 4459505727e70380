#pragma once
// The progress window Framdriftsvindu ("Beräknar", and "Bygger garanti..." for the guarantee figures) and
// the frame around a long piece of engine work: main window disabled, progress window shown, the
// main window's 2000 ms timer moving the gauge, and the engine's hooks. The work runs on a worker
// (Bakgrunnspass.h) while the window's own event loop goes on: its gauge reaches the window as a
// queued call, and its messages wait until visHoldteMeldinger() on the window's thread, which shows
// them one after another without waiting.
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Motor.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/Venting.h"
#include "tjeneste/Meldinger.h"

class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace kovanta {

class Framdriftsvindu : public QWidget {
  Q_OBJECT

 public:
  Framdriftsvindu(QWidget* eier, const QString& tittel, std::atomic<bool>& avbryt);

  [[nodiscard]] QProgressBar* maaler() const { return maaler_; }
  [[nodiscard]] QPushButton* avbrytKnapp() const { return avbrytKnapp_; }
  void avbryt();

 protected:
  // Closing the window or Escape cancel like the button; the window goes when the work is done.
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::atomic<bool>& avbryt_;
  QProgressBar* maaler_;      // Gauge1
  QPushButton* avbrytKnapp_;  // BitBtn1
};

// For the life of the scope the engine's messages show as message boxes, with the normal cursor
// while they are on the screen.
class Meldingskroker : public tjeneste::Kroker {
 public:
  Meldingskroker(engine::Motor& motor, platform::Timeglass& timeglass);
  ~Meldingskroker() override;
  Meldingskroker(const Meldingskroker&) = delete;
  Meldingskroker& operator=(const Meldingskroker&) = delete;

 protected:
  // A message without waiting, in a box that goes with `kontekst`; `deretter` (if any) once it is read.
  void melding(std::string_view tittel, std::string_view tekst, QObject* kontekst, std::function<void()> deretter);

 private:
  engine::Motor& motor_;
  engine::Kroker* forrige_;
  platform::Timeglass& timeglass_;
};

// For the life of the scope the main window is closed, the module waits and the engine also
// reports to a progress window over the main window; without a caption there is no window, for work
// the player waits for under the hourglass alone.
class Framdrift : public Meldingskroker {
 public:
  Framdrift(QWidget* hovedvindu, engine::Motor& motor, const std::optional<QString>& tittel,
            platform::Timeglass& timeglass);
  ~Framdrift() override;

  void gauge(int prosent) override;
  // A message from the worker is held until the work is done (visHoldteMeldinger); one from the
  // window's own thread shows at once, without waiting for its answer.
  void melding(std::string_view tittel, std::string_view tekst) override;
  // Shows the messages the work sent from another thread, each once the one before is read, and then
  // runs `deretter` (at once when there are none). The boxes go with the frame, and with them what
  // would have followed.
  void visHoldteMeldinger(std::function<void()> deretter);

  [[nodiscard]] Framdriftsvindu* vindu() const { return vindu_; }  // none without a caption

 private:
  [[nodiscard]] bool paaVindustraaden() const;
  using Holdte = std::vector<std::pair<std::string, std::string>>;
  void visFra(std::shared_ptr<const Holdte> meldinger, std::size_t neste, std::function<void()> deretter);

  platform::Ventevakt venter_;
  QPointer<QWidget> hoved_;
  QPointer<Framdriftsvindu> vindu_;
  QThread* const vindustraad_;
  QProgressBar* const maaler_;  // for the worker, which may not touch the window's guard
  std::mutex holdtLaas_;
  Holdte holdt_;
  QPointer<QTimer> timer_;
  QObject boksene_;  // the context of the held messages' boxes
};

}  // namespace kovanta
