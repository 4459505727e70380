#pragma once
// TMainForm, the coupon overview: the listing of every played row, ten to a coupon, in a
// read-only view (Editor) with the print version kept beside it (Memo1); the font, columns and
// rows boxes; open, save, print. Its file dialogs, questions and messages do not wait: what follows
// them runs once the player has answered.
#include <QDialog>
#include <QStringList>
#include <filesystem>

class QComboBox;
class QPrinter;
class QTextEdit;

namespace kovanta {
class Grensesnitt;
}

namespace output {

class TMainForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMainForm(kovanta::Grensesnitt& hoved);

  [[nodiscard]] QTextEdit* Editor() const { return editor_; }
  [[nodiscard]] const QStringList& Memo1() const { return memo1_; }
  // Builds the listing from the module's played rows in the chosen columns and rows.
  void byggListe();
  void apne();
  void lagreSom();
  void lagre();
  void skrivUt();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int resultat) override;  // closing writes the settings back

 private:
  void settFont();
  void les(const std::filesystem::path& fil);
  void skrivPa(QPrinter& skriver);
  bool skrivTil(const std::filesystem::path& fil);
  void settTittel();

  QTextEdit* editor_;
  QStringList memo1_;
  QComboBox* fontnavn_;
  QComboBox* fontstorrelse_;
  QComboBox* cbCol_;
  QComboBox* cbRow_;
  QString valgtFont_;  // the player's choice, stored even while another family stands in for it
  std::filesystem::path filnavn_;
  bool aktivert_ = false;
  kovanta::Grensesnitt& hoved_;
};

// Opens the coupon overview over the main window without waiting; it goes when closed or with the
// main window.
void visKupongoversikt(kovanta::Grensesnitt& hoved);

}  // namespace output
