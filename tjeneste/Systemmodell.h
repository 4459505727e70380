#pragma once
// The system being edited: the one place where an edit changes the motor's record. It applies the
// editing rules (a limit takes 0..255, Min and Max stay coupled, the sign counts, categories and
// base-row figures follow, every edit makes the computed result stale) and tells its listeners
// what changed. No Qt, so the window's item models and the command-line tool share the rules, and
// no files: the saves are Systemlagring.h's.
// Loads, computations and resets done on the motor by others are announced with `lastet`.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Betingelser.h"
#include "engine/Modell.h"
#include "engine/Motor.h"

namespace tjeneste {

// Limits of one row (or column) after an edit: a Min raised above the Max raises the Max, a Max
// lowered below the Min lowers the Min.
struct Grenser {
  int min;
  int max;
};
Grenser kobleMinMax(Grenser g, bool minEndret);

// What an edit or a load touched.
enum class Del : std::uint8_t {
  Tegn,          // the sign frame
  Poeng,         // the points frame
  Grenser,       // the points sum, the conditions, the category limits
  Utgang,        // one base row (Endring::utgang)
  Garanti,       // the guarantee choice and its optimizing
  Opplysninger,  // the game, round, name, level and what a save records: no row depends on them
  Resultat,      // the computed result forgotten, the rows unchanged
  Alt,           // anything
};

struct Endring {
  Del del = Del::Alt;
  int utgang = 0;         // Del::Utgang: 1..240
  bool redigert = false;  // an edit: the computed result is stale
};

class Systemmodell {
 public:
  using Lytter = std::function<void(const Endring&)>;

  explicit Systemmodell(engine::Motor& motor) : motor_(motor) {}
  Systemmodell(const Systemmodell&) = delete;
  Systemmodell& operator=(const Systemmodell&) = delete;

  [[nodiscard]] const engine::SystemRec& sys() const { return motor_.sys; }
  [[nodiscard]] engine::Motor& motor() { return motor_; }

  // A listener hears every change until it is removed by the number it got.
  int lytt(Lytter lytter);
  void fjern(int nummer);

  // Signs: base row 0 is the sign frame, 1..240 a base row; match 1..13, sign 1..3.
  [[nodiscard]] bool merket(int utgang, int kamp, int tegn) const;
  void settMerke(int utgang, int kamp, int tegn, bool merke);
  // Points 0..3 of a sign of the points frame.
  [[nodiscard]] int poeng(int kamp, int tegn) const;
  void settPoeng(int kamp, int tegn, int poeng);

  // Limits; each is refused (false, nothing changes) outside 0..255.
  bool settPoengsum(bool min, int verdi);
  bool settBetingelse(const engine::Betingelse& b, bool min, int verdi);
  bool settBetingelseKategori(const engine::Betingelse& b, int kategori);
  bool settKategorigrense(int kategori, bool min, int verdi);  // kategori 1..9
  bool settRatt(int utgang, bool min, int verdi);
  bool settUtgangKategori(int utgang, int kategori);
  // An addition (index into UtgangRec::Tillegg) of a base row.
  bool settTillegg(int utgang, int tillegg, bool min, int verdi);

  // The guarantee list's entry 0..4 (a new choice clears the price fit's) and its optimizing.
  void settGarantiValg(int valg);
  void settOptimerGaranti(bool optimer);

  // The system's particulars. They change no rows, so they never make the result stale; a level
  // raised only opens tables (closing one is lukkNivaa).
  void settSpel(int spel);
  void settOmgang(std::int32_t omgang);
  void settNivaa(std::uint8_t nivaa);
  // A system without a name or a file of its own (a new one).
  void utenNavn();
  // A system whose next save makes a file of its own rather than write over the stored one.
  void utenFil();
  // What a save records: whether the system was handed in, its weeks and row price.
  void settInnlevert(bool innlevert);
  void settInnsats(std::uint8_t antallUker, std::uint8_t radpris);
  // A save (Systemlagring.h) wrote the system as `skrevet`: the name, the file and the marker it
  // wrote into it, and a distribution file's draw and game, become the system's.
  void lagret(const engine::SystemRec& skrevet);
  // The conditions and base rows in use marked again (a base row's additions flag among them), as
  // when the base-row panel closes.
  void merkAktive();

  // Resets a part of the system, one base row (or only its additions), or closes down to a level.
  void nullstill(engine::Nullstilling del);
  void nullstillUtgang(int utgang, bool bareTillegg);
  void lukkNivaa(const std::vector<engine::Nullstilling>& deler, std::uint8_t nivaa);
  // The base-row clipboard: copy and paste signs, limits, category and additions.
  void kopierUtgang(int utgang);
  void limInnUtgang(int utgang);

  // What the computation needs written before it runs: the category counts and the guarantee
  // of the list's entry `garantiValg` (0 for an entry outside the list), the sign counts.
  void samle(int garantiValg);
  // The record was replaced or changed on the motor (a file, a computation): every view refreshes.
  void lastet();
  // The computed result no longer holds (another game, a failed or cancelled computation, a
  // system opened to be computed again): its system rows go, the rows stay.
  void glemResultat();

 private:
  [[nodiscard]] engine::SystemRec& rec() { return motor_.sys; }
  // The rules every edit ends with, then the listeners.
  void redigert(Endring endring);
  void meld(const Endring& endring);

  engine::Motor& motor_;
  std::vector<std::pair<int, Lytter>> lyttere_;
  int nesteNummer_ = 1;
};

}  // namespace tjeneste
