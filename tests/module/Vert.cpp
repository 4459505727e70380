#include "Vert.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "Filer.h"
#include "module/Eksport.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/hovedvindu/Modul.h"
#include "module/hovedvindu/Nivaavelger.h"
#include "module/hovedvindu/Sidefelt.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Venting.h"

namespace komp = kovanta::komponent;

namespace kovanta::test {

Vert::Vert(std::filesystem::path mappe)
    : mappe_(mappe.empty() ? testhjelp::nyMappe("kovanta-modul") : mappe), egenMappe_(mappe.empty()) {
  ::setenv("REKKORAVIA_DIR", mappe_.c_str(), 1);
  kovanta::settUi(&skript);
  // A new folder is a first start: nothing of an earlier test's system (its level) remains.
  if (egenMappe_) kovanta::modul().motor.sys = engine::SystemRec{};
  last();
}

Vert::~Vert() {
  lossFra();
  vert_.reset();
  kovanta::settUi(nullptr);
  if (egenMappe_) {
    std::error_code feil;
    std::filesystem::remove_all(mappe_, feil);
  }
}

void Vert::last() {
  if (!vert_) {
    vert_ = std::make_unique<QWidget>();
    vert_->setObjectName(QStringLiteral("Masterpanel"));
    vert_->resize(748, 567);
    vert_->show();
    // On a real display focus follows the active window, which arrives asynchronously.
    vert_->activateWindow();
    (void)QTest::qWaitForWindowActive(vert_.get(), 2000);
  }
  LoadKovanti(static_cast<std::uint32_t>(vert_->winId()));
  QApplication::processEvents();
}

void Vert::lossFra() { UnLoadKovanti(); }

Hovedvindu* Vert::form() const { return kovanta::hovedvindu(); }

QPoint Vert::celle(QTableView* grid, int rad, int kol) {
  return grid->visualRect(grid->model()->index(rad, kol)).center();
}

QString Vert::tekst(const QString& navn, int rad, int kol) const {
  const auto* grid = finn<QTableView>(navn);
  return grid->model()->index(rad, kol).data().toString();
}

void Vert::klikk(const QString& navn, int rad, int kol, Qt::MouseButton knapp) {
  auto* grid = finn<QTableView>(navn);
  QTest::mouseClick(grid->viewport(), knapp, Qt::NoModifier, celle(grid, rad, kol));
}

void Vert::merk(const std::string& rammen) {
  std::istringstream grupper(rammen);
  std::string gruppe;
  for (int m = 0; m < 13 && grupper >> gruppe; ++m)
    for (char c : gruppe) klikk(komp::hovedvindu::Tegnramme, m, c == '1' ? 0 : c == 'X' ? 1 : 2);
}

void Vert::skriv(const QString& navn, int rad, int kol, const QString& tekst) {
  auto* grid = finn<QTableView>(navn);
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(rad, kol));
  QApplication::processEvents();
  // The cell opens its editor when it becomes current; when it already was, F2 opens it.
  if (QApplication::focusWidget() == grid) QTest::keyClick(grid, Qt::Key_F2);
  // Select what an editable cell holds so the typed text replaces it; a list-only cell searches
  // its list by the typed text.
  if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : tekst) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

void Vert::klikkSidefelt(int omraade) {
  QWidget* flate = form()->sidefelt()->omraade(static_cast<Kommando>(omraade));
  QTest::mouseClick(flate, Qt::LeftButton, Qt::NoModifier, flate->rect().center());
}

void Vert::sidefelt(int omraade) {
  klikkSidefelt(omraade);
  venterIkke("a side bar command");
}

void Vert::venterIkke(const std::string& etter) {
  // Long work goes on after the click returns; the command is done when the module stops waiting
  // and what it opened without waiting has been answered.
  if (!QTest::qWaitFor([] { return !platform::ventetilstand().venter() && platform::ventendeDialoger() == 0; }, 120000))
    throw std::runtime_error("the module still waits two minutes after " + etter);
}

void Vert::niva(int nivaa) {
  auto* velger = finn<Nivaavelger>(komp::hovedvindu::Nivaavelger);
  QTest::mouseClick(velger, Qt::LeftButton, Qt::NoModifier, velger->omraade(static_cast<Nivaa>(nivaa)).center());
  venterIkke("a level click");
}

void Vert::hoyreklikk(const QString& navn, int rad, int kol) {
  klikk(navn, rad, kol, Qt::RightButton);
  // The window system follows a right press with a context-menu request to the same widget.
  auto* grid = finn<QTableView>(navn);
  const QPoint her = celle(grid, rad, kol);
  QContextMenuEvent e(QContextMenuEvent::Mouse, her, grid->viewport()->mapToGlobal(her));
  QApplication::sendEvent(grid->viewport(), &e);
  QApplication::processEvents();
}

void Vert::meny(const QString& navn, int rad, int kol, const QString& valg) {
  hoyreklikk(navn, rad, kol);
  QMenu* m = form()->kontekstmeny();
  QAction* funnet = nullptr;
  for (QAction* a : m->actions())
    if (a->isVisible() && a->text() == valg) funnet = a;
  if (!funnet) throw std::runtime_error("no visible menu item " + valg.toStdString());
  m->hide();
  funnet->trigger();
  venterIkke("the menu item " + valg.toStdString());
}

engine::SystemRec& sys() { return kovanta::modul().motor.sys; }

}  // namespace kovanta::test
