#include "Lagring.h"

#include "Systemfil.h"
#include "platform/Cp1252.h"

namespace storage {

std::filesystem::path filnavnSti(const engine::SystemRec& sys) {
  return std::filesystem::path(platform::fraCp1252(sys.Filnavn.bytes()));
}

void settFilnavn(engine::SystemRec& sys, const std::filesystem::path& sti) {
  sys.Filnavn.sett(platform::tilCp1252(sti.string()));
}

Lagring LagreSystem(engine::SystemRec& sys, std::string_view beskrivelse, const std::filesystem::path& mappe,
                    Dagtype dag) {
  Lagring l;
  std::string navn = platform::tilCp1252(beskrivelse);
  if (navn.size() > sizeof sys.Navn.tegn) navn.resize(sizeof sys.Navn.tegn);
  if (navn == sys.Navn.bytes() && sys.Filnavn.lengde != 0) {
    l.maal = filnavnSti(sys);
  } else {
    sys.Navn.sett(navn);
    l.maal = NesteFilnavn(mappe, dag);
    settFilnavn(sys, l.maal);
  }
  l.resultat = SkrivSystemfil(l.maal, sys, true);
  return l;
}

}  // namespace storage
