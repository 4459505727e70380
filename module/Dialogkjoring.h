#pragma once
// How the module's own dialogs are run, and the hourglass cursor of long commands. Dialogs go
// through one runner so that tests can drive them without ever blocking on a modal window.
#include <functional>

class QDialog;

namespace kovanta {

// Shows a dialog modally and returns its result (QDialog::Accepted, Rejected or a done() code).
using Dialogkjorer = std::function<int(QDialog&)>;
int kjorDialog(QDialog& dialog);
// Replaces the runner (a test's script); an empty runner returns to QDialog::exec.
void settDialogkjorer(Dialogkjorer kjorer);

// The hourglass for the life of the scope. vis(false) shows the normal cursor (while a message or
// a dialog is on the screen, or when the command is done), vis(true) brings the hourglass back.
class Timeglass {
 public:
  Timeglass() { vis(true); }
  ~Timeglass() { vis(false); }
  Timeglass(const Timeglass&) = delete;
  Timeglass& operator=(const Timeglass&) = delete;

  void vis(bool timeglass);

 private:
  bool vist_ = false;
};

}  // namespace kovanta
