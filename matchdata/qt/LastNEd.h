#pragma once
// TLastNEd, the update dialog: brings the coupon teams of both games, the statistics table and,
// when asked, the match information file from the maker's server, or opens the team editor for
// typing the coupon in by hand. The result is success once "OK" has been pressed, failure after
// "&Avbryt".
#include <QDialog>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Lag.h"
#include "matchdata/Kupongdata.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace platform {
class Http;
class Timeglass;
}  // namespace platform

namespace matchdata {

class TLastNEd : public QDialog {
  Q_OBJECT

 public:
  struct Grunnlag {
    Kupongdata& kupong;
    std::int32_t& omgang;  // the system's draw number, which the draw replies set
    std::filesystem::path programmappe;
    std::filesystem::path statmappe;  // where the team editor keeps its team files
    platform::IniFil oppsett;         // the module's settings, where the team editor writes its names
    Lagnavn lag;
  };

  // Shown (caption "Fel") when the statistics could not be brought up to date.
  static const char* const kFeilmelding;
  // Shown before the path when the fetched coupon could not be written.
  static const char* const kKupongfilfeil;

  TLastNEd(QWidget* eier, Grunnlag grunnlag);
  ~TLastNEd() override;

  // Esc and the window's close button act as "&Avbryt".
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void okClick();
  void avbrytClick();
  void visValg();
  // The downloads of "Hämta de senaste kuponglagen och statistik ".
  void hent();
  // The table and its index; nothing on success, else the message that tells the failure.
  std::string hentStatistikk();
  // One download into a file through a client the dialog can abort.
  bool last(const std::string& adresse, const std::filesystem::path& fil, qint64 maksBytes, int fristMs);
  void feilmeldingUnderLasting(std::string_view tekst);

  Grunnlag g_;
  QRadioButton* hentValg_;
  QRadioButton* manueltValg_;
  QCheckBox* kampinfoValg_;
  QPushButton* okKnapp_;
  QPushButton* avbrytKnapp_;
  QStatusBar* statuslinje_;
  bool laster_ = false;   // the download flag
  bool avbrutt_ = false;  // "&Avbryt" was pressed during the downloads
  platform::Http* aktiv_ = nullptr;
  platform::Timeglass* timeglass_ = nullptr;
};

}  // namespace matchdata
