#pragma once
// The support window: manuals, e-mail, telephone and the help page. The support address and
// number are values of the installation: section "Support" of Inifiler/WebIni.ini.
#include <QDialog>
#include <filesystem>

namespace launcher {

class TSupport : public QDialog {
  Q_OBJECT
 public:
  // The result when the player chose the manuals: the launcher opens them next.
  static constexpr int kManualer = 2;

  explicit TSupport(std::filesystem::path programmappe, QWidget* forelder = nullptr);

 private:
  void skrivEpost();

  std::filesystem::path programmappe_;
};

}  // namespace launcher
