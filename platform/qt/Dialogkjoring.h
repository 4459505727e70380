#pragma once
// How the program's own dialogs are run. Dialogs go through one runner so that tests can drive
// them without ever blocking on a modal window.
#include <functional>

class QDialog;

namespace platform {

// Shows a dialog modally and returns its result (QDialog::Accepted, Rejected or a done() code).
using Dialogkjorer = std::function<int(QDialog&)>;
int kjorDialog(QDialog& dialog);
// Replaces the runner (a test's script); an empty runner returns to QDialog::exec.
void settDialogkjorer(Dialogkjorer kjorer);

}  // namespace platform
