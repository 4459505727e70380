#pragma once
// The settings dialog "Inställningar": the proxy server and port of the launcher's web requests.
#include <QDialog>
#include <filesystem>

class QCheckBox;
class QLineEdit;

namespace launcher {

class TOppsett : public QDialog {
  Q_OBJECT
 public:
  explicit TOppsett(std::filesystem::path webIni, QWidget* forelder = nullptr);

 protected:
  void showEvent(QShowEvent* hendelse) override;

 private:
  void lagre();

  std::filesystem::path webIni_;
  QLineEdit* proxy_;
  QLineEdit* port_;
  QCheckBox* kundnummer_;
};

}  // namespace launcher
