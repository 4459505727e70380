#pragma once
// The words of the price computation: what the engine and the price fit report as facts, as the
// player reads them in a message box.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Motor.h"
#include "engine/Rekke.h"

namespace tjeneste {

inline constexpr std::string_view kObs = "OBS";
inline constexpr std::string_view kFel = "Fel";

// Once for each base row without signs whose limits the computation cleared.
inline constexpr std::string_view kTomUtgangTekst =
    "Du har satt min-/maxbegränsningar på tomma utgångsrader. Dessa värden nollställs vid prisberäkning!";

// The price fit raised the number of rows to the minimum.
inline constexpr std::string_view kMinimumTekst =
    "Du har överskridit maximal garantireduktion - systempriset sätts till minimum!";

using Meldingsfunksjon = std::function<void(std::string_view tittel, std::string_view tekst)>;

// Confirming the price fit with `verdi` rows of `systemrekker` (engine::bekreftSpillFor), telling
// the player when the number was raised to the minimum.
std::int64_t bekreftSpillFor(std::int64_t verdi, std::int64_t systemrekker, const Meldingsfunksjon& melding);

// The price computation could not be finished: memory ran out, or another failure (its reason
// follows the text).
inline constexpr std::string_view kMinnetTekst = "Minnet räcker inte till för att beräkna systemet.";
inline constexpr std::string_view kIkkeFullfortTekst = "Beräkningen kunde inte slutföras: ";

// A row the guarantee reduction left unguaranteed.
inline constexpr std::string_view kIkkeGarantertTittel = "Varning";
std::string ikkeGarantertTekst(engine::Rekke rad, std::string_view supportEpost);

// Engine hooks whose notices arrive worded, as the caption and text of a message box.
class Kroker : public engine::Kroker {
 public:
  // supportEpost: the maker's support address, which the warning of an unguaranteed row names.
  explicit Kroker(std::string supportEpost) : supportEpost_(std::move(supportEpost)) {}

  virtual void melding(std::string_view tittel, std::string_view tekst) = 0;
  void ikkeGarantert(engine::Rekke rad) final;

 private:
  std::string supportEpost_;
};

}  // namespace tjeneste
