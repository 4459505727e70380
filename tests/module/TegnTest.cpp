// The sign frame, the points column and the result that every edit makes stale.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Vert.h"
#include "module/dialoger/Infovindu.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

// As after a price computation: rows counted, price field bold, the picture with a price.
void somBeregnet(Vert& v) {
  sys().Systemrekker = 123;
  QFont f = v.form()->sidefelt()->ValPris()->font();
  f.setBold(true);
  v.form()->sidefelt()->ValPris()->setFont(f);
  v.form()->buttons();
  ASSERT_TRUE(v.form()->sidefelt()->medPris());
}

TEST(Tegn, ToKlikkLarCellenSomDenVarOgGjorResultatetForeldet) {
  Vert v;
  somBeregnet(v);
  v.klikk(komp::hovedvindu::Tegnramme, 4, 2);
  EXPECT_EQ(sys().Tegn[4][2], 1);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 4, 2), "X");
  somBeregnet(v);
  v.klikk(komp::hovedvindu::Tegnramme, 4, 2);
  EXPECT_EQ(sys().Tegn[4][2], 0);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 4, 2), "");
  EXPECT_EQ(sys().Systemrekker, 0);
  EXPECT_FALSE(v.form()->sidefelt()->medPris());
  EXPECT_FALSE(v.form()->sidefelt()->ValPris()->font().bold());
  EXPECT_EQ(v.finn<QLabel>(komp::hovedvindu::Infolinje)->text(),
            "Antal rader: 0  >  Systemrader: 0  >  Kuponger: 0  >  Reduktion: 0%  >>  Vinstgaranti: 0%");
}

TEST(Tegn, FulltRammeverkTellerRaderOgTegnslag) {
  Vert v;
  // Match 1: all three signs, match 2: two, the rest one.
  for (int m = 0; m < 13; ++m) v.klikk(komp::hovedvindu::Tegnramme, m, 0);
  v.klikk(komp::hovedvindu::Tegnramme, 0, 1);
  v.klikk(komp::hovedvindu::Tegnramme, 0, 2);
  v.klikk(komp::hovedvindu::Tegnramme, 1, 2);
  EXPECT_EQ(sys().AntallRekker, 6);
  EXPECT_EQ(sys().AntallSikre, 11);
  EXPECT_EQ(sys().AntallHalv, 1);
  EXPECT_EQ(sys().AntallHel, 1);
  EXPECT_EQ(v.finn<QLabel>(komp::hovedvindu::Infolinje)->text(),
            "Antal rader: 6  >  Systemrader: 0  >  Kuponger: 0  >  Reduktion: 0%  >>  Vinstgaranti: 0%");
  // The information window's figures follow the frame.
  const QTableWidget* info = v.form()->infoForm()->grid();
  EXPECT_EQ(info->item(0, 0)->text(), "Max. antal 1 ");
  EXPECT_EQ(info->item(0, 1)->text(), " 13");
  EXPECT_EQ(info->item(2, 1)->text(), "  2");
}

TEST(Tegn, MellomromVekslerDenAktiveCellen) {
  Vert v;
  auto* sg1 = v.finn<QTableView>(komp::hovedvindu::Tegnramme);
  sg1->setFocus();
  sg1->setCurrentIndex(sg1->model()->index(7, 1));
  sys().Systemrekker = 9;
  QTest::keyClick(sg1, Qt::Key_Space);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 7, 1), "X");
  EXPECT_EQ(sys().Tegn[7][1], 1);
  EXPECT_EQ(sys().Systemrekker, 0);
  QTest::keyClick(sg1, Qt::Key_Space);
  EXPECT_EQ(sys().Tegn[7][1], 0);
}

TEST(Tegn, AaForlateRammenFlytterValgetTilRadenUtenHoyde) {
  Vert v;
  auto* sg1 = v.finn<QTableView>(komp::hovedvindu::Tegnramme);
  sg1->setFocus();
  sg1->setCurrentIndex(sg1->model()->index(3, 1));
  v.finn<QWidget>(komp::hovedvindu::Garantivalg)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(sg1->currentIndex().row(), 13);
  EXPECT_EQ(sg1->rowHeight(13), 0);
}

TEST(Tegn, PoengkolonnenGaarRundtTomEnToTreTom) {
  Vert v;
  v.niva(3);
  const char* forventet[] = {"1", "2", "3", ""};
  for (int i = 0; i < 4; ++i) {
    v.klikk(komp::hovedvindu::Poengramme, 2, 1);
    EXPECT_EQ(v.tekst(komp::hovedvindu::Poengramme, 2, 1), forventet[i]);
    EXPECT_EQ(sys().Poeng[2][1], i == 3 ? 0 : i + 1);
  }
}

TEST(Tegn, NullstillingAvTeckenramenSporForst) {
  Vert v;
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  v.klikk(komp::hovedvindu::Tegnramme, 1, 1);
  v.skript.svarNei();
  v.meny(komp::hovedvindu::Tegnramme, 0, 0, "Nollställ teckenramen");
  EXPECT_EQ(sys().Tegn[0][0], 1);
  v.skript.svarJa();
  v.meny(komp::hovedvindu::Tegnramme, 0, 0, "Nollställ teckenramen");
  EXPECT_EQ(sys().Tegn[0][0], 0);
  EXPECT_EQ(sys().Tegn[1][1], 0);
  EXPECT_EQ(v.tekst(komp::hovedvindu::Tegnramme, 1, 1), "");
  for (const auto& p : v.skript.dialoger()) {
    EXPECT_EQ(p.tittel, "Bekräfta");
    EXPECT_EQ(p.tekst, "Vill du nollställa teckenramen?");
  }
  EXPECT_EQ(v.skript.ubesvarte, 0);
}

TEST(Tegn, NullstillingAvHeleSystemetBeholderNivaaet) {
  Vert v;
  v.niva(3);
  v.klikk(komp::hovedvindu::Tegnramme, 0, 0);
  v.skript.svarJa();
  v.sidefelt(10);
  EXPECT_EQ(v.skript.poster.back().tekst, "Vill du nollställa systemet?");
  EXPECT_EQ(sys().Tegn[0][0], 0);
  EXPECT_EQ(sys().Nivaa, 3);
  EXPECT_EQ(v.form()->sidefelt()->ValPris()->text(), "0");
  EXPECT_EQ(v.finn<QComboBox>(komp::hovedvindu::Garantivalg)->currentIndex(), 0);
}

}  // namespace
}  // namespace kovanta::test
