#pragma once
// The upload of the played rows to Tandrel Live inside the submission: its outcome is told in its
// own messages and never stops the submission.
#include <cstdint>
#include <span>

#include "engine/Rekke.h"
#include "output/Live.h"

namespace output {

void lastOppLive(const Liveinndata& inn, std::span<const engine::Rekke> rader, std::int32_t kuponger);

}  // namespace output
