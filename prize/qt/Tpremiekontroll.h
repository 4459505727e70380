#pragma once
// Tpremiekontroll, "Vinstkontroll": the computed system against the results of a round. The
// result table (teams, scores, marks, statuses) and the payouts come from Svenska Spel's draw
// service, from the player's hand or from the window's last use; "&Beräkna" counts the wins.
// The table only ever shows what belongs to the round named above it. A round switch closes the
// window with kRundebytte, and its opener opens it again at once. A fetch answers from the event
// loop while the window stays open; a fetch of another round ends the one under way, whose answer
// is then dropped, and closing the window drops any.
#include <QDialog>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Motor.h"
#include "matchdata/Kupongdata.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Http.h"
#include "prize/Resultattabell.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

namespace diagram {
class Diagramrute;
}

namespace prize {

class Tpremiekontroll : public QDialog {
  Q_OBJECT

 public:
  struct Grunnlag {
    engine::Motor& motor;           // the system: frame, draw number, conditions, rows
    matchdata::Kupongdata& kupong;  // the main window's coupon and the matches' start times
    int spill;                      // the main window's game: 1 Stryktipset, 2 Europatipset
    std::filesystem::path programmappe;
    platform::IniFil oppsett;  // the module's settings: results, payouts, position
    platform::Dagtype dag;     // the main window's coupon day: the team section written on closing
    QString spelstopp;         // the main window's closing-time line
    // Shows teams taken into the coupon in the main window's match rows.
    std::function<void(int kamp, const QString& hjemme, const QString& borte)> visLag;
    platform::HttpOppsett nett;  // the draw service's client: proxy, deadline, size cap
  };

  // The result of a close for a round switch.
  static constexpr int kRundebytte = 2;
  static constexpr int kIntervallMs = 60000;

  Tpremiekontroll(QWidget* eier, Grunnlag grunnlag);
  ~Tpremiekontroll() override;

  // Escape, the close button and "&Stäng": the closing steps, then the window closes once the
  // player has answered the question about the teams, when there is one.
  void reject() override;

  // "Hämta Resultat", "&Beräkna" and the round buttons, as the player presses them.
  void hentResultat();
  void berakna();
  void forrige();
  void neste();

  [[nodiscard]] const Resultattabell& tabell() const { return tabell_; }
  [[nodiscard]] std::int32_t viserOmgang() const { return viser_; }
  [[nodiscard]] bool rod(int kamp) const { return rod_[static_cast<std::size_t>(kamp - 1)]; }
  [[nodiscard]] QTimer* timer() const { return timer_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void bygg();
  void lesOppsett();
  void lagreOppsett();
  // Offers the table's teams to the coupon when they differ from its own; `deretter` follows once
  // the player has answered, or at once when there is nothing to ask.
  void taInnLag(std::function<void()> deretter);
  void lesInnLag();
  // The table is made the round's: what it held of another round goes, the count with it.
  void tilRunde(std::int32_t omgang);
  void taKupongLag();
  // Fetch of the viewed round; `deretter` follows the answer. A fetch of the round on its way
  // already is refused.
  void hent(std::function<void()> deretter = {});
  // The answer taken in; a message it gives opens without waiting in the answer's call, and what
  // follows it, `deretter` last, goes on once the player has answered.
  void taImot(const platform::HttpSvar& svar, std::function<void()> deretter);
  // The fetch, then the count when "Automatisk beräkning" is ticked.
  void hentOgTell();
  void byttRunde(std::int32_t ny);
  void apneIgjen();
  void nullstillKnapp();
  void malEndret(int rad, int kol);
  void tegnKlikket(int rad, int kol);
  void autoEndret();
  // "&Vinstkup..": the last count's winning rows in a window of their own, opened without waiting.
  void visVinstkuponger();
  void hvitKampnummer();
  void tomTelling();
  void vis();

  Grunnlag g_;
  int spill_;               // 1 Stryktipset, 2 Europatipset
  std::int32_t gjeldende_;  // the current round, the system's at opening
  std::int32_t viser_;      // the viewed round
  std::int32_t tabellens_;  // the round the table's contents are of; 0 none known
  bool rundebytte_ = false;
  bool fylles_ = false;  // the grids are being filled: their edits are not the player's
  Resultattabell tabell_;
  std::array<bool, kKamper> rod_{};

  QTableWidget* lagGrid_;   // "M.", "Hemmalag", "Bortalag"
  QTableWidget* malGrid_;   // home and away goals
  QTableWidget* tegnGrid_;  // "1", "X", "2", "Status"
  std::array<QLineEdit*, 4> utbetaling_{};
  QLabel* omgang_;
  QLabel* spelstopp_;
  QLabel* vinst_;
  QListWidget* oversikt_;
  QListWidget* miss_;
  diagram::Diagramrute* rattdiagram_;  // the count's rows per number of rights
  QCheckBox* auto_;                    // "Automatisk beräkning"
  QCheckBox* autoHenting_;             // "Hämta ner resultat automatisk varje minut"
  QPushButton* berakna_;
  QPushButton* vinstkup_;
  QTimer* timer_;
  std::vector<std::string> vinstlinjer_;  // the last count's winning rows, for "&Vinstkup.."
  platform::Http* klient_;
  std::int32_t hentes_ = 0;  // the round of the fetch under way
};

}  // namespace prize
