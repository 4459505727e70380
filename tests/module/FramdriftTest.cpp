// The frame around long engine work: the main window disabled, the progress window with its
// gauge and "Avbryt", the 2000 ms timer, and everything put back afterwards.
#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

#include "module/dialoger/Bakgrunnspass.h"
#include "module/dialoger/Framdrift.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/UiSkriptet.h"
#include "platform/qt/Venting.h"

namespace komp = kovanta::komponent;

namespace kovanta {
namespace {

Framdriftsvindu* framdriftsvindu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == komp::framdriftsvindu::Vindu) return static_cast<Framdriftsvindu*>(w);
  return nullptr;
}

TEST(Framdrift, VinduTimerOgKrokerGjelderBareMensArbeidetPagaar) {
  QWidget vert;
  auto* hoved = new QWidget(&vert);
  vert.show();
  engine::Motor motor;
  engine::Kroker* forrige = motor.kroker;
  platform::UiSkriptet skript;
  platform::BrukUi bruk(skript);
  {
    platform::Timeglass timeglass;
    Framdrift f(hoved, motor, QStringLiteral("Beräknar"), timeglass);
    EXPECT_EQ(motor.kroker, &f);
    EXPECT_FALSE(hoved->isEnabled());
    Framdriftsvindu* vindu = framdriftsvindu();
    ASSERT_NE(vindu, nullptr);
    EXPECT_TRUE(vindu->isVisible());
    EXPECT_TRUE(vindu->isEnabled());
    EXPECT_EQ(vindu->windowTitle(), "Beräknar");
    EXPECT_EQ(vindu->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(vindu->avbrytKnapp()->text(), "Avbryt");

    auto* timer = hoved->findChild<QTimer*>(komp::framdriftsvindu::Timer);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    motor.kroker->gauge(41);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(vindu->maaler()->value(), 42);
    motor.kroker->gauge(150);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(vindu->maaler()->value(), 100);

    // A message shows with the normal cursor, and the hourglass comes back.
    f.melding("OBS", "Garanti");
    ASSERT_EQ(skript.poster.size(), 1u);
    EXPECT_EQ(skript.poster[0].tittel, "OBS");
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // Closing the window cancels like the button; the window stays until the work is done.
    QCloseEvent lukk;
    QApplication::sendEvent(vindu, &lukk);
    EXPECT_TRUE(motor.Avbryt);
    EXPECT_TRUE(vindu->isVisible());
    motor.Avbryt = false;
    QTest::mouseClick(vindu->avbrytKnapp(), Qt::LeftButton);
    EXPECT_TRUE(motor.Avbryt);
  }
  EXPECT_EQ(motor.kroker, forrige);
  EXPECT_TRUE(hoved->isEnabled());
  EXPECT_EQ(framdriftsvindu(), nullptr);
  EXPECT_EQ(hoved->findChild<QTimer*>(komp::framdriftsvindu::Timer), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Work on another thread reaches the window only through the window's own thread: the gauge as a
// queued call, a message box when the work is done.
TEST(Framdrift, EnAnnenTraadsMaalerOgMeldingerKommerGjennomVindusTraaden) {
  QWidget vert;
  auto* hoved = new QWidget(&vert);
  vert.show();
  engine::Motor motor;
  platform::UiSkriptet skript;
  platform::BrukUi bruk(skript);
  platform::Timeglass timeglass;
  Framdrift f(hoved, motor, QStringLiteral("Beräknar"), timeglass);
  std::thread([&f] {
    f.gauge(37);
    f.melding("Varning", "Rad 1");
    f.melding("Varning", "Rad 2");
  }).join();
  EXPECT_EQ(f.vindu()->maaler()->value(), 0);
  EXPECT_TRUE(skript.poster.empty());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f.vindu()->maaler()->value(), 37);
  EXPECT_TRUE(skript.poster.empty());
  f.visHoldteMeldinger();
  ASSERT_EQ(skript.poster.size(), 2u);
  EXPECT_EQ(skript.poster[0].tekst, "Rad 1");
  EXPECT_EQ(skript.poster[1].tekst, "Rad 2");
  f.visHoldteMeldinger();
  EXPECT_EQ(skript.poster.size(), 2u);
}

// The work runs off the window's thread while the window's event loop goes on; the module waits
// until the frame is gone, and only then does the end follow.
TEST(Bakgrunnspass, ArbeidetGaarPaaEnArbeiderOgSluttenFolgerNaarRammenErBorte) {
  QWidget vert;
  auto* hoved = new QWidget(&vert);
  vert.show();
  engine::Motor motor;
  engine::Kroker* forrige = motor.kroker;
  platform::Timeglass timeglass;
  std::atomic<bool> slipp{false};
  std::thread::id arbeider;
  int tikk = 0;
  QTimer klokke;
  QObject::connect(&klokke, &QTimer::timeout, [&] {
    if (++tikk == 5) slipp = true;
  });
  klokke.start(1);
  bool ferdig = false;
  bool rammeVedSlutt = true;
  bool ventetVedSlutt = true;
  {
    Bakgrunnspasseier pass(new Bakgrunnspass(
        hoved, motor, QStringLiteral("Beräknar"), timeglass,
        [&] {
          arbeider = std::this_thread::get_id();
          while (!slipp) std::this_thread::yield();
        },
        [&] {
          ferdig = true;
          rammeVedSlutt = !hoved->isEnabled() || framdriftsvindu() != nullptr;
          ventetVedSlutt = platform::ventetilstand().venter();
        }));
    EXPECT_TRUE(platform::ventetilstand().venter());
    EXPECT_FALSE(hoved->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ferdig; }, 20000));
  }
  EXPECT_GE(tikk, 5);  // the event loop ran while the work did
  EXPECT_NE(arbeider, std::this_thread::get_id());
  EXPECT_FALSE(rammeVedSlutt);
  EXPECT_FALSE(ventetVedSlutt);
  EXPECT_EQ(motor.kroker, forrige);
}

// An owner that goes while the work runs cancels it and waits for it; the end never follows.
TEST(Bakgrunnspass, EnEierSomGaarAvbryterOgVenterPaaArbeidet) {
  QWidget vert;
  auto* hoved = new QWidget(&vert);
  vert.show();
  engine::Motor motor;
  platform::Timeglass timeglass;
  std::atomic<bool> startet{false};
  std::atomic<bool> sluttet{false};
  bool ferdig = false;
  {
    Bakgrunnspasseier pass(new Bakgrunnspass(
        hoved, motor, QStringLiteral("Beräknar"), timeglass,
        [&] {
          startet = true;
          while (!motor.Avbryt) std::this_thread::yield();
          sluttet = true;
        },
        [&] { ferdig = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return startet.load(); }, 20000));
  }
  EXPECT_TRUE(sluttet);
  EXPECT_TRUE(hoved->isEnabled());
  EXPECT_EQ(framdriftsvindu(), nullptr);
  EXPECT_FALSE(platform::ventetilstand().venter());
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ferdig);
}

}  // namespace
}  // namespace kovanta
