// The save dialog of the UI services: the extension of the chosen file type, and the real Qt
// dialog, which asks nothing about an existing file (its caller asks once, in Swedish) and tells
// which file type was chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "Filer.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiQt.h"
#include "platform/qt/UiSkriptet.h"

namespace {

namespace fs = std::filesystem;

// Records the text of every message box that shows, and answers Yes.
class Sporsmalsvakt : public QObject {
 public:
  Sporsmalsvakt(QStringList& fragor, QObject* eier) : QObject(eier), fragor_(fragor) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    if (auto* boks = qobject_cast<QMessageBox*>(objekt)) {
      fragor_ << boks->text();
      QTimer::singleShot(0, boks, [boks] {
        if (QAbstractButton* ja = boks->button(QMessageBox::Yes))
          ja->click();
        else
          boks->reject();
      });
    }
    return false;
  }

 private:
  QStringList& fragor_;
};
constexpr const char* kFilter = "RTF-filer (*.rtf);;Textfiler (*.txt *.text);;Alla filer (*)";

TEST(UiTjenester, ExtensionOfTheChosenFileType) {
  const struct {
    fs::path fil;
    int type;
    fs::path ut;
  } tilfeller[] = {{"/a/lista", 0, "/a/lista.rtf"},     {"/a/lista", 1, "/a/lista.txt"},
                   {"/a/lista", 2, "/a/lista"},         {"/a/lista.doc", 1, "/a/lista.doc"},
                   {"/a/lista.rtf", 1, "/a/lista.rtf"}, {"/a/lista", 7, "/a/lista"}};
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.fil.string() + " " + std::to_string(t.type));
    EXPECT_EQ(platform::medFiltersEndelse({t.fil, t.type}, kFilter), t.ut);
  }
}

// Over an existing file: one question, in Swedish, from erstatte, and its answer; none for a new
// name, which may be written.
TEST(UiTjenester, ReplacingAsksOnceInSwedish) {
  const testhjelp::Mappe mappe("uiqt");
  testhjelp::skrivFil(mappe / "finns.txt", "x");
  platform::UiSkriptet skript;
  skript.svarNei();
  QObject kontekst;
  std::vector<std::pair<std::string, bool>> svar;
  for (const char* fil : {"finns.txt", "ny.txt"})
    skript.erstatte(mappe / fil, &kontekst, [&svar, fil](bool ja) { svar.emplace_back(fil, ja); });
  ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
  EXPECT_EQ(svar, (std::vector<std::pair<std::string, bool>>{{"finns.txt", false}, {"ny.txt", true}}));
  ASSERT_EQ(skript.dialoger().size(), 1u);
  EXPECT_EQ(skript.dialoger()[0].tittel, "Bekräfta");
  EXPECT_EQ(skript.dialoger()[0].tekst, "finns.txt finns redan.\nVill du ersätta den?");
}

// The real dialog, open when the call returns: the name of an existing file typed with the text
// type chosen, or the dialog cancelled. Any question it asks is recorded and answered.
TEST(UiQt, SaveDialogAsksNothingAndTellsTheType) {
  const testhjelp::Mappe mappe("uiqt");
  testhjelp::skrivFil(mappe / "finns.txt", "x");
  QObject livstid;
  QStringList fragor;
  qApp->installEventFilter(new Sporsmalsvakt(fragor, &livstid));
  platform::UiQt ui;
  std::vector<std::optional<platform::Lagringsvalg>> svar;
  for (const bool spara : {true, false}) {
    ui.lagreFil("Spara som", mappe / "forslag", kFilter, &livstid,
                [&svar](std::optional<platform::Lagringsvalg> v) { svar.push_back(std::move(v)); });
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialog came up";
    dialog->selectNameFilter(QStringLiteral("Textfiler (*.txt *.text)"));
    dialog->selectFile(QStringLiteral("finns.txt"));
    if (spara)
      static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    else
      dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
  }
  ASSERT_EQ(svar.size(), 2u);
  ASSERT_TRUE(svar[0]);
  EXPECT_EQ(svar[0]->fil, mappe / "finns.txt");
  EXPECT_EQ(svar[0]->filtertype, 1);
  EXPECT_FALSE(svar[1]);
  EXPECT_TRUE(fragor.isEmpty()) << fragor.join('\n').toStdString();
}

}  // namespace
