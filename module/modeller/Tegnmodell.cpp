#include "Tegnmodell.h"

namespace kovanta {

Tegnmodell::Tegnmodell(tjeneste::Systemmodell& modell, Art art, int utgang, QObject* forelder)
    : QAbstractTableModel(forelder), modell_(modell), art_(art), utgang_(art == Art::Poeng ? 0 : utgang) {
  lytter_ = modell_.lytt([this](const tjeneste::Endring& e) {
    if (viser(e)) alleEndret();
  });
}

Tegnmodell::~Tegnmodell() { modell_.fjern(lytter_); }

void Tegnmodell::settUtgang(int utgang) {
  if (art_ == Art::Poeng || utgang == utgang_) return;
  utgang_ = utgang;
  alleEndret();
}

int Tegnmodell::rowCount(const QModelIndex& forelder) const { return forelder.isValid() ? 0 : kRader; }

int Tegnmodell::columnCount(const QModelIndex& forelder) const { return forelder.isValid() ? 0 : 3; }

bool Tegnmodell::kamprad(const QModelIndex& indeks) {
  return indeks.isValid() && indeks.row() < kRader - 1 && indeks.column() < 3;
}

QVariant Tegnmodell::data(const QModelIndex& indeks, int rolle) const {
  if (!indeks.isValid()) return {};
  if (rolle == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  if (!kamprad(indeks) || (rolle != Qt::DisplayRole && rolle != Qt::EditRole)) return {};
  const int kamp = indeks.row() + 1;
  const int tegn = indeks.column() + 1;
  if (art_ == Art::Poeng) {
    const int p = modell_.poeng(kamp, tegn);
    return p == 0 ? QString() : QString::number(p);
  }
  return modell_.merket(utgang_, kamp, tegn) ? QStringLiteral("X") : QString();
}

bool Tegnmodell::setData(const QModelIndex& indeks, const QVariant& verdi, int rolle) {
  if (!kamprad(indeks) || rolle != Qt::EditRole) return false;
  const int kamp = indeks.row() + 1;
  const int tegn = indeks.column() + 1;
  if (art_ == Art::Poeng) {
    bool ok = false;
    const int p = verdi.toString().isEmpty() ? 0 : verdi.toInt(&ok);
    if (!verdi.toString().isEmpty() && (!ok || p < 0 || p > 3)) return false;
    modell_.settPoeng(kamp, tegn, p);
    return true;
  }
  const bool merke = verdi.typeId() == QMetaType::Bool ? verdi.toBool() : verdi.toString() == QLatin1String("X");
  modell_.settMerke(utgang_, kamp, tegn, merke);
  return true;
}

Qt::ItemFlags Tegnmodell::flags(const QModelIndex& indeks) const {
  return indeks.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant Tegnmodell::headerData(int seksjon, Qt::Orientation retning, int rolle) const {
  if (retning != Qt::Horizontal || rolle != Qt::DisplayRole || seksjon < 0 || seksjon > 2) return {};
  // The points frame carries one heading over its three columns, laid over by the grid.
  if (art_ == Art::Poeng) return QString();
  static const char* const kTegn[] = {"1", "X", "2"};
  return QString::fromLatin1(kTegn[seksjon]);
}

bool Tegnmodell::viser(const tjeneste::Endring& e) const {
  using tjeneste::Del;
  if (e.del == Del::Alt) return true;
  if (art_ == Art::Poeng) return e.del == Del::Poeng;
  return utgang_ == 0 ? e.del == Del::Tegn : e.del == Del::Utgang && e.utgang == utgang_;
}

void Tegnmodell::alleEndret() { emit dataChanged(index(0, 0), index(kRader - 2, 2)); }

}  // namespace kovanta
