#pragma once
// The price-fit dialog Systemprisdialog ("Systempris"): the player chooses how many of the system rows to
// play for. spilteRader() holds the number of system rows until a confirmation puts the chosen number in.
#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kovanta {

class Systemprisdialog : public QDialog {
  Q_OBJECT

 public:
  // undreGrens: the optimized guarantee reduction's bound when it ran.
  Systemprisdialog(QWidget* eier, std::int64_t systemrekker, std::int64_t spillFor,
                   std::optional<std::int64_t> undreGrens);

  [[nodiscard]] std::int64_t spilteRader() const { return spilteRader_; }

  [[nodiscard]] QLabel* systemrekkerEtikett() const { return systemrekkerEtikett_; }
  [[nodiscard]] QLineEdit* SpillFor() const { return SpillFor_; }
  [[nodiscard]] QProgressBar* andelMaaler() const { return andelMaaler_; }
  [[nodiscard]] QLabel* bekreftEtikett() const { return bekreft_; }
  [[nodiscard]] QPushButton* okKnapp() const { return okKnapp_; }

  void bekreft();

 protected:
  void showEvent(QShowEvent* e) override;  // back where it was last, the field selected
  // Only a confirmation takes the number in the field; any other way of closing plays every row.
  void done(int resultat) override;
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  [[nodiscard]] std::int64_t verdi() const;
  void OppdaterBar();
  void lagrePosisjon();

  std::int64_t spilteRader_;
  bool bekreftet_ = false;
  QLabel* systemrekkerEtikett_;  // Label1
  QLineEdit* SpillFor_;
  QProgressBar* andelMaaler_;  // Gauge1: the percent of the system rows played
  QLabel* bekreft_;
  QPushButton* okKnapp_;  // BitBtn1
};

}  // namespace kovanta
