#include "Innstillingsfeil.h"

#include <algorithm>
#include <utility>

#include "UiTjenester.h"

namespace platform {

std::string innstillingsfeiltekst(const Status& status) {
  const std::error_code feil = status.systemfeil();
  if (!feil) return status.tekst();
  if (feil == std::errc::permission_denied || feil == std::errc::operation_not_permitted) return "åtkomst nekad";
  if (feil == std::errc::read_only_file_system) return "filsystemet är skrivskyddat";
  if (feil == std::errc::no_space_on_device) return "disken är full";
  if (feil == std::errc::is_a_directory) return "där filen ska ligga finns en mapp";
  return "systemfel " + std::to_string(feil.value()) + " (" + feil.message() + ")";
}

void meldInnstillingsfeil(const IniFil& ini, const std::vector<Status>& utfall, QObject* kontekst,
                          std::function<void()> deretter) {
  const auto forste = std::find_if(utfall.begin(), utfall.end(), [](const Status& s) { return !s.ok(); });
  if (forste == utfall.end()) {
    if (deretter) deretter();
    return;
  }
  ui().feil("Inställningarna kunde inte sparas i " + ini.sti().string() + ": " + innstillingsfeiltekst(*forste) + ".",
            kontekst, std::move(deretter));
}

}  // namespace platform
