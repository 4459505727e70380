#include "Skrivervalg.h"

#include <QPrintDialog>

#include "platform/qt/Dialogkjoring.h"

namespace output {

void velgSkriver(QWidget& eier, QPrinter::PrinterMode modus, std::function<void(QPrinter&)> skriv) {
  auto* skriver = new QPrinter(modus);
  auto* dialog = new QPrintDialog(skriver, &eier);
  dialog->setObjectName(QStringLiteral("Utskriftsdialog"));
  // The dialog works on the printer until its very end.
  QObject::connect(dialog, &QObject::destroyed, [skriver] { delete skriver; });
  platform::apneDialog(dialog, &eier, [skriver, skriv = std::move(skriv)](int svar) {
    if (svar == QDialog::Accepted) skriv(*skriver);
  });
}

}  // namespace output
