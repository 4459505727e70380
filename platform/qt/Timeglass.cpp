#include "Timeglass.h"

#include <QApplication>

namespace platform {

void Timeglass::vis(bool timeglass) {
  if (timeglass == vist_) return;
  if (timeglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  vist_ = timeglass;
}

}  // namespace platform
