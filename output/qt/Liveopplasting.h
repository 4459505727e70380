#pragma once
// The upload of the played rows to Tandrel Live inside the submission: its outcome is told in one
// message of its own and never stops the submission. A try is repeated only when its connection
// never got through; an answer that is no nick is never stored as one.
#include <cstdint>
#include <span>

#include "engine/Rekke.h"
#include "output/Live.h"

namespace output {

void lastOppLive(const Liveinndata& inn, std::span<const engine::Rekke> rader, std::int32_t kuponger);

}  // namespace output
