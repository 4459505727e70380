#pragma once
// Colours, sizes and fonts of the main window's grids and panels, which the feature windows share.
#include <QColor>
#include <QFont>

namespace kovanta::stil {

constexpr int kRadHoyde = 12;  // one grid row, the heading row included
constexpr int kTegnKolonne = 13;
constexpr int kTegnBredde = 3 * kTegnKolonne;  // a sign grid: 39 pixels

// Where the sign grids stand in the window.
constexpr int kTegnX = 333;    // the sign frame
constexpr int kPoengX = 372;   // the points column; at MEDEL the first base-row column
constexpr int kUtgangX = 411;  // the first base-row column at AVANCERAD
constexpr int kGridY = 38;

// The colour values the window is known by, as Qt colours (the values are blue-green-red).
inline QColor fraFargeverdi(unsigned verdi) {
  return QColor(static_cast<int>(verdi & 0xFF), static_cast<int>((verdi >> 8) & 0xFF),
                static_cast<int>((verdi >> 16) & 0xFF));
}
inline QColor snevret() { return fraFargeverdi(255); }          // a narrowed limit
inline QColor poenggrunn() { return fraFargeverdi(16770790); }  // the points grids
inline QColor tegngrunn() { return QColor(Qt::white); }
inline QColor vindusgrunn() { return QColor(236, 240, 236); }

QFont gridFont(bool fet = false);
QFont tekstFont(int piksler = 11, bool fet = false);

// The style sheet of every grid: compact headings, thin grid lines.
const char* gridStil();

}  // namespace kovanta::stil
