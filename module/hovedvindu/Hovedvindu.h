#pragma once
// Hovedvindu, the module's main window: a borderless child that fills the host window. It shows the
// coupon's matches, the sign frame and, by level, base rows, points and the reduction tables; the
// side bar starts every command. The grids show the one SystemRec through the system model: an
// edit is asked of the model, and every change it announces refreshes the window; an edit, like
// the model's forgetting of the computed result, shows the result stale.
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Sidefelt.h"
#include "platform/Status.h"
#include "tjeneste/Arbeidskopi.h"
#include "tjeneste/Nivaaregler.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QToolButton;

namespace engine {
struct SystemRec;
struct UtgangRec;
}  // namespace engine

namespace platform {
class Http;
}

namespace tjeneste {
struct Prisinndata;
struct Endring;
class Systemmodell;
}  // namespace tjeneste

namespace kovanta {

using tjeneste::Nivaa;

class Grensesnitt;
class Hovedgrensesnitt;
class Infolinje;
class Nivaavelger;
class Nummerknapp;
class Tabell;
class Utgangstabellmodell;
class Tegngrid;
class Infovindu;

class Hovedvindu : public QWidget {
  Q_OBJECT

 public:
  explicit Hovedvindu(QWidget* vert);  // the create step
  ~Hovedvindu() override;              // runs the destroy step unless it has run

  // The destroy step: positions, game, draw number and the working copy of the selected game.
  void avvikle();

  // Writes what a computation or a save needs into the record: the guarantee of the list's entry,
  // the category counts.
  void samle();
  // The info line as after an edit: the rows of the full system and zero for the rest.
  void nullstillInfolinje();
  void buttons();
  void VisNivaa();
  void info();
  // Before a system is opened: the base-row panel closes and the first page of base rows shows.
  void tilForsteSide();
  // Refills the match rows from the coupon file for the system's game; with `hent` the draw of the
  // system is fetched, so an older system shows its own draw's teams: the rows are filled when the
  // answers have come, the module waiting meanwhile. A fetch while one runs is refused.
  void oppdaterKamp(bool hent);
  // A label of a match row (1..13): side 0 the number, 1 the home team, 2 the away team.
  [[nodiscard]] QLabel* kampetikett(int kamp, int side) const;

  // The price computation: the guarantee choice and the base-row panel's marks it takes, the focus
  // it puts on the guarantee list, and the price field and info line it leaves.
  [[nodiscard]] tjeneste::Prisinndata prisinndata() const;
  void fokusGarantivalg();
  void visPris(int vinstgaranti);
  // The guarantee choice (TypeRed) and the info line as shown.
  [[nodiscard]] int garantivalg() const;
  [[nodiscard]] QString garantitekst() const;
  [[nodiscard]] QString infotekst() const;
  // The game choice (ComboBox1): 0 Stryktipset, 1 Europatipset.
  [[nodiscard]] int spelvalg() const;

  // What the window offers the feature windows it opens.
  [[nodiscard]] Grensesnitt& grensesnitt();

  // View state.
  [[nodiscard]] int forsteUtgang() const { return forsteUtgang_; }
  [[nodiscard]] int panelUtgang() const { return panelUtgang_; }  // 0: the base-row panel is closed
  [[nodiscard]] Nivaa nivaa() const;
  [[nodiscard]] platform::Dagtype dagtype() const { return dag_; }
  [[nodiscard]] Infovindu* infoForm() const { return infoForm_; }
  [[nodiscard]] Sidefelt* sidefelt() const { return sidefelt_; }
  [[nodiscard]] QMenu* kontekstmeny() const { return meny_; }

