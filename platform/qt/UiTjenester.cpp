#include "UiTjenester.h"

#include <system_error>

#include "Dialogkjoring.h"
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

std::filesystem::path medFiltersEndelse(const Lagringsvalg& valg, std::string_view filter) {
  if (valg.fil.has_extension() || valg.filtertype < 0) return valg.fil;
  // The chosen type's first pattern, "(*.txt)" or "(*.txt *.text)".
  std::string_view type = filter;
  for (int i = 0; i < valg.filtertype; ++i) {
    const auto skille = type.find(";;");
    if (skille == std::string_view::npos) return valg.fil;
    type.remove_prefix(skille + 2);
  }
  type = type.substr(0, type.find(";;"));
  const auto start = type.find("(*.");
  if (start == std::string_view::npos) return valg.fil;
  const std::string_view endelse = type.substr(start + 3, type.find_first_of(" )", start + 3) - (start + 3));
  if (endelse.empty() || endelse.find('*') != std::string_view::npos) return valg.fil;
  std::filesystem::path ut = valg.fil;
  ut += "." + std::string(endelse);
  return ut;
}

void UiTjenester::erstatte(const std::filesystem::path& fil, QObject* kontekst, std::function<void(bool)> deretter) {
  std::error_code feil;
  if (!std::filesystem::exists(fil, feil)) {
    senere(kontekst, [deretter = std::move(deretter)] { deretter(true); });
    return;
  }
  bekreft(fil.filename().string() + " finns redan.\nVill du ersätta den?", kontekst, std::move(deretter));
}

UiTjenester& ui() {
  if (installert) return *installert;
  static UiQt qt;
  return qt;
}

void settUi(UiTjenester* tjenester) { installert = tjenester; }

}  // namespace platform
