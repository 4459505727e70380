// The message boxes of the Qt UI services: the icon of each kind of message, and the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt/UiQt.h"
#include "platform/qt/UiSkriptet.h"

namespace {

struct Boks {
  QMessageBox::Icon ikon = QMessageBox::NoIcon;
  QString tittel;
  QStringList knapper;
};

// Runs `vis`, which opens a modal message box, and closes the box with its escape button (or
// its only button) once it shows, noting what it showed.
Boks vistBoks(const std::function<void()>& vis) {
  Boks boks;
  std::function<void(int)> se = [&](int forsok) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* m = qobject_cast<QMessageBox*>(w);
      if (!m || !m->isVisible()) continue;
      boks.ikon = m->icon();
      boks.tittel = m->windowTitle();
      for (QAbstractButton* b : m->buttons()) boks.knapper << b->text();
      QAbstractButton* lukk = m->escapeButton() ? m->escapeButton() : m->buttons().value(0);
      lukk->click();
      return;
    }
    if (forsok < 500) QTimer::singleShot(10, [&se, forsok] { se(forsok + 1); });
  };
  QTimer::singleShot(0, [&se] { se(0); });
  vis();
  return boks;
}

TEST(Meldingsboks, HverMeldingHarIkonetForSinArt) {
  platform::UiQt qt;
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
    const Boks b = vistBoks([&] { qt.melding(t.tittel, "Systemet är sparat"); });
    EXPECT_EQ(b.tittel, QString::fromUtf8(t.tittel));
    EXPECT_EQ(b.ikon, t.ikon);
    EXPECT_EQ(b.knapper, QStringList{QStringLiteral("OK")});
  }
  // A caller can give the icon itself.
  EXPECT_EQ(vistBoks([&] { qt.melding("Kovanta", "Obs!", platform::Ikon::Advarsel); }).ikon, QMessageBox::Warning);
  const Boks fraga = vistBoks([&] { EXPECT_FALSE(qt.bekreft("Vill du nollställa systemet?")); });
  EXPECT_EQ(fraga.ikon, QMessageBox::Question);
  EXPECT_EQ(fraga.tittel, QStringLiteral("Bekräfta"));
  EXPECT_EQ(fraga.knapper, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nej")}));
}

// The scripted services note the icon the real ones would show.
TEST(Meldingsboks, SkriptetNoterarIkonet) {
  platform::UiSkriptet skript;
  skript.melding("Bekräfta", "Systemet är sparat");
  skript.feil("Fel!");
  skript.obs("Obs!");
  skript.melding("Kovanta", "Obs!", platform::Ikon::Advarsel);
  (void)skript.bekreft("Vill du?");
  skript.tilUtklippstavle("rader");
  using platform::Ikon;
  const std::vector<std::optional<Ikon>> ikoner{Ikon::Informasjon, Ikon::Feil,     Ikon::Advarsel,
                                                Ikon::Advarsel,    Ikon::Sporsmal, std::nullopt};
  ASSERT_EQ(skript.poster.size(), ikoner.size());
  for (std::size_t i = 0; i < ikoner.size(); ++i) EXPECT_EQ(skript.poster[i].ikon, ikoner[i]) << i;
}

}  // namespace
