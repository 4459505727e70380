#pragma once
// TForm2, "Vinstkuponger": the winning rows of the last count, one line each with the coupon
// number, the row on the coupon and the rights, and "&Stäng".
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace prize {

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* eier);

  void fyll(const std::vector<std::string>& linjer);
  [[nodiscard]] QListWidget* liste() const { return liste_; }

 private:
  QListWidget* liste_;
};

}  // namespace prize
