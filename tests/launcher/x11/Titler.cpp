// Run under an X server (xvfb-run): the launcher's window and an error message, set up as the
// program sets itself up, and for each the title its window sets and the title the X server holds
// (WM_NAME and _NET_WM_NAME, read with xprop), one line each:
//   <window>|<title set>|<xprop's lines>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <cstdio>

#include "launcher/Programoppsett.h"
#include "launcher/TTandrel.h"
#include "platform/qt/UiTjenester.h"

namespace {

void skriv(const char* vindu, QWidget& w) {
  QApplication::processEvents();
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QStringLiteral("0x%1").arg(w.winId(), 0, 16),
                                        QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
  xprop.waitForFinished(10000);
  const QString ut =
      QString::fromUtf8(xprop.readAllStandardOutput()).trimmed().replace(QLatin1Char('\n'), QLatin1Char('|'));
  std::printf("%s|%s|%s\n", vindu, w.windowTitle().toUtf8().constData(), ut.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  launcher::stillInnProgram(app);
  launcher::TTandrel vindu;
  vindu.show();
  if (!QTest::qWaitForWindowExposed(&vindu, 10000)) return 1;
  skriv("TTandrel", vindu);
  platform::ui().feil("Prov", &vindu, {});
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* boks = qobject_cast<QMessageBox*>(w); boks && boks->isVisible()) {
      if (!QTest::qWaitForWindowExposed(boks, 10000)) return 1;
      skriv("Fel", *boks);
      boks->buttons().value(0)->click();
    }
  return 0;
}
