#include "UiQt.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "Dialogkjoring.h"

namespace platform {
namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString qsti(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QMessageBox::Icon qIkon(Ikon ikon) {
  switch (ikon) {
    case Ikon::Feil: return QMessageBox::Critical;
    case Ikon::Advarsel: return QMessageBox::Warning;
    case Ikon::Sporsmal: return QMessageBox::Question;
    case Ikon::Informasjon: break;
  }
  return QMessageBox::Information;
}

// The message box.
QMessageBox* meldingsboks(std::string_view tittel, std::string_view tekst, Ikon ikon) {
  auto* boks = new QMessageBox(qIkon(ikon), q(tittel), q(tekst), QMessageBox::NoButton, QApplication::activeWindow());
  boks->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  return boks;
}

// The question and its Yes button.
std::pair<QMessageBox*, QPushButton*> sporsmalsboks(std::string_view tittel, std::string_view tekst) {
  auto* boks = new QMessageBox(QMessageBox::Question, q(tittel), q(tekst), QMessageBox::NoButton,
                               QApplication::activeWindow());
  QPushButton* ja = boks->addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
  QPushButton* nei = boks->addButton(QStringLiteral("&Nej"), QMessageBox::NoRole);
  boks->setDefaultButton(ja);
  boks->setEscapeButton(nei);
  return {boks, ja};
}

// The list of choices with OK and "Avbryt", and its list.
std::pair<QDialog*, QListWidget*> velgdialog(std::string_view tittel, std::string_view ledetekst,
                                             const std::vector<std::string>& valg, int forvalgt) {
  auto* dialog = new QDialog(QApplication::activeWindow());
  dialog->setWindowTitle(q(tittel));
  auto* oppsett = new QVBoxLayout(dialog);
  if (!ledetekst.empty()) oppsett->addWidget(new QLabel(q(ledetekst), dialog));
  auto* liste = new QListWidget(dialog);
  for (const auto& v : valg) liste->addItem(q(v));
  if (forvalgt >= 0 && forvalgt < liste->count()) liste->setCurrentRow(forvalgt);
  oppsett->addWidget(liste);
  auto* knapper = new QDialogButtonBox(dialog);
  knapper->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  knapper->addButton(QStringLiteral("Avbryt"), QDialogButtonBox::RejectRole);
  oppsett->addWidget(knapper);
  QObject::connect(knapper, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(knapper, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(liste, &QListWidget::itemDoubleClicked, dialog, &QDialog::accept);
  return {dialog, liste};
}

std::optional<int> valgtRad(int resultat, const QListWidget& liste) {
  if (resultat != QDialog::Accepted || liste.currentRow() < 0) return std::nullopt;
  return liste.currentRow();
}

// The file dialogs. The save dialog asks nothing about an existing file: its caller asks once the
// name is settled, in its own words.
QFileDialog* fildialog(std::string_view tittel, const std::filesystem::path& sti, std::string_view filter,
                       QFileDialog::AcceptMode modus) {
  auto* dialog = new QFileDialog(QApplication::activeWindow(), q(tittel), qsti(sti), q(filter));
  dialog->setAcceptMode(modus);
  dialog->setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

std::optional<std::filesystem::path> valgtFil(int resultat, const QFileDialog& dialog) {
  if (resultat != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString fil = dialog.selectedFiles().constFirst();
  if (fil.isEmpty()) return std::nullopt;
  return std::filesystem::path(fil.toStdString());
}

std::optional<Lagringsvalg> lagringsvalg(int resultat, const QFileDialog& dialog) {
  const auto fil = valgtFil(resultat, dialog);
  if (!fil) return std::nullopt;
  return Lagringsvalg{*fil, std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())))};
}

}  // namespace

void UiQt::sporsmal(std::string_view tittel, std::string_view tekst, QObject* kontekst,
                    std::function<void(bool)> deretter) {
  const auto boksOgJa = sporsmalsboks(tittel, tekst);
  apneDialog(boksOgJa.first, kontekst,
             [boks = boksOgJa.first, ja = boksOgJa.second, deretter = std::move(deretter)](int) {
               deretter(boks->clickedButton() == ja);
             });
}

void UiQt::melding(std::string_view tittel, std::string_view tekst, Ikon ikon, QObject* kontekst,
                   std::function<void()> deretter) {
  apneDialog(meldingsboks(tittel, tekst, ikon), kontekst, [deretter = std::move(deretter)](int) {
    if (deretter) deretter();
  });
}

void UiQt::velg(std::string_view tittel, std::string_view ledetekst, const std::vector<std::string>& valg, int forvalgt,
                QObject* kontekst, std::function<void(std::optional<int>)> deretter) {
  const auto dialogOgListe = velgdialog(tittel, ledetekst, valg, forvalgt);
  QListWidget* liste = dialogOgListe.second;
  apneDialog(dialogOgListe.first, kontekst,
             [liste, deretter = std::move(deretter)](int resultat) { deretter(valgtRad(resultat, *liste)); });
}

void UiQt::apneFil(std::string_view tittel, const std::filesystem::path& mappe, std::string_view filter,
                   QObject* kontekst, std::function<void(std::optional<std::filesystem::path>)> deretter) {
  QFileDialog* dialog = fildialog(tittel, mappe, filter, QFileDialog::AcceptOpen);
  apneDialog(dialog, kontekst,
             [dialog, deretter = std::move(deretter)](int resultat) { deretter(valgtFil(resultat, *dialog)); });
}

void UiQt::lagreFil(std::string_view tittel, const std::filesystem::path& forslag, std::string_view filter,
                    QObject* kontekst, std::function<void(std::optional<Lagringsvalg>)> deretter) {
  QFileDialog* dialog = fildialog(tittel, forslag, filter, QFileDialog::AcceptSave);
  apneDialog(dialog, kontekst,
             [dialog, deretter = std::move(deretter)](int resultat) { deretter(lagringsvalg(resultat, *dialog)); });
}

bool UiQt::apneAdresse(std::string_view adresse) {
  QString tekst = q(adresse);
  if (!tekst.contains(QLatin1String(":"))) tekst.prepend(QLatin1String("http://"));
  return QDesktopServices::openUrl(QUrl(tekst));
}

bool UiQt::apneDokument(const std::filesystem::path& fil) {
  // The desktop's opener reports success for files that are not there; check first.
  if (!QFileInfo::exists(qsti(fil))) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qsti(fil)));
}

void UiQt::tilUtklippstavle(std::string_view tekst) { QGuiApplication::clipboard()->setText(q(tekst)); }

void UiQt::spillLyd(const std::filesystem::path& fil) {
  static QSoundEffect* lyd = nullptr;
  if (!lyd) lyd = new QSoundEffect(QCoreApplication::instance());
  lyd->setSource(QUrl::fromLocalFile(qsti(fil)));
  lyd->play();
}

}  // namespace platform
