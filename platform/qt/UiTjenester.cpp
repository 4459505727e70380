#include "UiTjenester.h"

#include "UiQt.h"

namespace platform {
namespace {
UiTjenester* installert = nullptr;
}  // namespace

Ikon meldingsikon(std::string_view tittel) {
  if (tittel == "Fel") return Ikon::Feil;
  if (tittel == "OBS") return Ikon::Advarsel;
  // A message has only OK: even one captioned "Bekräfta" asks nothing.
  return Ikon::Informasjon;
}

UiTjenester& ui() {
  if (installert) return *installert;
  static UiQt qt;
  return qt;
}

void settUi(UiTjenester* tjenester) { installert = tjenester; }

}  // namespace platform
