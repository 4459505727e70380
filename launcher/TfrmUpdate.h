#pragma once
// The update window: what can be updated, "Uppdatera" (refreshes the updater when it is outdated,
// then starts it) and "Stäng", with the download's progress in the status bar.
#include <QDialog>
#include <filesystem>

#include "launcher/Prosessstarter.h"
#include "launcher/Versjoner.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace launcher {

class TfrmUpdate : public QDialog {
  Q_OBJECT
 public:
  TfrmUpdate(Oppdateringsflagg flagg, std::filesystem::path programmappe, Prosessstarter& starter,
             QWidget* forelder = nullptr);

  // Whether "Uppdatera" started the updater (the window is then accepted).
  [[nodiscard]] bool startet() const { return startet_; }

 private:
  void uppdatera();

  Oppdateringsflagg flagg_;
  std::filesystem::path programmappe_;
  Prosessstarter& starter_;
  QListWidget* liste_;
  QPushButton* uppdatera_;
  QPushButton* stang_;
  QStatusBar* status_;
  bool startet_ = false;
};

}  // namespace launcher
