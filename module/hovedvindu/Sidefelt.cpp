#include "Sidefelt.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"

namespace kovanta {

namespace komp = komponent::hovedvindu;

namespace {

constexpr int kBredde = 100;
constexpr int kHoyde = 567;

struct Omraade {
  Kommando kommando;
  const char* tekst;
  int y;
  int hoyde;
};

// Area 2 leaves room for the price field under its caption.
constexpr Omraade kOmraader[] = {
    {Kommando::Oppdater, "Uppdatera", 46, 34},
    {Kommando::BeregnPris, "Beräkna pris", 84, 56},
    {Kommando::Innlevering, "Lämna in spel", 144, 34},
    {Kommando::Garanti, "Garanti", 182, 34},
    {Kommando::Statistikk, "Statistik", 220, 34},
    {Kommando::RedigerSystem, "Redigera system", 258, 34},
    {Kommando::Lagre, "Spara system", 296, 34},
    {Kommando::Utskrift, "Utskrifter", 334, 34},
    {Kommando::Premiekontroll, "Rättning", 372, 34},
    {Kommando::Nullstill, "Nytt system", 410, 34},
    {Kommando::Manual, "Manual", 448, 34},
    {Kommando::Avslutt, "Avsluta", 486, 34},
    {Kommando::Spelinfo, "Spelinfo", 530, 30},
};

// Commands that need a computed price to mean anything; the picture without one dims them.
bool trengerPris(Kommando k) { return k == Kommando::Innlevering || k == Kommando::Utskrift || k == Kommando::Garanti; }

// A transparent area over the picture that reports a click.
class Klikkflate : public QWidget {
 public:
  Klikkflate(Sidefelt* felt, Kommando k) : QWidget(felt), felt_(felt), kommando_(k) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit felt_->klikk(kommando_);
  }

 private:
  Sidefelt* felt_;
  Kommando kommando_;
};

}  // namespace

Sidefelt::Sidefelt(QWidget* forelder) : QWidget(forelder) {
  setObjectName(komp::Sidefelt);
  setFixedSize(kBredde, kHoyde);
  utenPris_ = tegn(false);
  medPrisBilde_ = tegn(true);
  for (const auto& o : kOmraader) {
    auto* flate = new Klikkflate(this, o.kommando);
    flate->setObjectName(komp::omraade(static_cast<int>(o.kommando)));
    omraader_[static_cast<std::size_t>(o.kommando) - 1] = flate;
    flate->setToolTip(QString::fromUtf8(o.tekst));
    flate->setGeometry(6, o.y, kBredde - 12, o.kommando == Kommando::BeregnPris ? 30 : o.hoyde - 4);
  }
  valPris_ = new QLineEdit(QStringLiteral("0"), this);
  valPris_->setObjectName(komp::ValPris);
  valPris_->setReadOnly(true);
  valPris_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  valPris_->setFont(stil::tekstFont(12));
  valPris_->setGeometry(12, 84 + 31, kBredde - 24, 20);
}

QWidget* Sidefelt::omraade(Kommando k) const { return omraader_[static_cast<std::size_t>(k) - 1]; }

void Sidefelt::visBilde(bool medPris) {
  if (medPris == medPris_) return;
  medPris_ = medPris;
  update();
}

void Sidefelt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, medPris_ ? medPrisBilde_ : utenPris_);
}

QPixmap Sidefelt::tegn(bool medPris) const {
  QPixmap bilde(kBredde, kHoyde);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bakgrunn(0, 0, kBredde, 0);
  bakgrunn.setColorAt(0, QColor(12, 52, 104));
  bakgrunn.setColorAt(1, QColor(28, 84, 150));
  p.fillRect(bilde.rect(), bakgrunn);

  // The module's name at the top.
  p.setPen(QColor(255, 214, 64));
  p.setFont(stil::tekstFont(17, true));
  p.drawText(QRect(0, 6, kBredde, 24), Qt::AlignCenter, QStringLiteral("Kovanta"));
  p.setPen(QColor(180, 200, 230));
  p.drawLine(10, 36, kBredde - 10, 36);

  for (const auto& o : kOmraader) {
    const bool dempet = !medPris && trengerPris(o.kommando);
    const bool beregnet = medPris && o.kommando == Kommando::BeregnPris;
    const QRectF knapp(6, o.y, kBredde - 12, (o.kommando == Kommando::BeregnPris ? 30 : o.hoyde - 4));
    QPainterPath sti;
    sti.addRoundedRect(knapp, 6, 6);
    QLinearGradient flate(knapp.topLeft(), knapp.bottomLeft());
    if (o.kommando == Kommando::Spelinfo) {
      flate.setColorAt(0, QColor(255, 214, 64));
      flate.setColorAt(1, QColor(230, 170, 20));
    } else if (beregnet) {
      flate.setColorAt(0, QColor(96, 190, 96));
      flate.setColorAt(1, QColor(40, 130, 50));
    } else if (dempet) {
      flate.setColorAt(0, QColor(70, 96, 132));
      flate.setColorAt(1, QColor(52, 76, 110));
    } else {
      flate.setColorAt(0, QColor(88, 140, 208));
      flate.setColorAt(1, QColor(40, 92, 164));
    }
    p.fillPath(sti, flate);
    p.setPen(QPen(QColor(200, 220, 245), 1));
    p.drawPath(sti);
    p.setFont(stil::tekstFont(11, true));
    p.setPen(o.kommando == Kommando::Spelinfo ? QColor(12, 52, 104)
             : dempet                         ? QColor(150, 168, 192)
                                              : QColor(Qt::white));
    p.drawText(knapp, Qt::AlignCenter, QString::fromUtf8(o.tekst));
    if (beregnet) {
      // A tick at the left edge: the price is computed.
      p.setPen(QPen(QColor(Qt::white), 2));
      p.drawLine(QPointF(knapp.left() + 5, knapp.center().y()), QPointF(knapp.left() + 8, knapp.center().y() + 4));
      p.drawLine(QPointF(knapp.left() + 8, knapp.center().y() + 4), QPointF(knapp.left() + 13, knapp.center().y() - 5));
    }
  }
  return bilde;
}

}  // namespace kovanta
