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
#include "platform/KovantaIni.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/UiSkriptet.h"
#include "platform/qt/Venting.h"
#include "tjeneste/Meldinger.h"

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

    // A message shows with the normal cursor, and the hourglass comes back once it is read.
    skript.holdSvar = true;
    f.melding("OBS", "Garanti");
    ASSERT_EQ(skript.poster.size(), 1u);
    EXPECT_EQ(skript.poster[0].tittel, "OBS");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    skript.slipp();
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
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
  bool vist = false;
  f.visHoldteMeldinger([&vist] { vist = true; });
  ASSERT_TRUE(QTest::qWaitFor([&vist] { return vist; }, 20000));
  ASSERT_EQ(skript.poster.size(), 2u);
  EXPECT_EQ(skript.poster[0].tekst, "Rad 1");
  EXPECT_EQ(skript.poster[1].tekst, "Rad 2");
  vist = false;
  f.visHoldteMeldinger([&vist] { vist = true; });
  EXPECT_TRUE(vist);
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

// The work's messages show one at a time without waiting, each once the one before is read, with the
// normal cursor; the frame and the module's wait stay until the last is read, and only then does the
// end follow. An owner that goes with a message open takes the message along, and the end never
// follows.
TEST(Bakgrunnspass, MeldingeneVisesEnOgEnOgSluttenVenterPaaDenSiste) {
  QWidget vert;
  auto* hoved = new QWidget(&vert);
  vert.show();
  engine::Motor motor;
  platform::UiSkriptet skript;
  skript.holdSvar = true;
  platform::BrukUi bruk(skript);
  constexpr engine::Rekke kForste = 0;
  constexpr engine::Rekke kAndre = 5;
  const std::string epost = platform::webini::SupportEpost.les(platform::webIni());
  for (const bool eierenGaar : {false, true}) {
    SCOPED_TRACE(eierenGaar ? "the owner goes" : "both read");
    skript.poster.clear();
    const int dialogerFor = platform::ventendeDialoger();
    platform::Timeglass timeglass;
    bool ferdig = false;
    Bakgrunnspasseier pass(new Bakgrunnspass(
        hoved, motor, QStringLiteral("Beräknar"), timeglass,
        [&motor] {
          motor.kroker->ikkeGarantert(kForste);
          motor.kroker->ikkeGarantert(kAndre);
        },
        [&] { ferdig = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return skript.poster.size() == 1u; }, 20000));
    QTest::qWait(20);
    EXPECT_EQ(skript.poster.size(), 1u);  // the second waits for the first
    EXPECT_EQ(skript.poster[0].tittel, "Varning");
    EXPECT_EQ(skript.poster[0].tekst, tjeneste::ikkeGarantertTekst(kForste, epost));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(framdriftsvindu(), nullptr);
    EXPECT_TRUE(platform::ventetilstand().venter());
    EXPECT_GT(platform::ventendeDialoger(), dialogerFor);
    EXPECT_FALSE(ferdig);
    if (eierenGaar) {
      pass.reset();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      skript.slipp();
      QTest::qWait(20);
      EXPECT_EQ(skript.poster.size(), 1u);
      EXPECT_FALSE(ferdig);
    } else {
      skript.slipp();
      ASSERT_TRUE(QTest::qWaitFor([&] { return skript.poster.size() == 2u; }, 20000));
      EXPECT_EQ(skript.poster[1].tekst, tjeneste::ikkeGarantertTekst(kAndre, epost));
      EXPECT_NE(framdriftsvindu(), nullptr);
      EXPECT_FALSE(ferdig);
      skript.slipp();
      ASSERT_TRUE(QTest::qWaitFor([&] { return ferdig; }, 20000));
    }
    EXPECT_EQ(framdriftsvindu(), nullptr);
    EXPECT_TRUE(hoved->isEnabled());
    EXPECT_FALSE(platform::ventetilstand().venter());
    EXPECT_EQ(platform::ventendeDialoger(), dialogerFor);
  }
}

}  // namespace
}  // namespace kovanta
