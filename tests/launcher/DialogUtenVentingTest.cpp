// Dialogs and message boxes opened without waiting: the call returns before the answer, the
// continuation runs once from the event loop with the answer, the dialog goes afterwards, and
// nothing runs once the object it continues for is gone. The module's host sees them as pending
// until then.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "Filer.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiQt.h"
#include "platform/qt/UiSkriptet.h"

namespace {

// A dialog with a flag set when it goes.
QDialog* nyDialog(bool& borte) {
  auto* d = new QDialog;
  d->setObjectName(QStringLiteral("Proven"));
  QObject::connect(d, &QObject::destroyed, [&borte] { borte = true; });
  return d;
}

TEST(DialogUtenVenting, OpensModalAndReturnsAtOnceTheAnswerComesWhenItClosesThenTheDialogGoes) {
  for (const int svar : {static_cast<int>(QDialog::Accepted), static_cast<int>(QDialog::Rejected), 7}) {
    SCOPED_TRACE(svar);
    QObject kontekst;
    bool borte = false;
    QDialog* d = nyDialog(borte);
    std::vector<int> svarene;
    platform::apneDialog(d, &kontekst, [&](int r) {
      // The dialog is still there for the continuation to read.
      EXPECT_FALSE(borte);
      svarene.push_back(r);
    });
    // Open, modal to the player, and not answered inside the call.
    EXPECT_TRUE(d->isVisible());
    EXPECT_NE(d->windowModality(), Qt::NonModal);
    EXPECT_TRUE(svarene.empty());
    EXPECT_EQ(platform::ventendeDialoger(), 1);

    d->done(svar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return borte; }, 5000));
    EXPECT_EQ(svarene, std::vector<int>{svar});
    EXPECT_EQ(platform::ventendeDialoger(), 0);
  }
}

TEST(DialogUtenVenting, NothingRunsOnceTheContextIsGoneAndTheDialogGoesWithIt) {
  bool borte = false;
  bool kjort = false;
  auto kontekst = std::make_unique<QObject>();
  QDialog* d = nyDialog(borte);
  platform::apneDialog(d, kontekst.get(), [&](int) { kjort = true; });
  ASSERT_TRUE(d->isVisible());
  kontekst.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return borte; }, 5000));
  EXPECT_FALSE(kjort);
  EXPECT_EQ(platform::ventendeDialoger(), 0);
}

// A test's runner is handed the dialog from the event loop, after the call that opened it.
TEST(DialogUtenVenting, ATestsRunnerAnswersFromTheEventLoopAfterTheCall) {
  std::vector<std::string> hendelser;
  platform::settDialogkjorer([&](QDialog& d) {
    hendelser.push_back("runner " + d.objectName().toStdString());
    return static_cast<int>(QDialog::Accepted);
  });
  QObject kontekst;
  bool borte = false;
  platform::apneDialog(nyDialog(borte), &kontekst, [&](int r) { hendelser.push_back("svar " + std::to_string(r)); });
  hendelser.emplace_back("returned");
  EXPECT_EQ(platform::ventendeDialoger(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return borte; }, 5000));
  platform::settDialogkjorer({});
  EXPECT_EQ(hendelser, (std::vector<std::string>{"returned", "runner Proven", "svar 1"}));
  EXPECT_EQ(platform::ventendeDialoger(), 0);
}

// The open window of the kind, if any.
template <class T>
T* synlig() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<T*>(w); v && v->isVisible()) return v;
  return nullptr;
}

QAbstractButton* knapp(const QMessageBox& boks, const QString& tekst) {
  for (QAbstractButton* b : boks.buttons())
    if (b->text() == tekst) return b;
  return nullptr;
}

// Waits until the window is answered and gone, and the module's host sees nothing pending.
template <class T>
bool besvart(const QPointer<T>& vindu) {
  return QTest::qWaitFor([&] { return vindu.isNull() && platform::ventendeDialoger() == 0; }, 5000);
}

