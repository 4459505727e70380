#pragma once
// The window Garantivindu, "Teckenfördelning och garantitabell": per match the percent of "1", "X" and
// "2" among the played rows, and how many rights the played rows give over every row that
// fulfils the conditions. Opened by the side bar's guarantee command (visGaranti).
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/garanti/GarantiStat.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kovanta {

class Grensesnitt;

class Garantivindu : public QDialog {
  Q_OBJECT

 public:
  // hjemmelag/bortelag: the team names beside the main window's sign grid, matches 1..13;
  // undreGrens: the optimized guarantee reduction's bound when it ran.
  Garantivindu(QWidget* eier, const QStringList& hjemmelag, const QStringList& bortelag,
               const engine::Tegnfordeling& fordeling, std::optional<std::int64_t> undreGrens);

  [[nodiscard]] QTableWidget* tabell() const { return tabell_; }
  [[nodiscard]] QListWidget* rattliste() const { return rattliste_; }
  [[nodiscard]] QLabel* Premiesjanse() const { return Premiesjanse_; }

 private:
  QTableWidget* tabell_;
  QListWidget* rattliste_;  // ListBox1: how many rows give each number of rights
  QLabel* Premiesjanse_;
  QPushButton* stang_;
};

// The guarantee figures are up to date for the current row list; every price computation clears
// it, a window shown for a computation sets it.
bool GarantiBeregnet();
void settGarantiBeregnet(bool beregnet);

// Brings the guarantee figures of the played rows up to date for the main window's guarantee
// choice: computed on a worker under the progress window unless they are, then `videre(true)`.
// `videre(false)` when the player cancelled (the figures before stay) or the module is busy.
void oppdaterGarantifigurer(Grensesnitt& hoved, std::function<void(bool klare)> videre);

// The side bar's guarantee command: nothing while the module is busy or without a computed price;
// the window follows once the figures are in.
void visGaranti(Grensesnitt& hoved);

}  // namespace kovanta
