#pragma once
// What the main window offers the feature windows (printing, submission, statistics and the
// like): the system being edited, the guarantee choice, the teams and the info line as the window
// shows them, the round, the folders and settings, and running long work with progress and
// cancel. A feature window is handed this when it is opened and needs nothing else of the module,
// so it can be written and tested against a fake.
#include <QString>
#include <filesystem>
#include <functional>

#include "platform/IniFil.h"

class QWidget;

namespace engine {
class Motor;
struct StatListe;
struct SystemRec;
}  // namespace engine

namespace matchdata {
struct Kupongdata;
}

namespace platform {
class Timeglass;
}

namespace kovanta {

// Moves the progress window's gauge (percent) from work that the engine's hooks do not see.
using Framdriftsmelder = std::function<void(int prosent)>;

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
  // they are; false when the player cancelled.
  virtual bool garantifigurer() = 0;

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

  // Runs long work and returns when it has ended: the main window closed, a progress window
  // captioned `tittel` over it (its "Avbryt", shown when `avbrytbar`, sets the engine's cancel
  // flag), and the engine's messages shown with the hourglass lifted while they are on screen.
  virtual void kjorMedFramdrift(const QString& tittel, platform::Timeglass& timeglass, bool avbrytbar,
                                const std::function<void(const Framdriftsmelder&)>& arbeid) = 0;
};

}  // namespace kovanta
