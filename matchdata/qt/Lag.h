#pragma once
// TLag, the team editor: the 13 matches of a coupon typed in by hand, each team chosen from the
// team list of a kind (English, Swedish, other teams) or, with "Manuellt", typed freely. " OK"
// stores the 26 names in section "Lag" of the module settings.
#include <QDialog>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "matchdata/KupongInfo.h"
#include "platform/IniFil.h"

class QRadioButton;
class QPushButton;
class QTableWidget;

namespace matchdata {

// The home and away team of each match, as the main window shows them.
using Lagnavn = std::array<std::array<QString, 2>, kKamper>;

class TLag : public QDialog {
  Q_OBJECT

 public:
  // The chosen names are written to the module's settings file `innstillinger`.
  TLag(QWidget* eier, std::filesystem::path statmappe, platform::IniFil innstillinger, const Lagnavn& lag);
  ~TLag() override;

  // (Re)loads the names of the chosen kind; a file that cannot be read keeps the names there were
  // and is told without waiting. `deretter` follows, once the player has read what was told.
  void HentLag(std::function<void()> deretter = {});
  // The names offered.
  [[nodiscard]] const QStringList& tLagoppsett() const { return navn_; }
  // Whether a typed name must be one of the list ("Auto").
  [[nodiscard]] bool baraFraListe() const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  [[nodiscard]] std::size_t valgtSort() const;
  // Reads the names of the chosen kind into the list: the failure's text when it cannot.
  std::optional<std::string> lesLag();
  void redigerLag();
  void okClick();

  std::filesystem::path mappe_;
  platform::IniFil oppsett_;
  QTableWidget* lagtabell_;
  std::array<QRadioButton*, 3> sort_{};
  QRadioButton* auto_;
  QRadioButton* manuelt_;
  QStringList navn_;
  bool redigerer_ = false;                  // a team file was opened for editing
  std::optional<std::string> apningsfeil_;  // the list that could not be read as the editor was made
};

}  // namespace matchdata
