#pragma once
// The information window "Information": the largest values the sign and points frames allow.
#include <QWidget>

class QTableWidget;

namespace kovanta {

class Infovindu : public QWidget {
  Q_OBJECT

 public:
  // Placed at the stored position. Without one (-100, or 0/0 as stored for a window that was never
  // shown) the first opening centres it over the main window `eier`.
  Infovindu(QWidget* eier, int venstre, int topp);
  // Fills the two columns: captions and values.
  void fyll(const QStringList& tekster, const QStringList& verdier);
  [[nodiscard]] QTableWidget* grid() const { return grid_; }
  void setVisible(bool synlig) override;

 private:
  QTableWidget* grid_;
  bool plassert_;
};

}  // namespace kovanta
