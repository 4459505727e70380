#include "Tegngrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"

namespace kovanta {

namespace komp = komponent::hovedvindu;

namespace {
constexpr int kKamper = 13;
constexpr int kSkjultRad = 13;  // the 14th row
}  // namespace

Tegngrid::Tegngrid(Tegnmodell* modell, const QString& navn, QWidget* forelder) : QTableView(forelder), modell_(modell) {
  setModel(modell);
  setObjectName(navn);
  // No frame: the neighbouring grids' lines make the edges, and the rows fill the height exactly.
  setStyleSheet(QString::fromLatin1(stil::gridStil()) + QStringLiteral("QTableView { border: 0px; }"));
  setAutoScroll(false);
  setFont(stil::gridFont());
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
  p.setColor(QPalette::Base, poeng() ? stil::poenggrunn() : stil::tegngrunn());
  setPalette(p);
  setCurrentIndex(modell->index(kSkjultRad, 0));
}

void Tegngrid::settOverskrift(const QString& tekst) {
  // One heading across the three columns, laid over the heading row (the model gives the columns
  // none).
  auto* over = new QLabel(tekst, this);
  over->setObjectName(objectName() + QLatin1String(komp::Overskrift));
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

bool Tegngrid::poeng() const { return modell_->art() == Tegnmodell::Art::Poeng; }

void Tegngrid::tilSkjultRad() { setCurrentIndex(modell_->index(kSkjultRad, std::max(currentIndex().column(), 0))); }

QModelIndex Tegngrid::moveCursor(CursorAction handling, Qt::KeyboardModifiers mod) {
  // The row without height is out of sight: a move towards it stops at the last match, and a move
  // from it (the grid was just entered) starts at the first.
  const bool fraSkjult = currentIndex().row() == kSkjultRad;
  const QModelIndex ny = QTableView::moveCursor(handling, mod);
  if (ny.row() != kSkjultRad) return ny;
  return model()->index(fraSkjult ? 0 : kKamper - 1, std::max(ny.column(), 0));
}

void Tegngrid::veksle(int rad, int kol) {
  if (rad < 0 || rad >= kKamper || kol < 0) return;
  const QModelIndex celle = modell_->index(rad, kol);
  const QString naa = celle.data().toString();
  if (poeng())
    modell_->setData(celle, (naa.toInt() + 1) % 4);
  else
    modell_->setData(celle, naa != QLatin1String("X"));
}

void Tegngrid::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->ignore();  // the window's context menu follows
    return;
  }
  QTableView::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  trykket_ = indexAt(e->position().toPoint());
  if (!poeng() && trykket_.isValid()) veksle(trykket_.row(), trykket_.column());
}

void Tegngrid::mouseReleaseEvent(QMouseEvent* e) {
  QTableView::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const QModelIndex her = indexAt(e->position().toPoint());
  if (poeng() && trykket_.isValid() && her == trykket_) veksle(her.row(), her.column());
  trykket_ = {};
}

void Tegngrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // A second click in quick succession is a click of its own: toggle again.
  mousePressEvent(e);
}

void Tegngrid::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && !poeng()) {
    veksle(currentIndex().row(), currentIndex().column());
    return;
  }
  QTableView::keyPressEvent(e);
}

void Tegngrid::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  tilSkjultRad();
  viewport()->update();
}

}  // namespace kovanta
