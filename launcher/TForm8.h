#pragma once
// The manuals window: each picture opens one PDF manual from the folder Manualer with the
// system's program for it.
#include <QDialog>
#include <filesystem>
#include <string_view>

namespace launcher {

class TForm8 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm8(std::filesystem::path programmappe, QWidget* forelder = nullptr);

  // Opens the manual file under Manualer; when that fails, the player is told how to get a reader.
  void apne(std::string_view fil);

 private:
  std::filesystem::path programmappe_;
};

}  // namespace launcher
