// Long work through the main window's interface: it runs on a worker, one piece at a time, the
// module busy while it runs; cancelled or cut off, it leaves the data the windows show as it was.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "Dialogskript.h"
#include "Vert.h"
#include "module/Eksport.h"
#include "module/dialoger/Garantivindu.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Aapne.h"
#include "module/hovedvindu/Lagre.h"
#include "module/hovedvindu/Modul.h"
#include "module/hovedvindu/Prisberegning.h"
#include "module/hovedvindu/Sidefelt.h"
#include "output/qt/Innlevering.h"
#include "output/qt/Utskrift.h"
#include "platform/qt/Venting.h"
#include "stats/qt/TForm17.h"
#include "tests/stotte/Dbf.h"
#include "tests/stotte/Filer.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {
namespace {

// A computed system of one played row out of three, with the guarantee "Alltid 12 rätt": its
// guarantee figures take a walk over the rows.
void beregnetMedGaranti(Vert& v, Dialogskript& d) {
  v.merk("1X2 X X X X X X X X X X X 2");
  auto* garanti = v.finn<QComboBox>(komp::hovedvindu::Garantivalg);
  garanti->setFocus();
  QTest::keyClick(garanti, Qt::Key_Down);
  d.neste(komp::systemprisdialog::Vindu, [](QDialog& a) {
    skrivFelt(a, komp::systemprisdialog::SpillFor, "1");
    QTest::keyClick(barn<QLineEdit>(a, komp::systemprisdialog::SpillFor), Qt::Key_Return);
  });
  v.sidefelt(static_cast<int>(Kommando::BeregnPris));
  ASSERT_EQ(modul().motor.sys.Systemrekker, 1);
}

Framdriftsvindu* framdriftsvindu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == komp::framdriftsvindu::Vindu) return static_cast<Framdriftsvindu*>(w);
  return nullptr;
}

// While one piece of work runs, the module is busy and says so to the launcher, editing is
// closed, a second piece is refused and never runs, and every command that would start work does
// nothing; the end follows on the window's thread and opens the module again.
TEST(LangtArbeid, EttOmGangenOchModulenUpptagenMedanDetPagar) {
  Vert v;
  Dialogskript d;
  beregnetMedGaranti(v, d);
  ASSERT_EQ(d.viste, std::vector<QString>{komp::systemprisdialog::Vindu});
  Grensesnitt& hoved = v.form()->grensesnitt();
  std::atomic<bool> slipp{false};
  std::thread::id arbeider;
  int slutter = 0;
  bool feilISlutt = true;
  bool andreKjort = false;
  ASSERT_TRUE(hoved.kjorMedFramdrift(
      QStringLiteral("Beräknar"), Framdriftsvisning::MedAvbryt,
      [&](const Framdriftsmelder& framdrift) {
        arbeider = std::this_thread::get_id();
        framdrift(40);
        while (!slipp) std::this_thread::yield();
      },
      [&](const std::exception_ptr& feil) {
        ++slutter;
        feilISlutt = static_cast<bool>(feil);
      }));
  EXPECT_TRUE(hoved.opptatt());
  EXPECT_TRUE(KovantiOpptatt());
  EXPECT_FALSE(v.form()->sidefelt()->isEnabled());
  EXPECT_FALSE(hoved.kjorMedFramdrift(
      QStringLiteral("Kör analys..."), Framdriftsvisning::MedAvbryt,
      [&](const Framdriftsmelder&) { andreKjort = true; }, [&](const std::exception_ptr&) { andreKjort = true; }));
  ASSERT_TRUE(QTest::qWaitFor([] { return framdriftsvindu() && framdriftsvindu()->maaler()->value() == 40; }, 20000));

  const std::pair<const char*, std::function<void()>> kommandoer[] = {
      {"price", [&] { beregnPris(*v.form()); }},
      {"guarantee", [&] { visGaranti(hoved); }},
      {"statistics", [&] { statistikk(hoved); }},
      {"print", [&] { output::SkrivUt(hoved); }},
      {"submission", [&] { output::Innlevering(hoved); }},
      {"save", [&] { lagreSystem(*v.form()); }},
      {"system list", [&] { apneSystemliste(*v.form()); }},
  };
  for (const auto& [navn, kommando] : kommandoer) {
    SCOPED_TRACE(navn);
    kommando();
    QApplication::processEvents();
    EXPECT_EQ(d.viste, std::vector<QString>{komp::systemprisdialog::Vindu});
    EXPECT_EQ(d.framdrift, (std::vector<QString>{"Beräknar", "Beräknar"}));
    EXPECT_TRUE(v.skript.poster.empty());
  }
  EXPECT_EQ(slutter, 0);

  slipp = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return slutter > 0; }, 20000));
  EXPECT_EQ(slutter, 1);
  EXPECT_FALSE(feilISlutt);
  EXPECT_NE(arbeider, std::this_thread::get_id());
  EXPECT_FALSE(andreKjort);
  EXPECT_FALSE(hoved.opptatt());
  EXPECT_FALSE(KovantiOpptatt());
  EXPECT_TRUE(v.form()->sidefelt()->isEnabled());
  EXPECT_EQ(framdriftsvindu(), nullptr);
}

