#pragma once
// The list of saved systems Apnedialog ("Redigera system"): the saved systems of the system folder,
// newest first, with their summary line; deleting a system, entering its win, and the way to
// open a saved system or a distribution file in the main window.
#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kovanta {

class Hovedvindu;

class Apnedialog : public QDialog {
  Q_OBJECT

 public:
  // The results besides Rejected ("&Stäng", Escape).
  static constexpr int kApneSystem = 2;
  static constexpr int kApneDistribusjon = 3;

  Apnedialog(QWidget* eier, std::filesystem::path systemmappe);

  // The file the selected row was read from.
  [[nodiscard]] std::optional<std::filesystem::path> valgtFil() const;

  [[nodiscard]] QTableWidget* tabell() const { return tabell_; }
  [[nodiscard]] QLabel* sammendrag() const { return sammendrag_; }
  [[nodiscard]] QPushButton* taBort() const { return taBort_; }
  [[nodiscard]] QPushButton* vinst() const { return vinst_; }
  [[nodiscard]] QPushButton* apne() const { return apne_; }
  [[nodiscard]] QPushButton* stang() const { return stang_; }
  [[nodiscard]] QPushButton* distribusjon() const { return distribusjon_; }

 private:
  // Reads the folder again and selects the row of `fil` (the first row when it is gone).
  void fyll(const std::filesystem::path& fil);
  void velgRad(int rad);
  void apneSystem();
  void taBortSystem();
  void oppdaterVinst();
  [[nodiscard]] std::optional<std::filesystem::path> eksisterendeFil() const;

  std::filesystem::path mappe_;
  std::vector<std::filesystem::path> filer_;  // the file of each row
  int valgt_ = -1;
  QTableWidget* tabell_;
  QLabel* sammendrag_;
  QPushButton* taBort_;
  QPushButton* vinst_;
  QPushButton* apne_;
  QPushButton* stang_;
  QPushButton* distribusjon_;
};

// The side bar's command "Redigera system": the notice about draw numbers the first times, the
// list, and then the open the player chose. None of them waits: each step follows the player's
// answer from the event loop, and nothing follows once the main window is gone.
void apneSystemliste(Hovedvindu& form);

// Opens a saved system of the list, or a distribution file chosen in a file dialog, as the
// system being edited, and shows it at its level; a failure is told first, and what it leaves is
// shown once the player has read it.
void apneSparetSystem(Hovedvindu& form, const std::filesystem::path& fil);
void apneDistribusjonsfil(Hovedvindu& form);

// The file dialogs' filter of distribution files.
extern const char* const kDistribusjonsfilter;
// "Fel filformat, systemet nollställs!"
extern const char* const kFeilFilformat;

}  // namespace kovanta
