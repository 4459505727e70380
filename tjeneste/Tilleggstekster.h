#pragma once
// The captions of a base row's additions as the base-row panel lists them: additions 1-3 and 5-12
// (addition 4 is reserved). Entry k of the base-row failure record (engine::Utgangsfeil) belongs
// to caption k (1..11); the panel and the prize control's miss analysis both show them.
namespace tjeneste {

inline constexpr int kTilleggRader = 11;
inline constexpr const char* kTilleggstekster[kTilleggRader] = {"Antal 1",
                                                                "Antal X",
                                                                "Antal 2",
                                                                "Antal 1 rad",
                                                                "Antal X rad",
                                                                "Antal 2 rad",
                                                                "Ant. 1/X/2 rad [1]",
                                                                "Ant. 1/X/2 rad [2]",
                                                                "Ant. rätt i rad [1]",
                                                                "Ant. rätt i rad [2]",
                                                                "S:a poäng"};

}  // namespace tjeneste
