// The print command and the coupon overview opened over a fake of the main window's interface,
// with nothing of the module linked: what they show and store comes from the interface alone.
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "FalskHoved.h"
#include "output/Kupongoversikt.h"
#include "output/qt/Kupongvindu.h"
#include "output/qt/Utskrift.h"
#include "platform/KovantaIni.h"
#include "platform/Programmappe.h"
#include "platform/qt/Dialogkjoring.h"

namespace {

namespace fs = std::filesystem;
namespace ini = platform::kovanta;

// Every dialog run is shown (so it builds what it shows), named in `viste`, handed to the script
// for its name, and closed with the result the script leaves (Rejected when none).
class Dialoger {
 public:
  using Skript = std::function<void(QDialog&)>;

  Dialoger() {
    platform::settDialogkjorer([this](QDialog& d) {
      viste.push_back(d.objectName());
      d.show();
      if (const auto s = skript.find(d.objectName()); s != skript.end()) s->second(d);
      if (d.isVisible()) d.reject();
      return d.result();
    });
  }
  ~Dialoger() { platform::settDialogkjorer({}); }

  std::map<QString, Skript> skript;
  std::vector<QString> viste;
};

// Three played rows of Europatipset, one coupon.
void treRader(engine::Motor& motor) {
  motor.sys.Spel = 1;
  motor.sys.Systemrekker = 3;
  motor.sys.Kuponger = 1;
  engine::Rekke rad = 0;
  for (int m = 1; m <= engine::kKamper; ++m) rad = engine::medTegn(rad, m, 1);
  for (const int kode : {1, 2, 3}) motor.rekkeliste.push_back({engine::medTegn(rad, 13, kode)});
}

class UtskriftOverGrensesnitt : public ::testing::Test {
 protected:
  void SetUp() override {
    // Whatever the windows store must go to the interface's settings file, never the program
    // folder's.
    qputenv("REKKORAVIA_DIR", QByteArray::fromStdString(programmappe.sti().string()));
    treRader(hoved.motor());
  }
  void TearDown() override { EXPECT_FALSE(fs::exists(platform::kovantaIniSti())); }

  testhjelp::Mappe programmappe{"programmappe"};
  kovanta::test::FalskHoved hoved;
  Dialoger dialoger;
};

TEST_F(UtskriftOverGrensesnitt, CouponOverviewListsTheInterfacesRowsInTheLayoutOfItsSettings) {
  EXPECT_TRUE(ini::UtskriftCols.skriv(hoved.oppsett(), 1).ok());
  QString listing;
  int kolonner = -1;
  dialoger.skript["MainForm"] = [&](QDialog& d) {
    listing = static_cast<output::TMainForm&>(d).Editor()->toPlainText();
    kolonner = d.findChild<QComboBox*>(QStringLiteral("cbCol"))->currentIndex();
    d.findChild<QComboBox*>(QStringLiteral("cbRow"))->setCurrentIndex(3);
  };
  output::visKupongoversikt(hoved);
  ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }));

  EXPECT_EQ(dialoger.viste, (std::vector<QString>{"MainForm"}));
  EXPECT_EQ(kolonner, 1);
  EXPECT_TRUE(listing.startsWith(QStringLiteral("Kupongöversikt Kovanta - Europatipset"))) << listing.toStdString();
  EXPECT_TRUE(listing.contains(QStringLiteral("Antal rader: 3   Antal kuponger: 1")));
  for (const engine::RekkeNode& n : hoved.motor().rekkeliste)
    EXPECT_TRUE(listing.contains(QString::fromStdString(output::oversiktsrad(n.rekke))));
  // Closing stores the layout in the interface's settings.
  EXPECT_EQ(ini::UtskriftRows.les(hoved.oppsett()), 3);
}

// The print command's paths: which dialogs show and whether the guarantee figures were asked for.
TEST_F(UtskriftOverGrensesnitt, PrintCommandOpensTheChosenPrintOverTheInterface) {
  struct Fall {
    const char* navn;
    std::int32_t systemrekker;
    bool opptatt;
    const char* valg;  // the radio button the player picks, nullptr to close the chooser
    bool garantiOk;
    std::vector<QString> viste;
    int garantiSpurt;
  };
  const std::vector<Fall> fall = {
      {"no computed rows", 0, false, "Kuponger", true, {}, 0},
      {"module busy", 3, true, "Kuponger", true, {}, 0},
      {"chooser closed", 3, false, nullptr, true, {"utskrift"}, 0},
      {"coupon overview", 3, false, "Kuponger", true, {"utskrift", "MainForm"}, 0},
      {"schedule, guarantee cancelled", 3, false, "Spelschema", false, {"utskrift"}, 1},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.navn);
    hoved.motor().sys.Systemrekker = f.systemrekker;
    hoved.erOpptatt = f.opptatt;
    hoved.garantifigurerOk = f.garantiOk;
    hoved.garantifigurerSpurt = 0;
    dialoger.viste.clear();
    dialoger.skript["utskrift"] = [&f](QDialog& d) {
      if (!f.valg) return;
      d.findChild<QRadioButton*>(QString::fromLatin1(f.valg))->setChecked(true);
      d.accept();
    };
    output::SkrivUt(hoved);
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }));
    EXPECT_EQ(dialoger.viste, f.viste);
    EXPECT_EQ(hoved.garantifigurerSpurt, f.garantiSpurt);
  }
  hoved.erOpptatt = false;
  // The last choice is stored in the interface's settings: the schedule.
  EXPECT_EQ(ini::UtskriftType.les(hoved.oppsett()), 0);
}

}  // namespace
