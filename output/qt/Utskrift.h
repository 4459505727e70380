#pragma once
// The side bar's print command: the chooser Tutskrift ("Skriv ut") between the play schedule and
// the coupon overview, the schedule written as a PDF file and shown in the viewer "Spelschema"
// (TVisSpilleSkjema), from which it prints.
#include <QDialog>
#include <filesystem>

#include "platform/IniFil.h"

class QPdfDocument;
class QPdfView;
class QRadioButton;

namespace kovanta {
class Grensesnitt;
}

namespace output {

class Tutskrift : public QDialog {
  Q_OBJECT

 public:
  // The choice is kept in the settings file `innstillinger`.
  Tutskrift(QWidget* eier, platform::IniFil innstillinger);
  [[nodiscard]] int valg() const;  // 0 the schedule, 1 the coupon overview

 protected:
  void done(int resultat) override;  // closing stores the choice

 private:
  QRadioButton* skjema_;
  QRadioButton* kuponger_;
  platform::IniFil oppsett_;
};

class TVisSpilleSkjema : public QDialog {
  Q_OBJECT

 public:
  TVisSpilleSkjema(QWidget* eier, const std::filesystem::path& pdf);
  [[nodiscard]] QPdfDocument* dokument() const { return dokument_; }
  // Prints every page on a printer the player picks.
  void skrivUt();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPdfDocument* dokument_;
  QPdfView* visning_;
  QWidget* knapper_;
};

// The per-user folder of the suite (kind 1) or the documents folder (kind 2).
std::filesystem::path Spesialmappe(int art);

// The print command: nothing unless the system is computed and the module is idle. The chooser
// opens without waiting; what was chosen follows once it is closed.
void SkrivUt(kovanta::Grensesnitt& hoved);

// The schedule run, once the guarantee figures are in (they may be computed on a worker first, and
// a cancel ends the run): the PDF in the per-user folder, else the documents folder, else the
// preview.
void Spilleskjema(kovanta::Grensesnitt& hoved);

}  // namespace output