 protected:
  void showEvent(QShowEvent* e) override;
  // A new caption: the system's name in it shows in the window (an embedded window's caption is
  // not seen).
  void changeEvent(QEvent* e) override;
  // A close asks first and is refused meanwhile; once the player has answered Yes and the window's
  // state is written, the window closes itself.
  void closeEvent(QCloseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  // Building the window.
  void byggKamper();
  void byggTegnRammer();
  void byggTabeller();
  void byggPanel();
  void byggMeny();
  void lesOppsett();
  void lesArbeidskopiVedStart();
  void skrivPosisjoner();

  // Edits.
  // What the system model announced: the tables show the record again, an edit makes the result
  // stale, the information window follows.
  void modellEndret(const tjeneste::Endring& endring);
  // The price field, the info line and the picture as for a system not computed.
  void visUberegnet();
  // The tables, the base-row page and panel and the guarantee as the record holds them.
  void visRecord();
  void bladFram();
  void bladTilbake();
  void apnePanel(int kolonne);
  void lukkPanel();
  void fyllPanel();
  void nullstillDel(engine::Nullstilling del, const char* sporsmal);
  void nullstillUtgangsrad();
  void kopierUtgang();
  void limInnUtgang();

  // Commands.
  void sidefeltKlikk(Kommando kommando);
  // The update dialog (side-bar area 1), opened without waiting: its downloads answer meanwhile.
  void oppdaterKupong();
  // The draw of an opened system for game `spill`: the current draw, and the system's own when
  // the current one is not to be had or is newer; then the match rows.
  void hentTrekning(int spill);
  void visKamp(int spill);
  // Prize control (side-bar area 9): the notice about round numbers the first times, then the
  // prize window over the computed system, opened again after each round switch; neither waits.
  void apnePremiekontroll();
  void visPremiekontroll();
  // The match rows: red bold while the mouse is on a match whose editorial information is the
  // coupon's; a click opens the match information window.
  void installerKamplys();
  bool kampradHendelse(QObject* objekt, QEvent* e);
  void fargKamp(int kamp, bool uthevet);
  void lysKamp(int kamp);
  void visKampinfo(int kamp);
  void nullstillHeleSystemet();
  void apneManual();
  void avslutt();
  void apneSpelinfo();
  void nivaaValgt(Nivaa mal);
  void spelValgt(int nytt);
  // The game switch once the player has answered whether to open the other game's copy, and what
  // ends it either way.
  void byttSpel(int forrige, int nytt, bool apne);
  void etterSpelbytte(int nytt);
  void TypeRedChange();
  void OptimerGarantiClick();
  void visInfo();
  // The working copies: a copy that cannot be read is told to the player without waiting and
  // leaves the empty system, and `videre` follows once the player has read it (at once when the
  // read went well); a failed write gives what to tell, its caller knowing how to tell it.
  void apneArbeidskopi(const std::filesystem::path& fil, std::function<void()> videre);
  [[nodiscard]] platform::Status skrivArbeidskopi(platform::Dagtype dag);
  void settTittelVecka();

  // What the window reads; every change goes through the model.
  [[nodiscard]] const engine::SystemRec& sys() const;
  tjeneste::Systemmodell& modell();

  // The widgets, each with its layout name (objectName) where the layout gives one.
  Sidefelt* sidefelt_;
  Nivaavelger* nivaavelger_;
  QComboBox* spelValg_;  // ComboBox1: Stryktipset or Europatipset
  QLabel* systemnavn_;   // the name of the saved or opened system, above the game choice
  std::array<std::array<QLabel*, 3>, 13> kamper_{};
  Tegngrid* tegnramme_;                         // SG1
  Tegngrid* poengramme_;                        // tsGrid11
  std::array<Tegngrid*, 8> utgangskolonner_{};  // the page's base rows, sg3..sg8, sg10, sg11
  std::array<Nummerknapp*, 8> nummer_{};
  std::array<QLabel*, 5> utgOverskrift_{};
  QToolButton* bladTilbakeKnapp_;       // SpeedButton19
  QToolButton* bladFramKnapp_;          // SpeedButton13
  Tabell* minMaxRad_;                   // tsGrid1: points sum and hit limits under the sign columns
  Tabell* kategoriRad_;                 // tsGrid4: the shown base rows' categories
  QComboBox* garantiliste_;             // TypeRed
  QLabel* garantiEtikett_;              // the text beside the guarantee list
  QCheckBox* optimerGaranti_;           // "Optimera garantin": the record's OptimerGaranti
  QToolButton* infoKnapp_;              // SpeedButton5
  QLabel* spelstoppEtikett_;            // Label43
  platform::Http* trekning_ = nullptr;  // the draw fetch of an opened system, while it runs
  Tabell* tegnbetingelser1_;            // tsGrid2
  Tabell* poengbetingelser1_;           // tsGrid3
  Tabell* tegnbetingelser2_;            // tsGrid5
  Tabell* poengbetingelser2_;           // tsGrid6
  Tabell* kategoritabell_;              // tsGrid10
  Infolinje* infolinje_;                // Lbl_Infotekst
  // The base-row panel (Panel2) and what it holds of its base row.
  QFrame* utgangspanel_;
  QLabel* panelTittel_;
  Tegngrid* panelTegn_;                                  // sg9
  Tabell* panelMinMax_;                                  // tsGrid7
  Tabell* panelKategori_;                                // tsGrid8
  Tabell* panelTillegg_;                                 // tsGrid9
  std::array<Utgangstabellmodell*, 2> sidetabeller_{};   // tsGrid1 and tsGrid4 follow the page
  std::array<Utgangstabellmodell*, 3> paneltabeller_{};  // tsGrid9, tsGrid7, tsGrid8 follow the panel
  QPushButton* stang_;
  QMenu* meny_;
  QAction* nullstillUtgangValg_;
  Infovindu* infoForm_;
  std::unique_ptr<Hovedgrensesnitt> grensesnitt_;

  int forsteUtgang_ = 1;
  int panelUtgang_ = 0;
  int valgtUtgang_ = 0;  // base row of "Nollställ utgångsrad", 0: item hidden
  bool valgtBareTillegg_ = false;
  bool forsteVisning_ = true;
  bool odelagt_ = false;  // the destroy step has run
  bool lukkes_ = false;   // the player has answered Yes to closing: the next close is let through
  int spel_ = 0;          // the game noted when the list was entered
  platform::Dagtype dag_ = platform::Dagtype::Lordag;
  std::int32_t omgang_ = 99999;  // draw number remembered at the last close
  tjeneste::Omtale omtale_;
  int lytter_ = 0;  // the window's listener on the system model
};

}  // namespace kovanta
