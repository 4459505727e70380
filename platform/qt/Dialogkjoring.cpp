#include "Dialogkjoring.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace platform {
namespace {

Dialogkjorer& kjorer() {
  static Dialogkjorer k;
  return k;
}

int& apneDialoger() {
  static int n = 0;
  return n;
}

// One dialog opened without waiting: its continuation runs once, and the mark goes after it.
struct Apning {
  Apning(QDialog* d, QObject* k, Dialogsvar svar) : dialog(d), kontekst(k), deretter(std::move(svar)) {}

  QPointer<QDialog> dialog;
  QPointer<QObject> kontekst;
  Dialogsvar deretter;
  std::optional<Dialogmerke> merke{std::in_place};

  void lukket(int resultat) {
    if (!merke) return;
    if (dialog) dialog->deleteLater();
    if (kontekst && deretter) deretter(resultat);
    merke.reset();
  }
};

}  // namespace

void settDialogkjorer(Dialogkjorer k) { kjorer() = std::move(k); }

Dialogmerke::Dialogmerke() { ++apneDialoger(); }

Dialogmerke::~Dialogmerke() { --apneDialoger(); }

int ventendeDialoger() { return apneDialoger(); }

void senere(QObject* kontekst, std::function<void()> videre) {
  QTimer::singleShot(0, kontekst, [merke = std::make_shared<Dialogmerke>(), videre = std::move(videre)] { videre(); });
}

void apneDialog(QDialog* dialog, QObject* kontekst, Dialogsvar deretter, Dialogkjorer egen) {
  auto apning = std::make_shared<Apning>(dialog, kontekst, std::move(deretter));
  // The dialog answers for what it was opened for: it goes with it.
  QObject::connect(kontekst, &QObject::destroyed, dialog, &QObject::deleteLater);
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  if (egen || kjorer()) {
    // The installed runner is looked up when it is its turn: the test that installed it may be over.
    QTimer::singleShot(0, dialog, [dialog, apning, egen = std::move(egen)] {
      const Dialogkjorer& skript = egen ? egen : kjorer();
      apning->lukket(skript ? skript(*dialog) : static_cast<int>(QDialog::Rejected));
    });
    return;
  }
  QObject::connect(dialog, &QDialog::finished, dialog, [apning](int resultat) { apning->lukket(resultat); });
  dialog->open();
}

}  // namespace platform
