#pragma once
// TOnline, "Inlämning av spel": the player's nick, e-mail and system name and whether to upload
// to Tandrel Live; a dialog of the same kind shows the relay's answer (or the failure) and, for an
// accepted game, opens the address where the player approves it.
#include <QDialog>
#include <QString>

#include "output/svar/Relaysvar.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace output {

// What the answer display shows.
struct Svarvisning {
  QString rubrik;
  bool visKod = true;
  QString kod;
  QString status;
  QString antal;    // empty: the line is hidden
  QString pris;     // empty: the line is hidden
  QString adresse;  // opened by "OK"; empty: "OK" only closes

  // The relay's answer: accepted, refused (status text decoded and wrapped) or none at all.
  static Svarvisning fraSvar(const Relaysvar& svar);
  // An unexpected failure at a step of the submission.
  static Svarvisning feil(const QString& stegtekst);
};

class TOnline : public QDialog {
  Q_OBJECT

 public:
  explicit TOnline(QWidget* eier);

  [[nodiscard]] QString nick() const;
  [[nodiscard]] QString epost() const;
  [[nodiscard]] QString systemnavn() const;
  [[nodiscard]] bool live() const;
  void fyllSpiller(const QString& nick, const QString& epost);

  // The first dialog's fields go; the answer takes their place.
  void visSvar(const Svarvisning& svar);

 private:
  void okKlikk();

  QLineEdit* lnick_;
  QLineEdit* lEpost_;
  QLineEdit* lSystemnavn_;
  QCheckBox* CheckLive_;
  QLabel* hjelp_;
  QWidget* innfelt_;   // the fields of the first dialog
  QWidget* svarfelt_;  // the answer
  QLabel* rubrik_;
  QLabel* kodTekst_;
  QLabel* kod_;
  QLabel* status_;
  QLabel* antalTekst_;
  QLabel* antal_;
  QLabel* prisTekst_;
  QLabel* pris_;
  QPushButton* ok_;
  QPushButton* avbryt_;
  bool svarvisning_ = false;
  QString adresse_;
};

}  // namespace output
