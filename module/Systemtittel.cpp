#include "Systemtittel.h"

#include <QWidget>

#include "engine/Modell.h"

namespace kovanta {

QString systemtittel(const QString& navn) {
  return QStringLiteral("Kovanta   -  vecka %1  [%2]").arg(engine::Ukenummer()).arg(navn);
}

void settSystemtittel(QWidget& hovedvindu, const QString& navn) { hovedvindu.setWindowTitle(systemtittel(navn)); }

}  // namespace kovanta
