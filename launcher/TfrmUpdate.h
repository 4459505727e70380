#pragma once
// The update window: what can be updated, "Uppdatera" (refreshes the updater when it is outdated,
// then starts it; the launcher then ends) and "Stäng", with the download's progress in the status
// bar. Closing the window while the updater downloads breaks the download off and keeps the
// window open.
#include <QDialog>
#include <filesystem>

#include "launcher/Prosessstarter.h"
#include "launcher/Signatur.h"
#include "launcher/Versjoner.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace launcher {

class Henter;

class TfrmUpdate : public QDialog {
  Q_OBJECT
 public:
  TfrmUpdate(Oppdateringsflagg flagg, std::filesystem::path programmappe, Prosessstarter& starter,
             const Offentlignokkel& nokkel, QWidget* forelder = nullptr);

  // Whether "Uppdatera" started the updater (the window is then accepted).
  [[nodiscard]] bool startet() const { return startet_; }

  // Esc and the close button come here: during a download they break it off instead.
  void reject() override;

 private:
  void uppdatera();

  Oppdateringsflagg flagg_;
  std::filesystem::path programmappe_;
  Prosessstarter& starter_;
  const Offentlignokkel& nokkel_;
  Henter* henter_ = nullptr;  // the download in progress
  QListWidget* liste_;
  QPushButton* uppdatera_;
  QPushButton* stang_;
  QStatusBar* status_;
  bool startet_ = false;
};

}  // namespace launcher
