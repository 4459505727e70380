#pragma once
// The statistics command of the main window and its chooser TForm17, "Statistik": with a computed
// system the player chooses between the sign test and the system test; without one the sign test
// opens at once.
#include <QDialog>

class QRadioButton;

namespace kovanta {

class Grensesnitt;

class TForm17 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm17(Grensesnitt& hoved);

 private:
  // "OK": the chosen window, modally, then the chooser closes.
  void okClick();

  Grensesnitt& hoved_;
  QRadioButton* tegntest_;    // item 0, the default
  QRadioButton* systemtest_;  // item 1
};

// The side bar's statistics command: nothing while a computation runs; the window's view first
// written into the system and its derived state recomputed. The chooser opens without waiting.
void statistikk(Grensesnitt& hoved);

}  // namespace kovanta
