#pragma once
// The win dialog Vinstdialog ("Uppdatera vinst") of the list of saved systems: one field for the
// amount the system has won, digits only.
#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace kovanta {

class Vinstdialog : public QDialog {
  Q_OBJECT

 public:
  Vinstdialog(QWidget* eier, std::int32_t vinst);

  // The field's text; "Spara" accepts the dialog, "Avbryt" and Escape reject it.
  [[nodiscard]] QString verdi() const;
  [[nodiscard]] QLineEdit* felt() const { return felt_; }
  [[nodiscard]] QPushButton* spara() const { return spara_; }
  [[nodiscard]] QPushButton* avbryt() const { return avbryt_; }

 private:
  QLineEdit* felt_;
  QPushButton* spara_;
  QPushButton* avbryt_;
};

}  // namespace kovanta
