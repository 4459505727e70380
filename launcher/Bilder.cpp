#include "Bilder.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace launcher::bilder {
namespace {

struct Stil {
  QColor farge;
  const char* navn;
  const char* undertittel;
};

Stil stil(Fane fane) {
  switch (fane) {
    case Fane::Kovanta: return {QColor(0x1f, 0x8a, 0x4c), "Kovanta", "Stryktipset och Europatipset"};
    case Fane::Trondavik: return {QColor(0xd9, 0x7a, 0x1c), "Trondavik", "Resultatspel"};
    case Fane::Lumetra: return {QColor(0x23, 0x6c, 0xb8), "Lumetra", "Odds"};
    case Fane::Sarvinel: return {QColor(0xb8, 0x2c, 0x3a), "Sarvinel", "Lotto"};
    case Fane::Startside: break;
  }
  return {QColor(0x0b, 0x3d, 0x6b), "Start", ""};
}

constexpr std::array<int, 5> kFaneY{436, 8, 70, 130, 196};  // by tab number: start page, then modules

QFont skrift(int punkt, bool fet) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(punkt);
  f.setBold(fet);
  return f;
}

// A football: white ball with the dark pentagon pattern, for the pools module's tile.
void tegnBall(QPainter& p, QPointF sentrum, qreal radius) {
  QRadialGradient lys(sentrum - QPointF(radius / 3, radius / 3), radius * 1.4);
  lys.setColorAt(0, Qt::white);
  lys.setColorAt(1, QColor(0xc8, 0xd0, 0xd8));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
  p.setBrush(lys);
  p.drawEllipse(sentrum, radius, radius);
  auto femkant = [&](QPointF s, qreal r, qreal vri) {
    QPolygonF f;
    for (int i = 0; i < 5; ++i) {
      const qreal v = vri + i * 72.0;
      f << s + QPointF(r * std::cos(qDegreesToRadians(v)), r * std::sin(qDegreesToRadians(v)));
    }
    return f;
  };
  p.setBrush(QColor(0x22, 0x22, 0x22));
  p.drawPolygon(femkant(sentrum, radius * 0.36, -90));
  for (int i = 0; i < 5; ++i) {
    const qreal v = qDegreesToRadians(-90 + i * 72.0 + 36);
    const QPointF s = sentrum + QPointF(radius * 0.86 * std::cos(v), radius * 0.86 * std::sin(v));
    p.save();
    p.setClipRect(QRectF(sentrum.x() - radius, sentrum.y() - radius, 2 * radius, 2 * radius));
    QPainterPath ball;
    ball.addEllipse(sentrum, radius, radius);
    p.setClipPath(ball);
    p.drawPolygon(femkant(s, radius * 0.3, -90 + i * 72.0 + 36 + 180));
    p.restore();
  }
}

// The symbol of each module on its tile.
void tegnSymbol(QPainter& p, Fane fane, QRectF r) {
  const QPointF s = r.center();
  const qreal k = std::min(r.width(), r.height()) / 2;
  p.setRenderHint(QPainter::Antialiasing);
  switch (fane) {
    case Fane::Kovanta: tegnBall(p, s, k * 0.9); break;
    case Fane::Trondavik: {  // a score board "2-1"
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 230));
      p.drawRoundedRect(QRectF(s.x() - k, s.y() - k * 0.6, 2 * k, 1.2 * k), 6, 6);
      p.setPen(QColor(0xd9, 0x7a, 0x1c));
      p.setFont(skrift(static_cast<int>(k * 0.8), true));
      p.drawText(QRectF(s.x() - k, s.y() - k * 0.6, 2 * k, 1.2 * k), Qt::AlignCenter, QStringLiteral("2–1"));
      break;
    }
    case Fane::Lumetra: {  // rising bars
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 230));
      for (int i = 0; i < 4; ++i) {
        const qreal h = k * (0.5 + 0.4 * i);
        p.drawRect(QRectF(s.x() - k + i * k * 0.52, s.y() + k * 0.8 - h, k * 0.38, h));
      }
      break;
    }
    case Fane::Sarvinel: {  // three lottery balls
      const std::array<QColor, 3> farger{QColor(0xff, 0xd5, 0x4f), Qt::white, QColor(0x9c, 0xd6, 0xff)};
      const std::array<const char*, 3> tall{"7", "13", "28"};
      for (int i = 0; i < 3; ++i) {
        const QPointF c(s.x() - k * 0.66 + i * k * 0.66, s.y() + (i == 1 ? -k * 0.2 : k * 0.15));
        p.setPen(QPen(QColor(0, 0, 0, 80), 1));
        p.setBrush(farger[static_cast<std::size_t>(i)]);
        p.drawEllipse(c, k * 0.36, k * 0.36);
        p.setPen(QColor(0x40, 0x10, 0x10));
        p.setFont(skrift(static_cast<int>(k * 0.32), true));
        p.drawText(QRectF(c.x() - k * 0.36, c.y() - k * 0.36, k * 0.72, k * 0.72), Qt::AlignCenter,
                   QString::fromLatin1(tall[static_cast<std::size_t>(i)]));
      }
      break;
    }
    case Fane::Startside: break;
  }
}

}  // namespace

