#include "Dialogkjoring.h"

#include <QApplication>
#include <QDialog>

namespace kovanta {
namespace {

Dialogkjorer& kjorer() {
  static Dialogkjorer k;
  return k;
}

}  // namespace

int kjorDialog(QDialog& dialog) {
  if (kjorer()) return kjorer()(dialog);
  return dialog.exec();
}

void settDialogkjorer(Dialogkjorer k) { kjorer() = std::move(k); }

void Timeglass::vis(bool timeglass) {
  if (timeglass == vist_) return;
  if (timeglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  vist_ = timeglass;
}

}  // namespace kovanta
