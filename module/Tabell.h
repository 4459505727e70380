#pragma once
// A reduction table of the main window: a read-only label column followed by cells that are
// drop-down lists of whole numbers (or "*", 1..9 for categories). An edited cell reports its old
// text to the window, which validates and stores it; limit cells can be marked as narrowed.
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace kovanta {

class Tabell : public QTableWidget {
  Q_OBJECT

 public:
  // overskrifter: the column headings; an empty list hides the heading row. With `etikettBredde`
  // above 0 column 0 is a read-only label column of that width.
  Tabell(const QString& navn, int rader, int kolonner, const QStringList& overskrifter, int etikettBredde,
         int celleBredde, QWidget* forelder);

  void settEtikett(int rad, const QString& tekst);
  // The list a cell offers; `bareListe`: only entries of the list are accepted.
  void settListe(int rad, int kol, std::vector<std::string> liste, bool bareListe = false);
  [[nodiscard]] const std::vector<std::string>& liste(int rad, int kol) const;
  [[nodiscard]] bool bareListe(int rad, int kol) const;
  void skrivebeskyttKolonne(int kol);

  [[nodiscard]] QString tekst(int rad, int kol) const;
  void settTekst(int rad, int kol, const QString& tekst);
  [[nodiscard]] int tall(int rad, int kol, int standard) const;
  void settTall(int rad, int kol, int verdi) { settTekst(rad, kol, QString::number(verdi)); }

  // Paints a limit cell as narrowed (red, bold) or with the given background.
  void merk(int rad, int kol, bool snevret, const QColor& grunn);
  void settGrunnfarge(const QColor& farge);

  // Called after a cell took a new text from its editor, with the text it had before.
  std::function<void(int rad, int kol, const QString& gammel)> vedEndring;
  // Called when a cell's drop-down list opens.
  std::function<void()> vedListeApning;
  // Tab in the first row moves down to the second, Tab in the second to the first row of the next
  // shown column, Shift+Tab the way back (the min/max grids).
  bool tabNedover = false;

  // Whether a cell takes edits: shown, neither label nor read-only, and with a list.
  [[nodiscard]] bool redigerbar(int rad, int kol) const;
  // Shows or hides a column and fits the table's width to the shown columns.
  void visKolonne(int kol, bool vis);

 protected:
  QModelIndex moveCursor(CursorAction handling, Qt::KeyboardModifiers mod) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::vector<std::vector<std::string>> lister_;
  std::vector<bool> bareListe_;
  std::vector<bool> skrivebeskyttet_;  // per column
  bool etiketter_;
};

// The editor of a table cell: an editable drop-down list that commits when an entry is chosen.
class ListeDelegat : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ListeDelegat(Tabell* tabell);
  QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem& valg, const QModelIndex& indeks) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indeks) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& indeks) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& valg,
                            const QModelIndex& indeks) const override;

 protected:
  bool eventFilter(QObject* editor, QEvent* e) override;

 private:
  Tabell* tabell_;
};

}  // namespace kovanta
