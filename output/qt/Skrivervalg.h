#pragma once
// The print dialog of the windows that print, opened without waiting: the printer it sets up is
// its own and lives as long as the dialog. The dialog's object name is "Utskriftsdialog".
#include <QPrinter>
#include <functional>

class QWidget;

namespace output {

// Opens the print dialog over `eier`; once the player has accepted it, `skriv` prints on the
// printer it set up. Nothing follows a cancel, or once `eier` is gone.
void velgSkriver(QWidget& eier, QPrinter::PrinterMode modus, std::function<void(QPrinter&)> skriv);

}  // namespace output
