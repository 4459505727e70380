#include "Klikkfelt.h"

#include <QMouseEvent>

namespace launcher {

Klikkfelt::Klikkfelt(const QString& navn, QWidget* forelder) : QLabel(forelder) {
  setObjectName(navn);
  setCursor(Qt::PointingHandCursor);
}

void Klikkfelt::settSveveFarger(const QColor& over, const QColor& ellers) {
  over_ = over;
  ellers_ = ellers;
  farge(ellers_);
}

void Klikkfelt::farge(const QColor& bakgrunn) {
  if (!bakgrunn.isValid()) return;
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, bakgrunn);
  setPalette(p);
}

void Klikkfelt::mouseReleaseEvent(QMouseEvent* hendelse) {
  if (hendelse->button() == Qt::LeftButton && rect().contains(hendelse->position().toPoint())) emit klikket();
  QLabel::mouseReleaseEvent(hendelse);
}

void Klikkfelt::enterEvent(QEnterEvent* hendelse) {
  farge(over_);
  QLabel::enterEvent(hendelse);
}

void Klikkfelt::leaveEvent(QEvent* hendelse) {
  farge(ellers_);
  QLabel::leaveEvent(hendelse);
}

}  // namespace launcher
