#pragma once
// Every key the module keeps in its settings file Inifiler/Kovanta.ini and in the shared web
// settings file Inifiler/WebIni.ini, each with its default, so callers name keys instead of
// spelling sections and keys. Each read or write is one access to the file (IniFil).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "IniFil.h"

namespace platform {

// The settings files and folders under the program folder.
std::filesystem::path kovantaIniSti();        // Inifiler/Kovanta.ini
std::filesystem::path webIniSti();            // Inifiler/WebIni.ini
std::filesystem::path standardSystemmappe();  // Kovanta/System
std::filesystem::path standardStatmappe();    // Stat

// The module settings file and the web settings file of the current program folder.
IniFil kovantaIni();
IniFil webIni();

// A whole-number key and its default.
struct HeltallNokkel {
  std::string seksjon;
  std::string nokkel;
  int standard;

  [[nodiscard]] int les(const IniFil& ini) const { return ini.lesHeltall(seksjon, nokkel, standard); }
  Status skriv(const IniFil& ini, int verdi) const { return ini.skrivHeltall(seksjon, nokkel, verdi); }
};

// A text key (UTF-8 in and out) and its default.
struct TekstNokkel {
  std::string seksjon;
  std::string nokkel;
  std::string standard;

  [[nodiscard]] std::string les(const IniFil& ini) const { return ini.lesTekst(seksjon, nokkel, standard); }
  Status skriv(const IniFil& ini, std::string_view verdi) const {
    return ini.skrivTekst(seksjon, nokkel, verdi);
  }
};

// The day type of the main window: "Lørdag" (Stryktipset), "Søndag" (Europatipset), "Spesial".
// It picks the team section, the working copy and the saved file's letter and extension.
enum class Dagtype { Lordag, Sondag, Spesial };

// Keys of Inifiler/Kovanta.ini.
namespace kovanta {

// Oppsett: window positions (-100 = not stored), the selected game, the draw number at close and
// how often the notice about draw numbers has been shown.
inline const HeltallNokkel MainTop{"Oppsett", "MainTop", -100};
inline const HeltallNokkel MainLeft{"Oppsett", "MainLeft", -100};
inline const HeltallNokkel InfoTop{"Oppsett", "InfoTop", -100};
inline const HeltallNokkel InfoLeft{"Oppsett", "InfoLeft", -100};
inline const HeltallNokkel Dag{"Oppsett", "Dag", 0};  // 0 Stryktipset, 1 Europatipset
inline const HeltallNokkel Omgang{"Oppsett", "Omgang", 99999};
inline const HeltallNokkel Varsel{"Oppsett", "Varsel", 0};

// Data: the folders of the saved systems and of the statistics tables.
TekstNokkel Systemmappe();  // default: program folder + Kovanta/System
TekstNokkel Statmappe();    // default: program folder + Stat

// Status1 (Stryktipset) and Status2 (Europatipset): start time of match 1..13.
TekstNokkel Status(int spel, int kamp);

// Stop: 1 asks the launcher to unload the module.
inline const HeltallNokkel StopKovanti{"Stop", "Kovanti", 0};
// Beregner: 1 while a price computation runs.
inline const HeltallNokkel BeregnerPris{"Beregner", "Pris", 0};

// AutomatPos: position of the price-fit window.
inline const HeltallNokkel AutomatLeft{"AutomatPos", "Left", -1};
inline const HeltallNokkel AutomatTop{"AutomatPos", "Top", -1};

// Analyse: last choices of the two statistics tests.
HeltallNokkel AnalyseType(int dialogensValg);  // default: the dialog's current choice
inline const HeltallNokkel AnalyseLag{"Analyse", "Lag", 0};
inline const HeltallNokkel AnalyseSpill{"Analyse", "Spill", 0};
inline const HeltallNokkel AnalyseTType{"Analyse", "T_Type", 0};
inline const HeltallNokkel AnalyseTFra{"Analyse", "T_Fra", -1};
inline const HeltallNokkel AnalyseTTil{"Analyse", "T_Til", -1};
inline const HeltallNokkel AnalyseTLag{"Analyse", "T_Lag", 0};

// Utskrift: the last chosen print and the coupon overview window's layout and position.
inline const HeltallNokkel UtskriftType{"Utskrift", "Type", 0};
inline const HeltallNokkel UtskriftCols{"Utskrift", "Cols", 2};
inline const HeltallNokkel UtskriftRows{"Utskrift", "Rows", 2};
// Default: the window's design value.
HeltallNokkel UtskriftLeft(int designverdi);
HeltallNokkel UtskriftTop(int designverdi);
HeltallNokkel UtskriftHeight(int designverdi);
HeltallNokkel UtskriftWidth(int designverdi);
// Utskrift_2: font of the listing and its print.
inline const TekstNokkel UtskriftFont{"Utskrift_2", "Font", "Courier New"};
inline const HeltallNokkel UtskriftSize{"Utskrift_2", "Size", 8};

// Lag, SLag, oLag: home (H1..H13) and away (B1..B13) teams of the coupon of a day type.
TekstNokkel Hjemmelag(Dagtype dag, int kamp);
TekstNokkel Bortelag(Dagtype dag, int kamp);

// Proxy: the update dialog's proxy.
inline const HeltallNokkel ProxyPort{"Proxy", "Port", 0};
inline const TekstNokkel ProxyAdresse{"Proxy", "Adresse", ""};

// Premie: the prize window's position (default: the caller's) and "0" = automatic calculation on.
HeltallNokkel PremieTop(int standard);
HeltallNokkel PremieLeft(int standard);
inline const TekstNokkel PremieAuto{"Premie", "Auto", "0"};

// Optimering: the work of the optimized guarantee reduction's search in millions of looked-at
// rows (more work, fewer rows and more time).
HeltallNokkel OptimeringInnsats(int standardMillioner);
// That work in looked-at rows, never below 0; the default given in looked-at rows.
std::int64_t optimeringsinnsats(const IniFil& ini, std::int64_t standard);

// Premie13: payout per row with 13, 12, 11 and 10 right, and the result marks of the 13 matches.
TekstNokkel Utbetaling(int ratt);  // ratt 10..13
inline const TekstNokkel PremieRekke{"Premie13", "Rekke", ""};
// The round those results, scores and marks are of; 0 when not known (a file of earlier versions).
inline const HeltallNokkel PremieOmgang{"Premie13", "Omgang", 0};

// Resultat13: home (h1..h13) and away (b1..b13) goals.
TekstNokkel Hjemmemal(int kamp);
TekstNokkel Bortemal(int kamp);

}  // namespace kovanta

// Keys of Inifiler/WebIni.ini that the module uses.
namespace webini {

// Http: the proxy of web requests; the port counts only when a proxy is set.
inline const TekstNokkel HttpProxy{"Http", "Proxy", ""};
inline const HeltallNokkel HttpProxyPort{"Http", "ProxyPort", 0};

// Spill: whether to remember the player's data, and that data.
inline const HeltallNokkel HuskSpillekortnummer{"Spill", "HuskSpillekortnummer", 1};
inline const TekstNokkel Nick{"Spill", "Nick", ""};
inline const TekstNokkel Epost{"Spill", "Epost", ""};

// Innlevering: the seven-digit agent number under which the maker hands in games at Svenska Spel
// (a placeholder until an installation sets its own).
inline const TekstNokkel Ombud{"Innlevering", "Ombud", "0000000"};

// Support: the maker's support e-mail address (a placeholder until an installation sets its own).
inline const TekstNokkel SupportEpost{"Support", "Epost", "support@dezovud.example"};

// Server: host names of the maker's web server; empty = not configured.
inline const TekstNokkel ServerData{"Server", "Data", ""};
inline const TekstNokkel ServerRelay{"Server", "Relay", ""};
inline const TekstNokkel ServerWeb{"Server", "Web", ""};

}  // namespace webini

}  // namespace platform
