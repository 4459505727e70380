#pragma once
// What the main window offers the feature windows (printing, submission, statistics and the
// like): the system being edited, the guarantee choice, the teams and the info line as the window
// shows them, the round, the folders and settings, and running long work with progress and
// cancel. A feature window is handed this when it is opened and needs nothing else of the module,
// so it can be written and tested against a fake.
#include <QString>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>

#include "engine/garanti/GarantiStat.h"
#include "platform/IniFil.h"

class QWidget;

namespace engine {
struct StatListe;
}  // namespace engine

namespace matchdata {
struct Kupongdata;
}

namespace kovanta {

// Moves the progress window's gauge (percent) from work that the engine's hooks do not see. Safe
// to call from the worker.
using Framdriftsmelder = std::function<void(int prosent)>;
// Long work, run on a worker thread: it may read the system and the statistics, but never touch a
// window; what it makes it keeps for its end.
using Langtarbeid = std::function<void(const Framdriftsmelder&)>;
// The end of long work, on the window's thread: `feil` holds what the work threw, empty when nothing.
using Arbeidsslutt = std::function<void(std::exception_ptr feil)>;
// How long work shows while it runs: a progress window with its "Avbryt", one without, or the
// hourglass alone (work the player waits for without a window; it stops only when the main
// window goes).
enum class Framdriftsvisning : std::uint8_t { MedAvbryt, UtenAvbryt, Inget };

class Grensesnitt {
 public:
  virtual ~Grensesnitt();

  // The main window: the owner of the feature windows.
  [[nodiscard]] virtual QWidget& vindu() = 0;

  // The system being edited, and the engine that holds it with its played rows.
  [[nodiscard]] virtual const engine::SystemRec& system() const = 0;
  [[nodiscard]] virtual engine::Motor& motor() = 0;
  // Takes what the player has typed in the main window into the system before it is read.
  virtual void lesRedigering() = 0;

  // The guarantee choice (TypeRed): its index and the text it shows.
  [[nodiscard]] virtual int garantivalg() const = 0;
  [[nodiscard]] virtual QString garantitekst() const = 0;
  // Brings the guarantee figures of the played rows up to date under the progress window unless
  // they are, then `videre` runs: true with the figures in, false when the player cancelled (the
  // figures then stay as they were) or other work runs. It may run before the call returns.
  virtual void garantifigurer(std::function<void(bool klare)> videre) = 0;

  // A team name of match 1..13 as the main window shows it: side 1 home, side 2 away.
  [[nodiscard]] virtual QString lagnavn(int kamp, int side) const = 0;
  // The info line under the grids (Lbl_Infotekst).
  [[nodiscard]] virtual QString infolinje() const = 0;
  // The main window is at the advanced level.
  [[nodiscard]] virtual bool avansert() const = 0;

  // The round's coupon information: games, rounds and game stops.
  [[nodiscard]] virtual const matchdata::Kupongdata& kupong() const = 0;
  [[nodiscard]] virtual std::filesystem::path programmappe() const = 0;
  [[nodiscard]] virtual std::filesystem::path statmappe() const = 0;
  // The past draws that the statistics windows share.
  [[nodiscard]] virtual engine::StatListe& statistikk() = 0;
  // The module's settings file (Inifiler/Kovanta.ini).
  [[nodiscard]] virtual platform::IniFil oppsett() const = 0;

  // The module runs long work or waits for an answer: a command that would start other work does
  // nothing then.
  [[nodiscard]] virtual bool opptatt() const = 0;
  // Starts long work on a worker and returns at once: the module busy and the main window closed
  // until it ends, the hourglass, unless `vindu` is Inget a progress window captioned `tittel`
  // over the main window (its "Avbryt" sets the engine's cancel flag), the engine's messages shown
  // when the work is done. Then `slutt` runs, unless the main window went first. False, and
  // nothing runs, while the module is busy.
  virtual bool kjorMedFramdrift(const QString& tittel, Framdriftsvisning vindu, Langtarbeid arbeid,
                                Arbeidsslutt slutt) = 0;
};

// The sign distribution of the played rows, walked on a worker under the hourglass alone; then
// `videre` has it on the window's thread. Nothing follows while the module is busy, when the walk
// failed or when the main window went first.
void medTegnfordeling(Grensesnitt& hoved, std::function<void(const engine::Tegnfordeling&)> videre);

}  // namespace kovanta
