#pragma once
// The launcher's window: the content panel Masterpanel with the start page, the side bar of
// module tabs, the news page, the version check and the launcher's own commands.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "launcher/Modultabell.h"
#include "launcher/Prosessstarter.h"
#include "launcher/Signatur.h"
#include "launcher/Versjoner.h"
#include "launcher/Vertskap.h"
#include "platform/Programmappe.h"

class QDialog;
class QLabel;
class QTextBrowser;

namespace platform {
class Http;
}

namespace launcher {

class Henter;
class Klikkfelt;
struct Sjekkresultat;

// What the window uses from outside, so tests can put their own in.
struct Avhengigheter {
  Modulkoblinger moduler = ekteModuler();
  // Starts the updater; nullptr: the system's.
  Prosessstarter* starter = nullptr;
  // Answers the window's dialogs in place of the player (a test's script), handed each from the
  // event loop; empty: the player answers.
  std::function<int(QDialog&)> visDialog;
  // The key the update files are checked with.
  Offentlignokkel oppdateringsnokkel = programnokkel();
  // An installed program: the update check names what is newer and leaves the update to the
  // package manager; no updater is fetched or started.
  bool installert = platform::installert();
};

class TTandrel : public QWidget, private Visning {
  Q_OBJECT
 public:
  explicit TTandrel(Avhengigheter avhengigheter = {}, QWidget* forelder = nullptr);
  ~TTandrel() override;

  [[nodiscard]] QWidget* masterpanel() const { return masterpanel_; }
  [[nodiscard]] Vertskap& vertskap() { return *vertskap_; }

  // The update check; connection failures are shown only when visFeil is set (the link). The
  // result is shown when the downloads are done, without waiting in the answer's call; a check
  // while one runs, or while what it found is on the screen, is refused.
  void versjonssjekk(bool visFeil);
  [[nodiscard]] bool sjekker() const { return sjekk_ != nullptr || viserSjekk_; }
  // Loads the maker's news page into the start page; the page shows when the answer comes, and
  // `deretter` follows. A second request while one loads is ignored.
  void lastNyheter(std::function<void()> deretter = {});
  [[nodiscard]] bool henterNyheter() const { return nyhetshenter_ != nullptr; }

 protected:
  void showEvent(QShowEvent* hendelse) override;
  void closeEvent(QCloseEvent* hendelse) override;

 private:
  void settTittel(const QString& tittel) override;
  void visFane(Fane fane) override;
  void ventemarkor(bool pa) override;
  void tegnOpp() override;
  std::uint32_t masterpanelId() override;

  void byggSidefelt();
  void byggStartside();
  // Opens a dialog without waiting (platform::apneDialog) through the tests' runner when there is one.
  void apneDialog(QDialog* dialog, std::function<void(int resultat)> deretter);
  void visManualer();
  void visSupport();
  void visInnstillinger();
  // What the update check found, told as the check was asked for, one box after another; then
  // `ferdig`.
  void visSjekk(const Sjekkresultat& r, bool visFeil, std::function<void()> ferdig);
  void visOppdatering(const Oppdateringsflagg& flagg, std::function<void()> ferdig);
  void visPakkeoppdatering(const Oppdateringsflagg& flagg, std::function<void()> ferdig);
  // Notices (caption, text) shown one after another, then `deretter`.
  void meld(std::vector<std::pair<std::string, std::string>> meldinger, std::function<void()> deretter);
  void avsluttForOppdatering();
  // Asks whether to end, once at a time; a Yes closes the window.
  void fragaOmAvslutning();

  Avhengigheter avh_;
  std::unique_ptr<Prosessstarter> egenStarter_;
  std::filesystem::path programmappe_;
  QWidget* masterpanel_ = nullptr;
  std::array<QLabel*, 5> sidebilder_{};
  QLabel* versjonslenke_ = nullptr;
  QLabel* versjonsikon_ = nullptr;
  QTextBrowser* nyheter_ = nullptr;
  std::unique_ptr<Vertskap> vertskap_;
  bool vist_ = false;
  bool venter_ = false;
  Henter* sjekk_ = nullptr;                 // the update check under way, a child of the window
  bool viserSjekk_ = false;                 // what the check found is on the screen
  platform::Http* nyhetshenter_ = nullptr;  // while the news page loads
  bool avsluttUtenSporsmal_ = false;
  bool sporOmAvslutning_ = false;  // the question whether to end is on the screen
  // The updates last offered and turned down: the silent check does not offer them again.
  Oppdateringsflagg avvist_;
};

}  // namespace launcher
