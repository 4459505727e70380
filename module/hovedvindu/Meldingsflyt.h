#pragma once
// The shapes the module's flows share where they tell the player something and go on once it is
// read. Nothing here waits: the box opens modal to the player and what follows runs from the event
// loop after the answer, and not at all once `kontekst` (the window the flow belongs to) is gone.
#include <functional>

#include "platform/Status.h"

class QObject;

namespace kovanta {

// A failure is told, and `videre` follows once it is read; without one `videre` runs at once.
void etterFeil(const platform::Status& r, QObject* kontekst, std::function<void()> videre);

// The notice about draw numbers the first times it is due (storage::TaVarsel), then `videre`.
void etterVarselOmgang(QObject* kontekst, std::function<void()> videre);

}  // namespace kovanta