// The Qt box: open when the call returns; what follows runs once its button is clicked afterwards.
TEST(DialogUtenVenting, TheQtBoxContinuesOnceItsButtonIsClickedAfterTheCall) {
  platform::UiQt ui;
  QObject kontekst;
  int svar = 0;
  ui.feil("Något gick fel.", &kontekst, [&svar] { ++svar; });
  QMessageBox* boks = synlig<QMessageBox>();
  ASSERT_NE(boks, nullptr);
  EXPECT_EQ(boks->text(), QStringLiteral("Något gick fel."));
  EXPECT_EQ(boks->icon(), QMessageBox::Critical);
  EXPECT_EQ(svar, 0);
  EXPECT_EQ(platform::ventendeDialoger(), 1);
  const QPointer<QMessageBox> vakt(boks);
  QAbstractButton* ok = knapp(*boks, QStringLiteral("OK"));
  ASSERT_NE(ok, nullptr);
  ok->click();
  ASSERT_TRUE(besvart(vakt));
  EXPECT_EQ(svar, 1);
}

// The Qt question, open when the call returns, answers with the button clicked afterwards.
TEST(DialogUtenVenting, TheQtQuestionAnswersWithTheButtonClicked) {
  for (const bool ja : {true, false}) {
    SCOPED_TRACE(ja);
    platform::UiQt ui;
    QObject kontekst;
    std::vector<bool> svar;
    ui.bekreft("Vill du verkligen ta bort systemet?", &kontekst, [&svar](bool s) { svar.push_back(s); });
    QMessageBox* boks = synlig<QMessageBox>();
    ASSERT_NE(boks, nullptr);
    EXPECT_EQ(boks->windowTitle(), QStringLiteral("Bekräfta"));
    EXPECT_EQ(boks->icon(), QMessageBox::Question);
    EXPECT_TRUE(svar.empty());
    const QPointer<QMessageBox> vakt(boks);
    QAbstractButton* b = knapp(*boks, ja ? QStringLiteral("&Ja") : QStringLiteral("&Nej"));
    ASSERT_NE(b, nullptr);
    b->click();
    ASSERT_TRUE(besvart(vakt));
    EXPECT_EQ(svar, std::vector<bool>{ja});
  }
}

// The Qt list of choices: the row chosen with OK, nothing with "Avbryt".
TEST(DialogUtenVenting, TheQtChooserAnswersWithTheRowChosen) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    platform::UiQt ui;
    QObject kontekst;
    std::vector<std::optional<int>> svar;
    ui.velg("Välj", "Vilken omgång?", {"Första", "Andra", "Tredje"}, 0, &kontekst,
            [&svar](std::optional<int> s) { svar.push_back(s); });
    auto* liste = synlig<QDialog>() ? synlig<QDialog>()->findChild<QListWidget*>() : nullptr;
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_TRUE(svar.empty());
    liste->setCurrentRow(2);
    const QPointer<QDialog> vakt(synlig<QDialog>());
    auto* knapper = vakt->findChild<QDialogButtonBox*>();
    ASSERT_NE(knapper, nullptr);
    for (QAbstractButton* b : knapper->buttons())
      if (b->text() == (ok ? QStringLiteral("OK") : QStringLiteral("Avbryt"))) b->click();
    ASSERT_TRUE(besvart(vakt));
    EXPECT_EQ(svar, std::vector<std::optional<int>>{ok ? std::optional<int>(2) : std::nullopt});
  }
}

