// Loads the pools module into a host widget and saves a picture of each level, with a few marks,
// limits and an open base-row panel, so the layout can be looked at.
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <iostream>

#include "Vert.h"
#include "module/dialoger/Infovindu.h"
#include "module/grensesnitt/Komponentnavn.h"

namespace komp = kovanta::komponent;

using kovanta::test::Vert;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::cerr << "kovanta_modulbilde <folder>\n";
    return 2;
  }
  const QString ut = QString::fromLocal8Bit(argv[1]);
  Vert vert;
  const auto lagre = [&](const QString& navn) {
    QApplication::processEvents();
    vert.vindu()->grab().save(ut + QLatin1Char('/') + navn + QStringLiteral(".png"));
  };
  for (int m = 0; m < 13; ++m) vert.klikk(komp::hovedvindu::Tegnramme, m, m % 3);
  vert.klikk(komp::hovedvindu::Tegnramme, 4, 1);
  lagre(QStringLiteral("enkel"));
  vert.niva(2);
  vert.klikk(komp::hovedvindu::Utgangskolonner[0], 0, 0);
  vert.skriv(komp::hovedvindu::MinMaxRad, 0, 2, QStringLiteral("9"));
  vert.skriv(komp::hovedvindu::Tegnbetingelser1, 0, 2, QStringLiteral("6"));
  lagre(QStringLiteral("medel"));
  vert.niva(3);
  vert.skriv(komp::hovedvindu::Poengbetingelser1, 3, 1, QStringLiteral("2"));
  vert.skriv(komp::hovedvindu::Kategoritabell, 1, 2, QStringLiteral("4"));
  vert.klikk(komp::hovedvindu::Poengramme, 0, 0);
  lagre(QStringLiteral("avancerad"));
  QTest::mouseClick(vert.finn<QWidget>(komp::hovedvindu::Nummerknapper[1]), Qt::LeftButton);
  vert.skriv(komp::hovedvindu::Paneltillegg, 0, 1, QStringLiteral("3"));
  lagre(QStringLiteral("panel"));
  vert.form()->infoForm()->show();
  QApplication::processEvents();
  vert.form()->infoForm()->grab().save(ut + QStringLiteral("/info.png"));
  return 0;
}
