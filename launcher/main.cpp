// Rekkoravia: the launcher program.
#include <QApplication>

#include "launcher/TTandrel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rekkoravia i Dezovud"));
  QApplication::setApplicationDisplayName(QStringLiteral("Rekkoravia i Dezovud"));
  launcher::TTandrel vindu;
  vindu.show();
  return QApplication::exec();
}
