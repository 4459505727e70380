#pragma once
// Writes of settings the player has just changed (in a settings dialog, a team editor, the
// submission dialog): a write that fails is not passed over in silence as the program's own
// bookkeeping is, but reaches the player as one Swedish message naming the file and the reason.
#include <string>
#include <system_error>
#include <vector>

#include "platform/IniFil.h"

namespace platform {

// The reason of a failed settings write, in Swedish.
std::string innstillingsfeiltekst(std::error_code feil);

// The outcomes of the writes of one change: the first failure among them is shown (caption "Fel").
// True when every write succeeded.
bool meldInnstillingsfeil(const IniFil& ini, const std::vector<std::error_code>& utfall);

}  // namespace platform
