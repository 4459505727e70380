#pragma once
// The save dialog Lagredialog ("Spara som") and the side bar's save command: the system under a
// description in the system folder, or as a distribution file in a folder of the player's choice.
#include <QDialog>
#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace engine {
struct SystemRec;
}
namespace tjeneste {
class Systemmodell;
}

namespace kovanta {

class Hovedvindu;

class Lagredialog : public QDialog {
  Q_OBJECT

 public:
  // The results besides Rejected ("Avbryt", Escape).
  static constexpr int kLagre = 2;
  static constexpr int kDistribusjon = 3;

  // spel: the game of the main window (0 Stryktipset, 1 Europatipset).
  Lagredialog(QWidget* eier, const engine::SystemRec& sys, int spel);

  [[nodiscard]] std::string beskrivelse() const;  // UTF-8
  // What "Spara" takes into the system: Innlevert, AntallUker, Radpris and the system type.
  void taInn(tjeneste::Systemmodell& modell) const;

  [[nodiscard]] QLineEdit* Beskrivning() const { return beskrivning_; }
  [[nodiscard]] QComboBox* Inlamnat() const { return inlamnat_; }
  [[nodiscard]] QPushButton* spara() const { return spara_; }
  [[nodiscard]] QPushButton* avbryt() const { return avbryt_; }
  [[nodiscard]] QPushButton* distribusjon() const { return distribusjon_; }

 private:
  void sparaClick();

  // Not shown to the player: the system type, the weeks and the row price keep their presets.
  int systemtype_;
  std::uint8_t antallUker_ = 1;
  std::uint8_t radpris_ = 1;
  QLineEdit* beskrivning_;
  QComboBox* inlamnat_;
  QPushButton* spara_;
  QPushButton* avbryt_;
  QPushButton* distribusjon_;
};

// The preset description: the game and the ISO week of today.
std::string beskrivelseForslag(int spel, int uke);

// The side bar's save command; nothing while a computation runs. The dialog and the notices after
// it wait for nothing: each step follows the player's answer from the event loop, and nothing
// follows once the main window is gone.
void lagreSystem(Hovedvindu& form);

}  // namespace kovanta
