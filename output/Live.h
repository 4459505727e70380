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

// A value as a form field carries it (application/x-www-form-urlencoded, UTF-8): letters, digits
// and - . _ ~ as they are, a blank as "+", every other byte as "%" and two hexadecimal digits.
std::string skjemaverdi(std::string_view utf8);

// The field lines name=value in their order, each value URL-encoded, so that no text the player
// typed (a system named "V&rt system=1+2", a "+" in an address) adds or changes a field.
std::vector<std::string> livefelter(const Liveinndata& inn, std::span<const engine::Rekke> rader);

// The lines joined with "&" (UTF-8).
std::string livekropp(const std::vector<std::string>& felter);

// The longest nick taken from the service's answer.
constexpr std::size_t kNickLengde = 30;

struct Livesvar {
  // Mislykket: no answer, an empty one, or one that is none of the others (a page, a text that
  // is no nick): the upload failed.
  enum class Art { Id, NickBrukt, IkkeRegistrert, Feil, Nick, Mislykket };
  Art art = Art::Mislykket;
  std::string verdi;  // the identifier (at most 20 characters) or the nick the service answered
};

// The answer decides by its start; any other answer is the nick registered for the address when
// it is a short name (platform::gyldigKortnavn), else the upload failed: an answer is stored as
// the nick only when it is one.
Livesvar tolkLivesvar(std::string_view svar);

// The system's live page, as shown ("/se/sport/live/?coupon=") and as copied ("/se/sport/live?coupon=").
std::string livesideVist(std::string_view webvert, std::string_view id);
std::string livesideKopiert(std::string_view webvert, std::string_view id);

// The message the player sees for an answer; support is the maker's support e-mail address.
std::string livemelding(const Livesvar& svar, std::string_view webvert, std::string_view support);
// A failed upload, and any other failure of it.
std::string liveUkjentFeil(std::string_view support);

}  // namespace output
