#pragma once
// How the program's own dialogs are run: opened modal to the player without a loop of their own,
// through one place so that tests can drive them.
#include <functional>

class QDialog;
class QObject;

namespace platform {

// Answers a dialog in place of the player and returns its result (QDialog::Accepted, Rejected or
// a done() code): a test's script.
using Dialogkjorer = std::function<int(QDialog&)>;
// Installs the runner that answers the dialogs opened with apneDialog; an empty one leaves them
// to the player.
void settDialogkjorer(Dialogkjorer kjorer);

// What follows a dialog opened with apneDialog, given its result.
using Dialogsvar = std::function<void(int resultat)>;

// Opens a dialog modal to the player without a loop of its own: no code waits where it stands
// (under a click, in a reply's callback, at the end of a worker's run). The call returns at
// once and takes the dialog; when the dialog closes, `deretter` (if any) gets its result from the
// event loop, never inside this call, and the dialog is deleted afterwards. Once `kontekst` is gone
// nothing more runs and the dialog goes too. A test's runner (settDialogkjorer, or `kjorer` when
// the caller has one of its own) is handed the dialog from the event loop after the call, as the
// player would answer it.
void apneDialog(QDialog* dialog, QObject* kontekst, Dialogsvar deretter, Dialogkjorer kjorer = {});

// Runs `videre` from the event loop, as the continuation of a box that needed no answer would run:
// never inside the call, not at all once `kontekst` is gone, and counted in ventendeDialoger until
// it has run.
void senere(QObject* kontekst, std::function<void()> videre);

// How many dialogs and messages opened without waiting are still open or have their continuation
// still to run: what continues may hold windows and data that must stay until then (a module's
// host asks whether there are any).
[[nodiscard]] int ventendeDialoger();

// Marks such a dialog for the life of the object (ventendeDialoger); the UI services' boxes hold one.
class Dialogmerke {
 public:
  Dialogmerke();
  ~Dialogmerke();
  Dialogmerke(const Dialogmerke&) = delete;
  Dialogmerke& operator=(const Dialogmerke&) = delete;
};

}  // namespace platform
