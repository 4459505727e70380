#pragma once
// A host for the pools module in tests: a fresh program folder, a 748 x 567 content widget like
// the launcher's, the module loaded into it through LoadKovanti, and the UI services answered
// from a script.
#include <QPoint>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "module/hovedvindu/Hovedvindu.h"
#include "platform/qt/UiSkriptet.h"

class QTableView;

namespace kovanta::test {

class Vert {
 public:
  // A new temporary program folder, unless one is given (to start again in the same folder).
  explicit Vert(std::filesystem::path mappe = {});
  ~Vert();

  void last();
  void lossFra();

  [[nodiscard]] Hovedvindu* form() const;
  [[nodiscard]] QWidget* vindu() const { return vert_.get(); }
  [[nodiscard]] const std::filesystem::path& mappe() const { return mappe_; }
  platform::UiSkriptet skript;

  // A child of the main window by its object name; fails the test when missing.
  template <class T = QWidget>
  T* finn(const QString& navn) const {
    T* w = form()->findChild<T*>(navn);
    if (!w) throw std::runtime_error("no widget " + navn.toStdString());
    return w;
  }
  // Where a cell of a grid is, in the grid's viewport.
  static QPoint celle(QTableView* grid, int rad, int kol);
  // The text a cell of a grid shows.
  [[nodiscard]] QString tekst(const QString& grid, int rad, int kol) const;
  // A left click on a cell with the mouse.
  void klikk(const QString& grid, int rad, int kol, Qt::MouseButton knapp = Qt::LeftButton);
  // Marks the sign frame by clicks: one group of signs per match, for instance "1X2 X 1 ...".
  void merk(const std::string& rammen);
  // Types a text into a cell and presses Enter.
  void skriv(const QString& grid, int rad, int kol, const QString& tekst);
  // A click on a side-bar area (1..13), and the wait until the work it started is done.
  void sidefelt(int omraade);
  // The click alone: for a module that is busy on purpose.
  void klikkSidefelt(int omraade);
  // A click on a level area (1 ENKEL, 2 MEDEL, 3 AVANCERAD), and the wait until its question is
  // answered.
  void niva(int nivaa);
  // A right click on a cell, which opens the window's context menu.
  void hoyreklikk(const QString& grid, int rad, int kol);
  // A right click on a cell, then the context-menu item with this text, and the wait until what it
  // asked is answered.
  void meny(const QString& grid, int rad, int kol, const QString& valg);
  // Waits until the module neither works nor has a box open; throws after two minutes.
  void venterIkke(const std::string& etter);

 private:
  std::filesystem::path mappe_;
  bool egenMappe_;
  std::unique_ptr<QWidget> vert_;
};

// The system being edited.
engine::SystemRec& sys();

}  // namespace kovanta::test
