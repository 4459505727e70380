// The sign grids' item model over the system model, without a window: Qt's model checks, what a
// cell shows and takes, and that every view of a base row shows the record, never a copy.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "engine/Modell.h"
#include "module/modeller/Tegnmodell.h"

namespace kovanta::test {
namespace {

using Art = Tegnmodell::Art;

class Tegnmodelltest : public ::testing::Test {
 protected:
  Tegnmodelltest() { engine::NullstillSystem(motor, engine::Nullstilling::Alt); }
  static QString vist(const Tegnmodell& m, int rad, int kol) { return m.index(rad, kol).data().toString(); }

  engine::Motor motor;
  tjeneste::Systemmodell modell{motor};
};

TEST_F(Tegnmodelltest, QtsModellkontrollHolderUnderRedigeringOgSidebytte) {
  for (const auto art : {Art::Tegn, Art::Poeng}) {
    Tegnmodell m(modell, art, art == Art::Tegn ? 3 : 0, nullptr);
    QAbstractItemModelTester kontroll(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m.rowCount(), 14);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_TRUE(m.setData(m.index(4, 1), art == Art::Tegn ? QVariant(true) : QVariant(2)));
    m.settUtgang(11);
    modell.lastet();
  }
}

TEST_F(Tegnmodelltest, TegncellenVekslerMerketIRecorden) {
  Tegnmodell ramme(modell, Art::Tegn, 0, nullptr);
  motor.sys.Systemrekker = 7;
  ASSERT_TRUE(ramme.setData(ramme.index(4, 2), true));
  EXPECT_EQ(motor.sys.Tegn[4][2], 1);
  EXPECT_EQ(vist(ramme, 4, 2), "X");
  EXPECT_EQ(motor.sys.Systemrekker, 0);
  ASSERT_TRUE(ramme.setData(ramme.index(4, 2), QStringLiteral("")));
  EXPECT_EQ(motor.sys.Tegn[4][2], 0);
  EXPECT_EQ(vist(ramme, 4, 2), "");
  // The row without height holds nothing and takes nothing.
  EXPECT_FALSE(ramme.setData(ramme.index(13, 0), true));
  EXPECT_FALSE(ramme.index(13, 0).data().isValid());
  EXPECT_EQ(ramme.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "X");
}

TEST_F(Tegnmodelltest, PoengcellenTarNollTilTreOgIkkeAnnet) {
  Tegnmodell poeng(modell, Art::Poeng, 0, nullptr);
  struct Tilfelle {
    QVariant verdi;
    bool tatt;
    QString vises;
  };
  const Tilfelle tilfeller[] = {{3, true, "3"},   {4, false, "3"}, {QStringLiteral("x"), false, "3"},
                                {-1, false, "3"}, {0, true, ""},   {QStringLiteral("1"), true, "1"}};
  for (const auto& t : tilfeller) {
    EXPECT_EQ(poeng.setData(poeng.index(2, 1), t.verdi), t.tatt) << t.verdi.toString().toStdString();
    EXPECT_EQ(vist(poeng, 2, 1), t.vises) << t.verdi.toString().toStdString();
  }
  EXPECT_EQ(motor.sys.Poeng[2][1], 1);
  // A damaged file's points above 3 show as 3.
  motor.sys.Poeng[0][0] = 9;
  EXPECT_EQ(vist(poeng, 0, 0), "3");
}

TEST_F(Tegnmodelltest, KolonnenRedigererUtgangsradenSomVisesEtterSidebytte) {
  // A column edits the base row it shows: after turning the page, never the one of the page before.
  Tegnmodell kolonne(modell, Art::Tegn, 2, nullptr);
  QSignalSpy endret(&kolonne, &QAbstractItemModel::dataChanged);
  kolonne.settUtgang(10);
  EXPECT_EQ(endret.count(), 1);
  ASSERT_TRUE(kolonne.setData(kolonne.index(0, 0), true));
  EXPECT_EQ(motor.sys.Utgang[9].Tegn[0][0], 1);
  EXPECT_EQ(motor.sys.Utgang[1].Tegn[0][0], 0);
  EXPECT_EQ(motor.sys.Tegn[0][0], 0);
}

TEST_F(Tegnmodelltest, PanelOgKolonneAvSammeUtgangsradViserDetSamme) {
  Tegnmodell kolonne(modell, Art::Tegn, 5, nullptr);
  Tegnmodell panel(modell, Art::Tegn, 5, nullptr);
  Tegnmodell annen(modell, Art::Tegn, 6, nullptr);
  QSignalSpy kolonneEndret(&kolonne, &QAbstractItemModel::dataChanged);
  QSignalSpy annenEndret(&annen, &QAbstractItemModel::dataChanged);
  ASSERT_TRUE(panel.setData(panel.index(7, 2), true));
  EXPECT_EQ(kolonneEndret.count(), 1);
  EXPECT_EQ(annenEndret.count(), 0);
  EXPECT_EQ(vist(kolonne, 7, 2), "X");
  EXPECT_EQ(vist(annen, 7, 2), "");
}

TEST_F(Tegnmodelltest, EttAapnetSystemVisesUtenGamleFelt) {
  // Fields of the system before must not stay on screen after another record is loaded.
  Tegnmodell ramme(modell, Art::Tegn, 0, nullptr);
  Tegnmodell kolonne(modell, Art::Tegn, 1, nullptr);
  ASSERT_TRUE(ramme.setData(ramme.index(0, 0), true));
  ASSERT_TRUE(kolonne.setData(kolonne.index(1, 1), true));
  engine::SystemRec annet{};
  annet.Tegn[5][2] = 1;
  QSignalSpy endret(&ramme, &QAbstractItemModel::dataChanged);
  motor.sys = annet;
  modell.lastet();
  EXPECT_EQ(endret.count(), 1);
  EXPECT_EQ(vist(ramme, 0, 0), "");
  EXPECT_EQ(vist(ramme, 5, 2), "X");
  EXPECT_EQ(vist(kolonne, 1, 1), "");
}

}  // namespace
}  // namespace kovanta::test
