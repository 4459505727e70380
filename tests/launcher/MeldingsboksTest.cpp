// The message boxes of the Qt UI services: the icon of each kind of message, and the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiQt.h"
#include "platform/qt/UiSkriptet.h"

namespace {

struct Boks {
  QMessageBox::Icon ikon = QMessageBox::NoIcon;
  QString tittel;
  QStringList knapper;
};

// Runs `vis`, which opens a message box without waiting, and closes the box with its escape button
// (or its only button), noting what it showed; then waits until the box is answered.
Boks vistBoks(const std::function<void()>& vis) {
  Boks boks;
  vis();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* m = qobject_cast<QMessageBox*>(w);
    if (!m || !m->isVisible()) continue;
    boks.ikon = m->icon();
    boks.tittel = m->windowTitle();
    for (QAbstractButton* b : m->buttons()) boks.knapper << b->text();
    QAbstractButton* lukk = m->escapeButton() ? m->escapeButton() : m->buttons().value(0);
    lukk->click();
    break;
  }
  EXPECT_TRUE(QTest::qWaitFor([] { return platform::ventendeDialoger() == 0; }, 5000));
  return boks;
}

TEST(Meldingsboks, HverMeldingHarIkonetForSinArt) {
  platform::UiQt qt;
  QObject kontekst;
  struct Tilfelle {
    const char* tittel;
    QMessageBox::Icon ikon;
  };
  // A notice is information whatever its caption; only errors and warnings have their own icons.
  const Tilfelle tilfeller[] = {
      {"Fel", QMessageBox::Critical},
      {"OBS", QMessageBox::Warning},
      {"Bekräfta", QMessageBox::Information},
      {"Information", QMessageBox::Information},
      {"Rekkoravia i Dezovud", QMessageBox::Information},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.tittel);
    const Boks b = vistBoks([&] { qt.melding(t.tittel, "Systemet är sparat", &kontekst, {}); });
    EXPECT_EQ(b.tittel, QString::fromUtf8(t.tittel));
    EXPECT_EQ(b.ikon, t.ikon);
    EXPECT_EQ(b.knapper, QStringList{QStringLiteral("OK")});
  }
  // A caller can give the icon itself.
  EXPECT_EQ(vistBoks([&] { qt.melding("Kovanta", "Obs!", platform::Ikon::Advarsel, &kontekst, {}); }).ikon,
            QMessageBox::Warning);
  std::optional<bool> svar;
  const Boks fraga = vistBoks([&] { qt.bekreft("Vill du nollställa systemet?", &kontekst, [&](bool ja) { svar = ja; }); });
  EXPECT_EQ(svar, false);
  EXPECT_EQ(fraga.ikon, QMessageBox::Question);
  EXPECT_EQ(fraga.tittel, QStringLiteral("Bekräfta"));
  EXPECT_EQ(fraga.knapper, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nej")}));
}

// The scripted services note the icon the real ones would show.
TEST(Meldingsboks, SkriptetNoterarIkonet) {
  platform::UiSkriptet skript;
  QObject kontekst;
  skript.melding("Bekräfta", "Systemet är sparat", &kontekst, {});
  skript.feil("Fel!", &kontekst, {});
  skript.obs("Obs!", &kontekst, {});
  skript.melding("Kovanta", "Obs!", platform::Ikon::Advarsel, &kontekst, {});
  skript.bekreft("Vill du?", &kontekst, {});
  skript.tilUtklippstavle("rader");
  using platform::Ikon;
  const std::vector<std::optional<Ikon>> ikoner{Ikon::Informasjon, Ikon::Feil,     Ikon::Advarsel,
                                                Ikon::Advarsel,    Ikon::Sporsmal, std::nullopt};
  ASSERT_EQ(skript.poster.size(), ikoner.size());
  for (std::size_t i = 0; i < ikoner.size(); ++i) EXPECT_EQ(skript.poster[i].ikon, ikoner[i]) << i;
}

}  // namespace
