#pragma once
// The upload of the played rows to the maker's live service: the form fields, the body and what
// the service's plain-text answer means.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rekke.h"

namespace output {

// The live service takes fewer coupons than this.
constexpr std::int32_t kLiveMaksKuponger = 1200;
inline constexpr const char* kLiveForMange = "Du kan skicka max 12 000 rader till Tandrel Live";

struct Liveinndata {
  std::string epost;
  std::string nick;
  std::string systemnavn;
  int produkt = 1;          // 1 Stryktipset, 2 Europatipset
  std::int32_t omgang = 0;  // the game's draw number
  std::string spelstopp;    // the game's close-time text (UTF-8)
};

// A row as the live service takes it: a digit per match, 1 for "1", 2 for "X", 4 for "2".
std::string liverad(engine::Rekke rad);

// The close-time text with every "kl." removed, case ignored.
std::string utenKl(std::string_view spelstopp);

// The field lines name=value in their order, the values as they are.
std::vector<std::string> livefelter(const Liveinndata& inn, std::span<const engine::Rekke> rader);

// The lines joined with "&" (UTF-8).
std::string livekropp(const std::vector<std::string>& felter);

struct Livesvar {
  enum class Art { Id, NickBrukt, IkkeRegistrert, Feil, Nick };
  Art art = Art::Nick;
  std::string verdi;  // the identifier (at most 20 characters) or the nick the service answered
};

Livesvar tolkLivesvar(std::string_view svar);

// The system's live page, as shown ("/se/sport/live/?coupon=") and as copied ("/se/sport/live?coupon=").
std::string livesideVist(std::string_view webvert, std::string_view id);
std::string livesideKopiert(std::string_view webvert, std::string_view id);

// The message the player sees for an answer; support is the maker's support e-mail address.
std::string livemelding(const Livesvar& svar, std::string_view webvert, std::string_view support);
// Any other failure of the upload.
std::string liveUkjentFeil(std::string_view support);

}  // namespace output
