#include "Httpfeil.h"

namespace platform {

std::string feilmelding(const HttpSvar& svar) {
  switch (svar.feil) {
    case HttpFeil::Ingen: break;
    case HttpFeil::IkkeKonfigurert: return "Ingen server är inställd för den här tjänsten.";
    case HttpFeil::Tilkobling:
      return "Det går inte att ansluta till servern. Kontrollera att du är ansluten till Internet.";
    case HttpFeil::Brutt:
      return "Förbindelsen med servern bröts. Kontrollera om det du skickade kom fram innan du försöker igen.";
    case HttpFeil::UgyldigVert: return "Servern kunde inte hittas. Kontrollera att du är ansluten till Internet.";
    case HttpFeil::Tidsavbrudd: return "Servern svarade inte i tid. Försök igen senare.";
    case HttpFeil::Avbrutt: return "Överföringen avbröts.";
    case HttpFeil::Status:
      return "Servern svarade med ett fel (HTTP " + std::to_string(svar.status) + "). Försök igen senare.";
    case HttpFeil::Tomt: return "Servern skickade ett tomt svar. Försök igen senare.";
    case HttpFeil::Fil: return "Svaret från servern kunde inte sparas på disken.";
    case HttpFeil::ForStor: return "Svaret från servern är för stort.";
    case HttpFeil::Usikker: return "Servern kan inte nås på en säker väg (https).";
    case HttpFeil::Generell: break;
  }
  return "Kommunikationen med servern misslyckades. Försök igen senare.";
}

}  // namespace platform
