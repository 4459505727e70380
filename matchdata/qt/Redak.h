#pragma once
// TRedak, the match information window ("Omtale"): for one match of the coupon its title, the
// editorial text, the public's distribution, the league-table lines and the recent results of both
// teams, with the club each list is about in bold.
#include <QDialog>
#include <QWidget>
#include <array>
#include <string>

#include "matchdata/Kampinfo.h"

class QLabel;

namespace matchdata {

// One result row: date, home name, "-", away name, placed one after another, and the score.
class Resultatrad : public QWidget {
  Q_OBJECT

 public:
  Resultatrad(const QString& navn, QWidget* forelder);
  [[nodiscard]] QLabel* dato() const { return dato_; }
  [[nodiscard]] QLabel* hjemme() const { return hjemme_; }
  [[nodiscard]] QLabel* strek() const { return strek_; }
  [[nodiscard]] QLabel* borte() const { return borte_; }
  [[nodiscard]] QLabel* resultat() const { return resultat_; }

 private:
  QLabel* dato_;
  QLabel* hjemme_;
  QLabel* strek_;
  QLabel* borte_;
  QLabel* resultat_;
};

// Fills a row from a result line (Windows-1252); the name that is the club's (Windows-1252) is
// bold. An empty line leaves the row empty.
void VisMatchrad(Resultatrad& rad, std::string_view linje, std::string_view klubb);

class TRedak : public QDialog {
  Q_OBJECT

 public:
  // The teams are the ones the main window shows (Windows-1252); folket the public's
  // distribution for 1, X and 2 as delivered.
  TRedak(QWidget* eier, const Kampinfo& info, std::string_view hjemmelag, std::string_view bortelag,
         const std::array<std::string, 3>& folket);
};

}  // namespace matchdata
