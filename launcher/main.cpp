// Rekkoravia: the launcher program.
#include <QApplication>

#include "launcher/Programoppsett.h"
#include "launcher/TTandrel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  launcher::stillInnProgram(app);
  launcher::TTandrel vindu;
  vindu.show();
  return QApplication::exec();
}
