#pragma once
// A sign-mark grid of the main window: 3 columns ("1", "X", "2") by 13 matches and a 14th row
// without height that takes the selection when the grid is left. In sign mode a left click or
// Space toggles a cell between "X" and empty; in points mode a click steps it through empty, "1",
// "2", "3".
#include <QTableWidget>

namespace kovanta {

class Tegngrid : public QTableWidget {
  Q_OBJECT

 public:
  enum class Art { Tegn, Poeng };
  Tegngrid(Art art, const QString& navn, QWidget* forelder);

  // Matches 1..13, signs 1..3.
  [[nodiscard]] bool merket(int kamp, int tegn) const;
  void settMerke(int kamp, int tegn, bool merke);
  [[nodiscard]] int poeng(int kamp, int tegn) const;
  void settPoeng(int kamp, int tegn, int poeng);
  // Moves the selection to the row without height.
  void tilSkjultRad();
  // One heading over the three columns (the points column's "Poäng").
  void settOverskrift(const QString& tekst);
  void scrollTo(const QModelIndex& indeks, ScrollHint hint = EnsureVisible) override;

 signals:
  // A cell changed by the player (after the mouse button is released, or by Space).
  void endret();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  QModelIndex moveCursor(CursorAction handling, Qt::KeyboardModifiers mod) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void veksle(int rad, int kol);

  Art art_;
  QModelIndex trykket_;  // the cell a left press began on
  bool vekslet_ = false;
};

}  // namespace kovanta
