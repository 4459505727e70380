#pragma once
// What the play schedule documents, without drawing it: the two-column tables of the active
// reduction conditions and of the base rows' additions, the used base rows and categories, and
// the order of the schedule's sections.
#include <string>
#include <vector>

#include "engine/SystemRec.h"

namespace output {

// One entry of a two-column table: caption, minimum, maximum, third value (the condition's
// category, or the base row's number) and group (1..3 for the reduction table, the base row's
// number for the additions). An empty caption is an empty slot; its group is 0.
struct Felt {
  std::string tekst;
  int min = 0;
  int max = 0;
  int tredje = 0;
  int gruppe = 0;
  [[nodiscard]] bool tom() const { return tekst.empty(); }
};

struct Tabellrad {
  Felt venstre;
  Felt hoyre;
};

constexpr std::size_t kMaksReduksjonsrader = 60;

// Every active condition, block by block: the first block of group 1 to the left from the top,
// the second to the right when the first had lines, further blocks of the group to the shorter
// column; the first block of groups 2 and 3 to the left below the longer column. At most 60 rows.
std::vector<Tabellrad> reduksjonstabell(const engine::SystemRec& sys);

// The restricting additions of the used base rows with TilleggAktiv, base row by base row,
// alternating between the columns.
std::vector<Tabellrad> tilleggstabell(const engine::SystemRec& sys);

// Base rows (1..240) with a marked sign on any match.
std::vector<int> brukteUtganger(const engine::SystemRec& sys);
// Categories (1..9) whose Min is above 0 or Max below 49, and whose Antall is not 0.
std::vector<int> brukteKategorier(const engine::SystemRec& sys);
// The points-sum limits restrict.
bool poengsumBegrenset(const engine::SystemRec& sys);

enum class Seksjon { Kamper, Poengsum, Reduksjoner, Utganger, Tillegg, Kategorier };

// The sections in print order, by the transitions between them; avansert: the advanced level.
std::vector<Seksjon> seksjoner(const engine::SystemRec& sys, const std::vector<Tabellrad>& reduksjoner,
                               const std::vector<Tabellrad>& tillegg, bool avansert);

// The subtitle: game, the first eight characters of the close time, the price and the guarantee.
std::string skjemaTittel(const std::string& spel, const std::string& spelstopp, int systemrekker,
                         const std::string& garanti);

}  // namespace output
