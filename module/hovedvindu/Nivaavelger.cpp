#include "Nivaavelger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"

namespace kovanta {

namespace komp = komponent::hovedvindu;

namespace {
constexpr Nivaa kNivaaer[] = {Nivaa::Enkel, Nivaa::Medel, Nivaa::Avancerad};
const char* navn(Nivaa n) {
  switch (n) {
    case Nivaa::Enkel: return "ENKEL";
    case Nivaa::Medel: return "MEDEL";
    case Nivaa::Avancerad: return "AVANCERAD";
  }
  return "";
}
}  // namespace

Nivaavelger::Nivaavelger(QWidget* forelder) : QWidget(forelder) {
  setObjectName(komp::Nivaavelger);
  setCursor(Qt::PointingHandCursor);
}

void Nivaavelger::settNivaa(Nivaa nivaa) {
  nivaa_ = nivaa;
  update();
}

QRect Nivaavelger::omraade(Nivaa nivaa) const {
  const int b = width() / 3;
  const int i = static_cast<int>(nivaa) - 1;
  return {i * b, 0, b, height()};
}

void Nivaavelger::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  for (Nivaa n : kNivaaer) {
    const QRectF r = QRectF(omraade(n)).adjusted(1.5, 1.5, -1.5, -0.5);
    const bool apen = n <= nivaa_;
    const bool vist = n == nivaa_;
    QPainterPath sti;
    sti.addRoundedRect(r, 5, 5);
    p.fillPath(sti, vist ? QColor(28, 84, 150) : apen ? QColor(120, 156, 204) : QColor(214, 220, 230));
    p.setPen(QColor(90, 110, 140));
    p.drawPath(sti);
    p.setFont(stil::tekstFont(11, true));
    p.setPen(apen ? QColor(Qt::white) : QColor(60, 72, 90));
    p.drawText(r, Qt::AlignCenter, QString::fromLatin1(navn(n)));
  }
}

void Nivaavelger::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  for (Nivaa n : kNivaaer)
    if (omraade(n).contains(e->position().toPoint())) emit valgt(n);
}

}  // namespace kovanta
