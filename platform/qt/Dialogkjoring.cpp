#include "Dialogkjoring.h"

#include <QDialog>

namespace platform {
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

}  // namespace platform
