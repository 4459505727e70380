/*
 * Builds the shared fonts and the grid style sheet. Both fonts are Liberation Sans sized in
 * pixels.
 */
#include "Stil.h"

namespace kovanta::stil {

QFont gridFont(bool fet) {
  QFont f(QStringLiteral("Liberation Sans"));
  // A pixel size, not a point size, keeps the 10-pixel text inside the 12-pixel grid rows on any
  // screen DPI.
  f.setPixelSize(10);
  f.setBold(fet);
  return f;
}

QFont tekstFont(int piksler, bool fet) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(piksler);
  f.setBold(fet);
  return f;
}

const char* gridStil() {
  return "QTableView { gridline-color: #8c8c8c; border: 1px solid #6e6e6e; }"
         "QHeaderView::section { padding: 0px; border: 0px; border-right: 1px solid #8c8c8c;"
         " border-bottom: 1px solid #8c8c8c; background: #d6dce6; font-size: 10px; }";
}

}  // namespace kovanta::stil
