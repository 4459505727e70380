#pragma once
// The information window "Information": the largest values the sign and points frames allow.
#include <QWidget>

class QTableWidget;

namespace kovanta {

class TInfoForm : public QWidget {
  Q_OBJECT

 public:
  // Placed at the stored position; -100 leaves it where the window system puts it.
  TInfoForm(QWidget* eier, int venstre, int topp);
  // Fills the two columns: captions and values.
  void fyll(const QStringList& tekster, const QStringList& verdier);
  [[nodiscard]] QTableWidget* grid() const { return grid_; }

 private:
  QTableWidget* grid_;
};

}  // namespace kovanta
