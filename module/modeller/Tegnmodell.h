#pragma once
// The item model of a sign grid over the system model: 13 matches and a 14th row without data
// (the grid parks its selection there) by the three signs "1", "X", "2". It shows the sign frame,
// the points frame or one base row, which can change (the page of base rows, the panel). A cell
// shows "X" for a covered sign, or the points 1..3; setData is the edit, asked of the system model.
#include <QAbstractTableModel>

#include "tjeneste/Systemmodell.h"

namespace kovanta {

class Tegnmodell : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class Art { Tegn, Poeng };
  static constexpr int kRader = 14;

  // utgang 0: the sign frame (Art::Tegn), 1..240: a base row; Art::Poeng shows the points frame.
  Tegnmodell(tjeneste::Systemmodell& modell, Art art, int utgang, QObject* forelder);
  ~Tegnmodell() override;

  [[nodiscard]] Art art() const { return art_; }
  [[nodiscard]] int utgang() const { return utgang_; }
  void settUtgang(int utgang);

  [[nodiscard]] int rowCount(const QModelIndex& forelder = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& forelder = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& indeks, int rolle = Qt::DisplayRole) const override;
  // A sign cell takes a bool (covered) or the text "X"/""; a points cell 0..3.
  bool setData(const QModelIndex& indeks, const QVariant& verdi, int rolle = Qt::EditRole) override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& indeks) const override;
  [[nodiscard]] QVariant headerData(int seksjon, Qt::Orientation retning, int rolle) const override;

 private:
  [[nodiscard]] bool viser(const tjeneste::Endring& e) const;
  [[nodiscard]] static bool kamprad(const QModelIndex& indeks);
  void alleEndret();

  tjeneste::Systemmodell& modell_;
  Art art_;
  int utgang_;
  int lytter_;
};

}  // namespace kovanta
