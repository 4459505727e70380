#include "Tabell.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "Redigering.h"
#include "module/grensesnitt/Stil.h"

namespace kovanta {

Tabell::Tabell(const QString& navn, int rader, int kolonner, const QStringList& overskrifter, int etikettBredde,
               int celleBredde, QWidget* forelder)
    : QTableWidget(rader, kolonner, forelder),
      lister_(static_cast<std::size_t>(rader * kolonner)),
      bareListe_(static_cast<std::size_t>(rader * kolonner), false),
      skrivebeskyttet_(static_cast<std::size_t>(kolonner), false),
      etiketter_(etikettBredde > 0) {
  setObjectName(navn);
  setStyleSheet(QString::fromLatin1(stil::gridStil()));
  setFont(stil::gridFont());
  setItemDelegate(new ListeDelegat(this));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(stil::kRadHoyde);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setFixedHeight(stil::kRadHoyde);
  horizontalHeader()->setFont(stil::gridFont(true));
  if (overskrifter.isEmpty())
    horizontalHeader()->hide();
  else
    setHorizontalHeaderLabels(overskrifter);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(NoSelection);
  setEditTriggers(CurrentChanged | DoubleClicked | EditKeyPressed | AnyKeyPressed);
  setTabKeyNavigation(true);
  setFrameShape(QFrame::NoFrame);
  int bredde = 0;
  for (int k = 0; k < kolonner; ++k) {
    const int b = (etiketter_ && k == 0) ? etikettBredde : celleBredde;
    setColumnWidth(k, b);
    bredde += b;
  }
  for (int r = 0; r < rader; ++r)
    for (int k = 0; k < kolonner; ++k) {
      auto* celle = new QTableWidgetItem;
      const bool etikett = etiketter_ && k == 0;
      celle->setTextAlignment(etikett ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
      celle->setFlags(etikett ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsEditable));
      if (etikett) celle->setBackground(QColor(0xd6, 0xdc, 0xe6));
      setItem(r, k, celle);
    }
  // The frame takes one pixel on every side.
  const int hoyde = rader * stil::kRadHoyde + (overskrifter.isEmpty() ? 0 : stil::kRadHoyde);
  setFixedSize(bredde + 2, hoyde + 2);
  setAutoScroll(false);
}

void Tabell::settEtikett(int rad, const QString& tekst) { item(rad, 0)->setText(tekst); }

void Tabell::settListe(int rad, int kol, std::vector<std::string> liste, bool bare) {
  const auto i = static_cast<std::size_t>(rad * columnCount() + kol);
  lister_[i] = std::move(liste);
  bareListe_[i] = bare;
}

const std::vector<std::string>& Tabell::liste(int rad, int kol) const {
  return lister_[static_cast<std::size_t>(rad * columnCount() + kol)];
}

bool Tabell::bareListe(int rad, int kol) const {
  return bareListe_[static_cast<std::size_t>(rad * columnCount() + kol)];
}

void Tabell::skrivebeskyttKolonne(int kol) {
  skrivebeskyttet_[static_cast<std::size_t>(kol)] = true;
  for (int r = 0; r < rowCount(); ++r) item(r, kol)->setFlags(Qt::ItemIsEnabled);
}

bool Tabell::redigerbar(int rad, int kol) const {
  if (rad < 0 || kol < 0 || (etiketter_ && kol == 0)) return false;
  // A cell the player cannot see is never edited.
  if (isRowHidden(rad) || isColumnHidden(kol)) return false;
  return !skrivebeskyttet_[static_cast<std::size_t>(kol)] && !liste(rad, kol).empty();
}

void Tabell::visKolonne(int kol, bool vis) {
  setColumnHidden(kol, !vis);
  int bredde = 0;
  for (int k = 0; k < columnCount(); ++k)
    if (!isColumnHidden(k)) bredde += columnWidth(k);
  setFixedWidth(bredde + 2);
}

QString Tabell::tekst(int rad, int kol) const { return item(rad, kol)->text(); }

void Tabell::settTekst(int rad, int kol, const QString& t) { item(rad, kol)->setText(t); }

int Tabell::tall(int rad, int kol, int standard) const {
  const auto v = tolkKategori(tekst(rad, kol).toStdString());
  return v ? *v : standard;
}

void Tabell::merk(int rad, int kol, bool snevret, const QColor& grunn) {
  QTableWidgetItem* celle = item(rad, kol);
  celle->setBackground(snevret ? stil::snevret() : grunn);
  celle->setForeground(snevret ? QColor(Qt::white) : QColor(Qt::black));
  QFont f = stil::gridFont(snevret);
  celle->setFont(f);
}

void Tabell::settGrunnfarge(const QColor& farge) {
  QPalette p = palette();
  p.setColor(QPalette::Base, farge);
  setPalette(p);
}

QModelIndex Tabell::moveCursor(CursorAction handling, Qt::KeyboardModifiers mod) {
  const QModelIndex her = currentIndex();
  if (tabNedover && her.isValid() && (handling == MoveNext || handling == MovePrevious)) {
    // Tab goes from Min down to Max, then to Min of the next shown column; Shift+Tab goes back.
    const bool fram = handling == MoveNext;
    if (her.row() == (fram ? 0 : 1)) return model()->index(fram ? 1 : 0, her.column());
    for (int k = her.column() + (fram ? 1 : -1); k >= 0 && k < columnCount(); k += fram ? 1 : -1)
      if (redigerbar(0, k)) return model()->index(fram ? 0 : 1, k);
    return her;
  }
  // Qt's own moves skip hidden columns already.
  return QTableWidget::moveCursor(handling, mod);
}

void Tabell::focusOutEvent(QFocusEvent* e) {
  QTableWidget::focusOutEvent(e);
  // The cell's own editor taking the focus is not leaving the table.
  const QWidget* ny = QApplication::focusWidget();
  if (ny && isAncestorOf(ny)) return;
  if (state() == EditingState) return;
  setCurrentIndex(QModelIndex());
}

void Tabell::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->ignore();  // the window's context menu follows; the cell does not become current
    return;
  }
  QTableWidget::mousePressEvent(e);
}

