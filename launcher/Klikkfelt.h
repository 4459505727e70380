#pragma once
// A label that acts on a click: the start page's click areas, links and pictures.
#include <QLabel>

namespace launcher {

class Klikkfelt : public QLabel {
  Q_OBJECT
 public:
  explicit Klikkfelt(const QString& navn, QWidget* forelder);

  // Colours of the text while the mouse is over the label and otherwise; none set: unchanged.
  void settSveveFarger(const QColor& over, const QColor& ellers);

 signals:
  void klikket();

 protected:
  void mouseReleaseEvent(QMouseEvent* hendelse) override;
  void enterEvent(QEnterEvent* hendelse) override;
  void leaveEvent(QEvent* hendelse) override;

 private:
  void farge(const QColor& bakgrunn);
  QColor over_;
  QColor ellers_;
};

}  // namespace launcher
