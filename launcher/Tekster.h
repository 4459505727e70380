#pragma once
// Texts the launcher shows in more than one place.
#include <string_view>

namespace launcher::tekster {

inline constexpr std::string_view kProgramnavn = "Rekkoravia i Dezovud";
inline constexpr std::string_view kReaderHamtas = "Acrobat Reader kan hämtas gratis från get.adobe.com/se/reader.";
inline constexpr std::string_view kTilkoblingsfeil =
    "Programmet kan inte ansluta till webbservern. Kontrollera att du är ansluten till Internet!\r\n"
    "Om du har installerat en brandvägg, kontrollera att den inte spärrar programmets åtkomst.\r\n"
    "Om du är ansluten via en Proxyserver, klicka på \"Inställningar\" och fyll i värdena.\r\n"
    "Är du rätt ansluten och det ändå inte fungerar kan du försöka igen senare.";
inline constexpr std::string_view kSenasteVersjon = "Du har den senaste versionen av alla programmen!";

}  // namespace launcher::tekster