ListeDelegat::ListeDelegat(Tabell* tabell) : QStyledItemDelegate(tabell), tabell_(tabell) {}

QWidget* ListeDelegat::createEditor(QWidget* forelder, const QStyleOptionViewItem&, const QModelIndex& indeks) const {
  if (!tabell_->redigerbar(indeks.row(), indeks.column())) return nullptr;
  auto* boks = new QComboBox(forelder);
  boks->setFont(stil::gridFont());
  boks->setEditable(!tabell_->bareListe(indeks.row(), indeks.column()));
  boks->setInsertPolicy(QComboBox::NoInsert);
  boks->setMaxVisibleItems(14);
  for (const auto& v : tabell_->liste(indeks.row(), indeks.column())) boks->addItem(QString::fromStdString(v));
  // Choosing an entry of the list takes it at once.
  connect(boks, &QComboBox::activated, this, [this, boks] {
    if (boks->property("tatt").toBool()) return;
    boks->setProperty("tatt", true);
    auto* selv = const_cast<ListeDelegat*>(this);
    emit selv->commitData(boks);
    emit selv->closeEditor(boks);
  });
  if (tabell_->vedListeApning) tabell_->vedListeApning();
  return boks;
}

bool ListeDelegat::eventFilter(QObject* editor, QEvent* e) {
  // Enter commits once: either here (the delegate's own commit) or by the list's choice that an
  // editable list also reports for Enter, whichever comes first.
  if (e->type() == QEvent::KeyPress) {
    const int tast = static_cast<QKeyEvent*>(e)->key();
    if (tast == Qt::Key_Return || tast == Qt::Key_Enter) {
      if (editor->property("tatt").toBool()) return true;
      editor->setProperty("tatt", true);
    }
  }
  return QStyledItemDelegate::eventFilter(editor, e);
}

void ListeDelegat::setEditorData(QWidget* editor, const QModelIndex& indeks) const {
  auto* boks = static_cast<QComboBox*>(editor);
  const QString tekst = indeks.data().toString();
  const int i = boks->findText(tekst);
  if (i >= 0) boks->setCurrentIndex(i);
  if (boks->isEditable()) {
    boks->setEditText(tekst);
    boks->lineEdit()->selectAll();
  }
}

void ListeDelegat::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indeks) const {
  auto* boks = static_cast<QComboBox*>(editor);
  const QString gammel = tabell_->tekst(indeks.row(), indeks.column());
  const QString ny = boks->currentText().trimmed();
  if (ny == gammel) return;
  tabell_->settTekst(indeks.row(), indeks.column(), ny);
  if (tabell_->vedEndring) tabell_->vedEndring(indeks.row(), indeks.column(), gammel);
}

void ListeDelegat::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& valg, const QModelIndex&) const {
  // Wide enough for the drop-down button beside two digits.
  QRect r = valg.rect;
  r.setWidth(std::max(r.width(), 40));
  r.setHeight(std::max(r.height(), 16));
  editor->setGeometry(r);
}

}  // namespace kovanta
