#include "Grensesnitt.h"

namespace kovanta {

// Out of line, so the interface's type information lives in one library.
Grensesnitt::~Grensesnitt() = default;

}  // namespace kovanta