// The Qt open dialog: open when the call returns; the file chosen, or nothing when cancelled.
TEST(DialogUtenVenting, TheQtOpenDialogAnswersWithTheFileChosen) {
  const testhjelp::Mappe mappe("utenventing");
  testhjelp::skrivFil(mappe / "finns.txt", "x");
  platform::UiQt ui;
  QObject kontekst;
  std::vector<std::optional<std::filesystem::path>> apnet;
  for (const bool ok : {true, false}) {
    ui.apneFil("Öppna", mappe.sti(), "Alla filer (*)", &kontekst,
               [&apnet](std::optional<std::filesystem::path> f) { apnet.push_back(std::move(f)); });
    const QPointer<QFileDialog> dialog(synlig<QFileDialog>());
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(apnet.size(), ok ? 0u : 1u);  // nothing yet for this one
    dialog->selectFile(QStringLiteral("finns.txt"));
    if (ok)
      static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    else
      dialog->reject();
    ASSERT_TRUE(besvart(dialog));
  }
  EXPECT_EQ(apnet, (std::vector<std::optional<std::filesystem::path>>{mappe / "finns.txt", std::nullopt}));
}

// The script records the boxes in the order of the calls; the continuations follow from the event
// loop in that order, and none for a context that is gone.
TEST(DialogUtenVenting, TheScriptRecordsInOrderAndContinuesFromTheEventLoop) {
  platform::UiSkriptet ui;
  QObject kontekst;
  auto borte = std::make_unique<QObject>();
  std::vector<std::string> hendelser;
  ui.obs("Första.", &kontekst, [&] { hendelser.emplace_back("första"); });
  ui.melding("OBS", "Ett meddelande.", borte.get(), [&] { hendelser.emplace_back("never"); });
  ui.feil("Andra.", &kontekst, [&] { hendelser.emplace_back("andra"); });
  ui.melding("Information", "Klart.", &kontekst, [&] { hendelser.emplace_back("ok"); });
  hendelser.emplace_back("returned");
  ASSERT_EQ(ui.dialoger().size(), 4u);
  EXPECT_EQ(ui.dialoger()[1].ikon, platform::Ikon::Advarsel);
  EXPECT_EQ(ui.dialoger()[2].ikon, platform::Ikon::Feil);
  EXPECT_EQ(ui.dialoger()[2].tekst, "Andra.");
  EXPECT_EQ(platform::ventendeDialoger(), 4);
  borte.reset();
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
  EXPECT_EQ(hendelser, (std::vector<std::string>{"returned", "första", "andra", "ok"}));
}

// The script's questions, choices and file dialogs take the queued answers at the call and hand them
// on from the event loop in the order of the calls; none for a context that is gone.
TEST(DialogUtenVenting, TheScriptsQuestionsAnswerFromTheEventLoopInOrder) {
  const testhjelp::Mappe mappe("utenventing");
  testhjelp::skrivFil(mappe / "finns.txt", "x");
  platform::UiSkriptet ui;
  ui.svarJa();
  ui.svarValg(1);
  ui.svarFil(mappe / "finns.txt");
  ui.svarLagring(mappe / "ny", 2);
  ui.svarJa();
  QObject kontekst;
  auto borte = std::make_unique<QObject>();
  std::vector<std::string> hendelser;
  const auto logg = [&hendelser](std::string h) { hendelser.push_back(std::move(h)); };
  ui.bekreft("Fortsätta?", &kontekst, [&](bool ja) { logg(ja ? "ja" : "nej"); });
  ui.velg("Välj", "", {"a", "b"}, 0, &kontekst, [&](std::optional<int> v) { logg("valg " + std::to_string(*v)); });
  ui.apneFil("Öppna", mappe.sti(), "", &kontekst, [&](auto f) { logg("öppna " + f->filename().string()); });
  ui.lagreFil("Spara", "x", "", borte.get(), [&](auto) { logg("never"); });
  logg("returned");
  EXPECT_EQ(platform::ventendeDialoger(), 4);
  borte.reset();
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
  EXPECT_EQ(hendelser, (std::vector<std::string>{"returned", "ja", "valg 1", "öppna finns.txt"}));
  // Every answer went to its own kind of question, the last one is left.
  EXPECT_EQ(ui.ubesvarte, 0);
  EXPECT_EQ(ui.ubrukteSvar(), 1u);
}

}  // namespace