// What the work throws on the worker reaches its end on the window's thread.
TEST(LangtArbeid, EttUndantagPaArbetarenNarSlutet) {
  Vert v;
  Grensesnitt& hoved = v.form()->grensesnitt();
  std::string hva;
  bool sluttet = false;
  ASSERT_TRUE(hoved.kjorMedFramdrift(
      QStringLiteral("Kör analys..."), Framdriftsvisning::MedAvbryt,
      [](const Framdriftsmelder&) { throw std::runtime_error("disken"); },
      [&](const std::exception_ptr& feil) {
        sluttet = true;
        try {
          if (feil) std::rethrow_exception(feil);
        } catch (const std::runtime_error& e) {
          hva = e.what();
        }
      }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sluttet; }, 20000));
  EXPECT_EQ(hva, "disken");
  EXPECT_FALSE(hoved.opptatt());
}

// "Avbryt" in the middle of the guarantee's walk: the figures before it stay, no window opens,
// and the module is open again.
TEST(LangtArbeid, GarantinAvbrutenMittIGangBeholderSiffrorna) {
  Vert v;
  Dialogskript d;
  beregnetMedGaranti(v, d);
  engine::Motor& motor = modul().motor;
  ASSERT_FALSE(GarantiBeregnet());
  const std::array<double, 4> for_{1.0, 2.0, 3.0, 4.0};
  motor.GarantiStat = for_;
  Maalersperre sperre(motor, -1);
  d.vedFramdrift = [&sperre](Framdriftsvindu& f) {
    if (f.windowTitle() == "Bygger garanti...") sperre.sett();
  };
  v.klikkSidefelt(static_cast<int>(Kommando::Garanti));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sperre.naadd.load(); }, 20000));
  EXPECT_TRUE(KovantiOpptatt());
  ASSERT_NE(framdriftsvindu(), nullptr);
  QTest::mouseClick(framdriftsvindu()->avbrytKnapp(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([] { return !KovantiOpptatt(); }, 20000));
  EXPECT_EQ(motor.GarantiStat, for_);
  EXPECT_FALSE(GarantiBeregnet());
  EXPECT_EQ(d.viste, std::vector<QString>{komp::systemprisdialog::Vindu});
  EXPECT_TRUE(v.form()->isEnabled());
  EXPECT_EQ(framdriftsvindu(), nullptr);
}

// The module goes while the statistics table is read: the read is cut off, the list the windows
// use keeps what it held, no window opens and nothing is told.
TEST(LangtArbeid, LasningenAvStatistikenAvbrutenLamnarListanSomDenVar) {
  Vert v;
  Dialogskript d;
  std::filesystem::create_directories(v.mappe() / "Stat");
  testhjelp::skrivFil(v.mappe() / "Stat" / "stpfull.dbf", dbftest::haandregnetTabell());
  engine::StatListe& liste = modul().statistikk;
  liste = {};
  liste.Lastet = true;
  liste.FraAar = liste.TilAar = 1999;
  liste.AntallOmganger = 1;
  liste.omganger.push_back(engine::StatOmgang{1999, 0, 0, 0, {1, 2, 3, 4}});
  // The read itself never clears "Avbryt": a cancel left by earlier work would not hold it.
  modul().motor.Avbryt = false;
  Maalersperre sperre(modul().motor, -1);
  d.vedFramdrift = [&sperre](Framdriftsvindu& f) {
    if (f.windowTitle() == "Hämtar analysdata...") sperre.sett();
  };
  v.klikkSidefelt(static_cast<int>(Kommando::Statistikk));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sperre.naadd.load(); }, 20000));
  EXPECT_TRUE(KovantiOpptatt());
  v.lossFra();
  EXPECT_FALSE(KovantiOpptatt());
  QApplication::processEvents();
  EXPECT_TRUE(liste.Lastet);
  EXPECT_EQ(liste.FraAar, 1999);
  EXPECT_EQ(liste.AntallOmganger, 1);
  ASSERT_EQ(liste.omganger.size(), 1u);
  EXPECT_EQ(liste.omganger[0].Aar, 1999);
  EXPECT_TRUE(d.viste.empty());
  EXPECT_TRUE(v.skript.poster.empty());
  EXPECT_EQ(framdriftsvindu(), nullptr);
}

}  // namespace
}  // namespace kovanta::test
