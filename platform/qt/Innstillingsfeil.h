#pragma once
// Writes of settings the player has just changed (in a settings dialog, a team editor, the
// submission dialog): a write that fails is not passed over in silence as the program's own
// bookkeeping is, but reaches the player as one Swedish message naming the file and the reason.
#include <functional>
#include <string>
#include <vector>

#include "platform/IniFil.h"
#include "platform/Status.h"

class QObject;

namespace platform {

// The reason of a failed settings write, in Swedish: the system's error worded for the player, or
// the failure's own text.
std::string innstillingsfeiltekst(const Status& feil);

// The outcomes of the writes of one change: the first failure among them is shown (caption "Fel")
// and `deretter` follows once it is read (UiTjenester, with `kontekst`); when every write
// succeeded `deretter` runs at once.
void meldInnstillingsfeil(const IniFil& ini, const std::vector<Status>& utfall, QObject* kontekst,
                          std::function<void()> deretter);

}  // namespace platform
