// The frame around long engine work: the main window disabled, the progress window with its
// gauge and "Avbryt", the 2000 ms timer, and everything put back afterwards.
#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "module/Dialogkjoring.h"
#include "module/Framdrift.h"
#include "platform/qt/UiSkriptet.h"

namespace kovanta {
namespace {

TForm9* framdriftsvindu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form9") return static_cast<TForm9*>(w);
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
    Timeglass timeglass;
    Framdrift f(hoved, motor, QStringLiteral("Beräknar"), timeglass);
    EXPECT_EQ(motor.kroker, &f);
    EXPECT_FALSE(hoved->isEnabled());
    TForm9* vindu = framdriftsvindu();
    ASSERT_NE(vindu, nullptr);
    EXPECT_TRUE(vindu->isVisible());
    EXPECT_TRUE(vindu->isEnabled());
    EXPECT_EQ(vindu->windowTitle(), "Beräknar");
    EXPECT_EQ(vindu->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(vindu->avbrytKnapp()->text(), "Avbryt");

    auto* timer = hoved->findChild<QTimer*>(QStringLiteral("Timer1"));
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
  EXPECT_EQ(hoved->findChild<QTimer*>(QStringLiteral("Timer1")), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kovanta