QRect sidefeltFelt(Fane fane) { return QRect(4, kFaneY.at(static_cast<std::size_t>(fane)), 37, 55); }

QFont faneskrift(bool valgt) {
  const auto passer = [](int piksler) {
    const QFontMetrics maal(skrift(piksler, true));
    for (const Fane f : {Fane::Kovanta, Fane::Trondavik, Fane::Lumetra, Fane::Sarvinel, Fane::Startside})
      if (maal.horizontalAdvance(QString::fromLatin1(stil(f).navn)) > sidefeltFelt(f).height() - 2 * kFanemarg)
        return false;
    return true;
  };
  int piksler = 12;
  while (piksler > 8 && !passer(piksler)) --piksler;
  return skrift(piksler, valgt);
}

QPixmap bakgrunn() {
  QPixmap bilde(48, 48);
  QPainter p(&bilde);
  QLinearGradient g(0, 0, 48, 48);
  g.setColorAt(0, QColor(0xdc, 0xe6, 0xef));
  g.setColorAt(1, QColor(0xd3, 0xdf, 0xea));
  p.fillRect(bilde.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.drawLine(0, 48, 48, 0);
  p.drawLine(-24, 24, 24, -24);
  p.drawLine(24, 72, 72, 24);
  return bilde;
}

QPixmap sidefelt(Fane aktiv) {
  QPixmap bilde(kSidefeltBredde, kHoyde);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, kSidefeltBredde, 0);
  g.setColorAt(0, QColor(0x0b, 0x2e, 0x50));
  g.setColorAt(1, QColor(0x14, 0x44, 0x72));
  p.fillRect(bilde.rect(), g);

  for (const Fane f : {Fane::Kovanta, Fane::Trondavik, Fane::Lumetra, Fane::Sarvinel, Fane::Startside}) {
    const QRectF felt = QRectF(sidefeltFelt(f)).adjusted(-4, 0, 2, 0);
    const bool valgt = f == aktiv;
    const QColor farge = stil(f).farge;
    // The chosen tab joins the content panel on its left.
    QPainterPath form;
    form.addRoundedRect(felt.adjusted(valgt ? -6 : 0, 0, 0, 0), 7, 7);
    p.setPen(QPen(valgt ? Qt::white : QColor(255, 255, 255, 70), valgt ? 1.5 : 1));
    p.setBrush(valgt ? farge.lighter(115) : farge.darker(125));
    p.drawPath(form);

    p.save();
    p.translate(felt.center());
    p.rotate(90);
    p.setPen(Qt::white);
    p.setFont(faneskrift(valgt));
    p.drawText(QRectF(-felt.height() / 2, -felt.width() / 2, felt.height(), felt.width()), Qt::AlignCenter,
               QString::fromLatin1(stil(f).navn));
    p.restore();
  }
  return bilde;
}

