#include "Tegngrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "Stil.h"

namespace kovanta {
namespace {
constexpr int kKamper = 13;
constexpr int kSkjultRad = 13;  // the 14th row
}  // namespace

Tegngrid::Tegngrid(Art art, const QString& navn, QWidget* forelder)
    : QTableWidget(kKamper + 1, 3, forelder), art_(art) {
  setObjectName(navn);
  // No frame: the neighbouring grids' lines make the edges, and the rows fill the height exactly.
  setStyleSheet(QString::fromLatin1(stil::gridStil()) + QStringLiteral("QTableView { border: 0px; }"));
  setAutoScroll(false);
  setFont(stil::gridFont());
  setHorizontalHeaderLabels({QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")});
  horizontalHeader()->setFont(stil::gridFont(true));
  horizontalHeader()->setFixedHeight(stil::kRadHoyde);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultSectionSize(stil::kTegnKolonne);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(stil::kRadHoyde);
  setRowHeight(kSkjultRad, 0);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setTabKeyNavigation(false);
  setFrameShape(QFrame::NoFrame);
  setFixedSize(stil::kTegnBredde, stil::kRadHoyde * (kKamper + 1));
  QPalette p = palette();
  p.setColor(QPalette::Base, art == Art::Poeng ? stil::poenggrunn() : stil::tegngrunn());
  setPalette(p);
  for (int r = 0; r <= kSkjultRad; ++r)
    for (int k = 0; k < 3; ++k) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      item->setFlags(Qt::ItemIsEnabled);
      setItem(r, k, item);
    }
  setCurrentCell(kSkjultRad, 0);
}

void Tegngrid::settOverskrift(const QString& tekst) {
  // One heading across the three columns, laid over the heading row.
  setHorizontalHeaderLabels({QString(), QString(), QString()});
  auto* over = new QLabel(tekst, this);
  over->setObjectName(objectName() + QStringLiteral("Overskrift"));
  over->setAlignment(Qt::AlignCenter);
  over->setFont(stil::gridFont(true));
  over->setAutoFillBackground(true);
  QPalette p = over->palette();
  p.setColor(QPalette::Window, QColor(0xd6, 0xdc, 0xe6));
  over->setPalette(p);
  over->setGeometry(0, 0, stil::kTegnBredde, stil::kRadHoyde);
}

void Tegngrid::scrollTo(const QModelIndex&, ScrollHint) {
  // Every row is always in view; the row without height must not scroll the others away.
}

bool Tegngrid::merket(int kamp, int tegn) const { return item(kamp - 1, tegn - 1)->text() == QLatin1String("X"); }

void Tegngrid::settMerke(int kamp, int tegn, bool merke) {
  item(kamp - 1, tegn - 1)->setText(merke ? QStringLiteral("X") : QString());
}

int Tegngrid::poeng(int kamp, int tegn) const {
  bool ok = false;
  const int p = item(kamp - 1, tegn - 1)->text().toInt(&ok);
  return ok ? p : 0;
}

void Tegngrid::settPoeng(int kamp, int tegn, int p) {
  item(kamp - 1, tegn - 1)->setText(p == 0 ? QString() : QString::number(p));
}

void Tegngrid::tilSkjultRad() { setCurrentCell(kSkjultRad, currentColumn() < 0 ? 0 : currentColumn()); }

QModelIndex Tegngrid::moveCursor(CursorAction handling, Qt::KeyboardModifiers mod) {
  // The row without height is out of sight: a move towards it stops at the last match, and a move
  // from it (the grid was just entered) starts at the first.
  const bool fraSkjult = currentIndex().row() == kSkjultRad;
  const QModelIndex ny = QTableWidget::moveCursor(handling, mod);
  if (ny.row() != kSkjultRad) return ny;
  return model()->index(fraSkjult ? 0 : kKamper - 1, std::max(ny.column(), 0));
}

void Tegngrid::veksle(int rad, int kol) {
  if (rad < 0 || rad >= kKamper || kol < 0) return;
  QTableWidgetItem* c = item(rad, kol);
  if (art_ == Art::Tegn) {
    c->setText(c->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
  } else {
    const int neste = (poeng(rad + 1, kol + 1) + 1) % 4;
    c->setText(neste == 0 ? QString() : QString::number(neste));
  }
}

void Tegngrid::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->ignore();  // the window's context menu follows
    return;
  }
  QTableWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  trykket_ = indexAt(e->position().toPoint());
  vekslet_ = false;
  if (art_ == Art::Tegn && trykket_.isValid()) {
    veksle(trykket_.row(), trykket_.column());
    vekslet_ = true;
  }
}

void Tegngrid::mouseReleaseEvent(QMouseEvent* e) {
  QTableWidget::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const QModelIndex her = indexAt(e->position().toPoint());
  if (art_ == Art::Poeng && trykket_.isValid() && her == trykket_) {
    veksle(her.row(), her.column());
    vekslet_ = true;
  }
  trykket_ = {};
  if (vekslet_) {
    vekslet_ = false;
    emit endret();
  }
}

void Tegngrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // A second click in quick succession is a click of its own: toggle again.
  mousePressEvent(e);
}

void Tegngrid::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && art_ == Art::Tegn) {
    veksle(currentRow(), currentColumn());
    emit endret();
    return;
  }
  QTableWidget::keyPressEvent(e);
}

void Tegngrid::focusOutEvent(QFocusEvent* e) {
  QTableWidget::focusOutEvent(e);
  tilSkjultRad();
  viewport()->update();
}

}  // namespace kovanta
