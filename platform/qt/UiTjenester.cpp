#include "UiTjenester.h"

#include "UiQt.h"

namespace platform {
namespace {
UiTjenester* installert = nullptr;
}  // namespace

UiTjenester& ui() {
  if (installert) return *installert;
  static UiQt qt;
  return qt;
}

void settUi(UiTjenester* tjenester) { installert = tjenester; }

}  // namespace platform