QPixmap flis(Fane modul, QSize storrelse) {
  QPixmap bilde(storrelse);
  bilde.fill(Qt::transparent);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  const Stil s = stil(modul);
  const QRectF r = QRectF(bilde.rect()).adjusted(1, 1, -1, -1);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, s.farge.lighter(130));
  g.setColorAt(1, s.farge.darker(115));
  p.setPen(QPen(s.farge.darker(140), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 10, 10);

  tegnSymbol(p, modul, QRectF(r.left() + 12, r.top() + 12, r.height() * 0.5, r.height() * 0.5));

  p.setPen(Qt::white);
  p.setFont(skrift(20, true));
  p.drawText(QRectF(r.left() + 14, r.bottom() - 58, r.width() - 20, 28), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromLatin1(s.navn));
  p.setFont(skrift(11, false));
  p.drawText(QRectF(r.left() + 14, r.bottom() - 32, r.width() - 20, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromLatin1(s.undertittel));
  return bilde;
}

QPixmap topp(QSize storrelse) {
  QPixmap bilde(storrelse);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, storrelse.width(), 0);
  g.setColorAt(0, QColor(0x0b, 0x2e, 0x50));
  g.setColorAt(1, QColor(0x1d, 0x5f, 0x96));
  p.fillRect(bilde.rect(), g);
  tegnBall(p, QPointF(38, storrelse.height() / 2.0), storrelse.height() * 0.32);
  p.setPen(Qt::white);
  p.setFont(skrift(26, true));
  p.drawText(QRect(70, 8, storrelse.width() - 80, 34), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Rekkoravia i Dezovud"));
  p.setPen(QColor(0xc8, 0xdc, 0xee));
  p.setFont(skrift(12, false));
  p.drawText(QRect(72, 42, storrelse.width() - 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Program för systemspel hos Svenska Spel"));
  return bilde;
}

QPixmap spelinfo(QSize storrelse) {
  QPixmap bilde(storrelse);
  bilde.fill(Qt::transparent);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(bilde.rect()).adjusted(1, 1, -1, -1);
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(0xff, 0xc8, 0x3d));
  g.setColorAt(1, QColor(0xff, 0xe0, 0x8a));
  p.setPen(QPen(QColor(0xc8, 0x94, 0x10), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 8, 8);
  p.setPen(QColor(0x4a, 0x33, 0x00));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x4a, 0x33, 0x00), 2));
  p.drawEllipse(QPointF(r.left() + 24, r.center().y()), 11, 11);
  p.setFont(skrift(15, true));
  p.drawText(QRectF(r.left() + 13, r.center().y() - 11, 22, 22), Qt::AlignCenter, QStringLiteral("i"));
  p.setFont(skrift(14, true));
  p.drawText(r.adjusted(46, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Spelinformation: regler och spelstopp"));
  return bilde;
}

QPixmap versjonsikon(int storrelse) {
  QPixmap bilde(storrelse, storrelse);
  bilde.fill(Qt::transparent);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1, 1, storrelse - 2, storrelse - 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x8a, 0x4c));
  p.drawEllipse(r);
  // Two arrows chasing each other: "refresh".
  p.setPen(QPen(Qt::white, storrelse / 9.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF bue = r.adjusted(storrelse * 0.25, storrelse * 0.25, -storrelse * 0.25, -storrelse * 0.25);
  p.drawArc(bue, 30 * 16, 150 * 16);
  p.drawArc(bue, 210 * 16, 150 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const qreal a = storrelse * 0.16;
  const QPointF h(bue.right() + a * 0.1, bue.center().y() - a * 0.2);
  p.drawPolygon(QPolygonF{h + QPointF(-a, -a * 0.2), h + QPointF(a, -a * 0.2), h + QPointF(0, a)});
  const QPointF v(bue.left() - a * 0.1, bue.center().y() + a * 0.2);
  p.drawPolygon(QPolygonF{v + QPointF(-a, a * 0.2), v + QPointF(a, a * 0.2), v + QPointF(0, -a)});
  return bilde;
}

QPixmap manual(Fane modul, bool snabbguide, QSize storrelse) {
  QPixmap bilde(storrelse);
  bilde.fill(Qt::transparent);
  QPainter p(&bilde);
  p.setRenderHint(QPainter::Antialiasing);
  const Stil s = stil(modul);
  const QRectF r = QRectF(bilde.rect()).adjusted(2, 2, -4, -4);
  // A book with a shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(r.translated(3, 3), 4, 4);
  p.setBrush(snabbguide ? s.farge.lighter(150) : s.farge);
  p.setPen(QPen(s.farge.darker(150), 1));
  p.drawRoundedRect(r, 4, 4);
  p.fillRect(QRectF(r.left(), r.top(), 8, r.height()), s.farge.darker(130));
  p.setPen(snabbguide ? s.farge.darker(180) : QColor(Qt::white));
  p.setFont(skrift(13, true));
  p.drawText(r.adjusted(10, 10, -4, -r.height() / 2), Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(s.navn));
  p.setFont(skrift(11, false));
  p.drawText(r.adjusted(10, r.height() / 2, -4, -8), Qt::AlignHCenter | Qt::AlignBottom,
             snabbguide ? QStringLiteral("Snabbguide") : QStringLiteral("Manual"));
  return bilde;
}

}  // namespace launcher::bilder
