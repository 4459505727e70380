/*
 * Implements the saved-system list and the ways the main window opens a system. The dialog reads
 * the system folder into a read-only table and keeps filer_ parallel to its rows, so each command
 * acts on the file a row came from. valgt_ follows the current row, and velgRad enables the row
 * commands. The dialog ends with kApneSystem or kApneDistribusjon. On that result, apneSystemliste
 * calls apneSparetSystem or apneDistribusjonsfil, which load into modul().motor and redraw the
 * window through visApnetSystem.
 */
#include "Aapne.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "Hovedvindu.h"
#include "Meldingsflyt.h"
#include "Modul.h"
#include "Sidefelt.h"
#include "Systemtittel.h"
#include "engine/Modell.h"
#include "module/dialoger/Vinstdialog.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"
#include "platform/Cp1252.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"
#include "storage/Distribusjonsfil.h"
#include "storage/Systemfil.h"
#include "storage/Systemliste.h"

namespace kovanta {

namespace komp = komponent::apnedialog;

const char* const kDistribusjonsfilter = "Distributionsfil Kovanta (*.gj4)";
const char* const kFeilFilformat = "Fel filformat, systemet nollställs!";

namespace {

// Starting pixel widths, one per storage column in heading order.
constexpr int kKolonnebredder[storage::kKolonner] = {150, 30, 50, 38, 42, 38, 58, 34, 42, 34, 62, 52, 96};

QString q(const std::string& s) { return QString::fromStdString(s); }

// The main window shows the system now in the record, at its level, as not computed; its price
// field shows the rows the system was saved with, not the price of the system before it.
void visApnetSystem(Hovedvindu& form, const QString& navn) {
  // The saved row count is read before the model and window steps below run; the price field then
  // shows it.
  const std::int32_t rader = modul().motor.sys.Systemrekker;
  modul().modell.lastet();
  form.VisNivaa();
  settSystemtittel(form, navn);
  modul().modell.glemResultat();
  form.sidefelt()->ValPris()->setText(QString::number(rader));
  form.update();
}

}  // namespace

Apnedialog::Apnedialog(QWidget* eier, std::filesystem::path systemmappe)
    : QDialog(eier, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mappe_(std::move(systemmappe)) {
  setObjectName(komp::Vindu);
  setWindowTitle(QStringLiteral("Redigera system"));
  setFont(stil::tekstFont(12));

  // Headings, widths and cell filling all take their column count from storage::kKolonner.
  tabell_ = new QTableWidget(0, static_cast<int>(storage::kKolonner), this);
  tabell_->setObjectName(komp::Tabell);
  QStringList overskrifter;
  for (const auto o : storage::kKolonneoverskrifter)
    overskrifter << QString::fromUtf8(o.data(), static_cast<qsizetype>(o.size()));
  tabell_->setHorizontalHeaderLabels(overskrifter);
  tabell_->verticalHeader()->hide();
  tabell_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tabell_->verticalHeader()->setDefaultSectionSize(18);
  tabell_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tabell_->horizontalHeader()->setMinimumSectionSize(20);
  tabell_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabell_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabell_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabell_->setStyleSheet(QString::fromLatin1(stil::gridStil()));
  tabell_->setFont(stil::tekstFont(11));
  // The minimum width is 20 pixels beyond the column widths. The 13 widths sum to 726, so the
  // table asks for at least 746 pixels.
  int bredde = 20;
  for (int k = 0; k < static_cast<int>(storage::kKolonner); ++k) {
    tabell_->setColumnWidth(k, kKolonnebredder[k]);
    bredde += kKolonnebredder[k];
  }
  tabell_->setMinimumSize(bredde, 300);
  // Only the new row is used; Qt drops the signal's column and previous-cell arguments.
  connect(tabell_, &QTableWidget::currentCellChanged, this, [this](int rad) { velgRad(rad); });
  // A double-click selects the row and opens it in one step. apneSystem still checks that the
  // button is enabled and that the file exists.
  connect(tabell_, &QTableWidget::cellDoubleClicked, this, [this](int rad) {
    velgRad(rad);
    apneSystem();
  });

  sammendrag_ = new QLabel(this);
  sammendrag_->setObjectName(komp::Sammendrag);
  sammendrag_->setFont(stil::tekstFont(12, true));

  const auto knapp = [this](const QString& tekst, const char* navn) {
    auto* k = new QPushButton(tekst, this);
    k->setObjectName(QString::fromLatin1(navn));
    // Without auto-default, a button that has focus does not become the target of Enter.
    k->setAutoDefault(false);
    return k;
  };
  taBort_ = knapp(QStringLiteral("Ta bort system..."), komp::TaBort);
  vinst_ = knapp(QStringLiteral("&Uppdatera vinst"), komp::UppdateraVinst);
  apne_ = knapp(QStringLiteral("Öppna sparat &system"), komp::OppnaSystem);
  stang_ = knapp(QStringLiteral("&Stäng"), komp::Stang);
  distribusjon_ = knapp(QStringLiteral("Öppna &distributionsfil"), komp::OppnaDistribusjon);
  connect(taBort_, &QPushButton::clicked, this, &Apnedialog::taBortSystem);
  connect(vinst_, &QPushButton::clicked, this, &Apnedialog::oppdaterVinst);
  connect(apne_, &QPushButton::clicked, this, &Apnedialog::apneSystem);
  connect(stang_, &QPushButton::clicked, this, &QDialog::reject);
  // The custom result closes the list first; the file dialog follows in the caller's result
  // handler.
  connect(distribusjon_, &QPushButton::clicked, this, [this] { done(kApneDistribusjon); });

  auto* knapper = new QHBoxLayout;
  knapper->addWidget(taBort_);
  knapper->addWidget(vinst_);
  knapper->addStretch();
  knapper->addWidget(distribusjon_);
  knapper->addWidget(apne_);
  knapper->addWidget(stang_);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(10, 10, 10, 10);
  oppsett->addWidget(tabell_, 1);
  oppsett->addWidget(sammendrag_);
  oppsett->addLayout(knapper);
  // The empty path selects the first row.
  fyll({});
}

void Apnedialog::fyll(const std::filesystem::path& fil) {
  const storage::Systemliste liste = storage::ListSystemer(mappe_);
  filer_.clear();
  // While rows are replaced, currentCellChanged must not reach velgRad, which reads description
  // cells that are not all set yet and would pair rows with a half-built filer_.
  QSignalBlocker stille(tabell_);
  tabell_->clearContents();
  tabell_->setRowCount(static_cast<int>(liste.rader.size()));
  int valgt = 0;
  for (int r = 0; r < static_cast<int>(liste.rader.size()); ++r) {
    const auto& rad = liste.rader[static_cast<std::size_t>(r)];
    for (int k = 0; k < static_cast<int>(storage::kKolonner); ++k) {
      auto* celle = new QTableWidgetItem(q(rad.kolonner[static_cast<std::size_t>(k)]));
      celle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      // Columns 0, 6, 9 and 12 stay left-aligned like the headings; every other column is
      // right-aligned.
      if (k != 0 && k != 6 && k != 9 && k != 12) celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabell_->setItem(r, k, celle);
    }
    filer_.push_back(rad.fil);
    // When `fil` is empty or no row has it, valgt stays 0, the first row.
    if (!fil.empty() && rad.fil == fil) valgt = r;
  }
  sammendrag_->setText(q(liste.sammendrag));
  // setCurrentCell emits nothing when the cell is already current, so velgRad is also called
  // directly.
  stille.unblock();
  if (liste.rader.empty()) {
    // With no rows, valgt_ becomes -1 and the three row commands are disabled.
    velgRad(-1);
  } else {
    tabell_->setCurrentCell(valgt, 0);
    velgRad(valgt);
  }
}

void Apnedialog::velgRad(int rad) {
  // Qt passes -1 when no cell is current.
  const bool finnes = rad >= 0 && rad < tabell_->rowCount();
  valgt_ = finnes ? rad : -1;
  // A row without description stands for no system the buttons could act on.
  const bool medBeskrivelse = finnes &&
                              !tabell_->item(rad, static_cast<int>(storage::kKolBeskrivning))->text().isEmpty();
  for (QPushButton* k : {taBort_, vinst_, apne_}) k->setEnabled(medBeskrivelse);
}

// The commands act on the file the row was read from. The name the row shows under "Filnamn" is
// the one stored inside the file, which need not be the file's own name (a file copied in from
// elsewhere): acting on that name could open, change or delete another system.
std::optional<std::filesystem::path> Apnedialog::valgtFil() const {
  if (valgt_ < 0 || valgt_ >= static_cast<int>(filer_.size())) return std::nullopt;
  return filer_[static_cast<std::size_t>(valgt_)];
}

std::optional<std::filesystem::path> Apnedialog::eksisterendeFil() const {
  auto fil = valgtFil();
  std::error_code feil;
  // The error_code overload makes a missing or unreadable path yield nullopt instead of throwing.
  if (!fil || !std::filesystem::is_regular_file(*fil, feil)) return std::nullopt;
  return fil;
}

void Apnedialog::apneSystem() {
  // A double-click reaches this without a button press, so both checks are needed. A file deleted
  // since the listing leaves the dialog open.
  if (!apne_->isEnabled() || !eksisterendeFil()) return;
  done(kApneSystem);
}

void Apnedialog::taBortSystem() {
  if (!taBort_->isEnabled()) return;
  // The file is captured when the player is asked, so the answer acts on that row even if the
  // selection moves meanwhile.
  platform::ui().bekreft("Vill du verkligen ta bort systemet?", this, [this, fil = valgtFil()](bool ja) {
    if (!ja) return;
    std::error_code feil;
    // With no file, nothing is removed and feil stays clear.
    if (fil) std::filesystem::remove(*fil, feil);
    // After the report, the folder is read again; the removed file is gone, so the first row is
    // selected.
    etterFeil(platform::Status::fraSystem(feil).iSammenheng("Systemet kunde inte tas bort"), this,
              [this] { fyll({}); });
  });
}

void Apnedialog::oppdaterVinst() {
  const auto fil = eksisterendeFil();
  if (!vinst_->isEnabled() || !fil) return;
  engine::SystemRec skann{};
  // The whole system is read only for its Vinst. An unreadable file ends the command without a
  // message.
  if (!storage::LesSystemfil(*fil, skann)) return;
  auto* dialog = new Vinstdialog(this, skann.Vinst);
  platform::apneDialog(dialog, this, [this, dialog, fil = *fil](int resultat) {
    if (resultat != QDialog::Accepted) return;
    // A text TolkVinst rejects saves nothing and shows nothing.
    const auto vinst = storage::TolkVinst(dialog->verdi().toStdString());
    if (!vinst) return;
    // Refilling with `fil` keeps the updated row selected.
    etterFeil(storage::OppdaterVinst(fil, *vinst).iSammenheng("Vinsten kunde inte sparas"), this,
              [this, fil] { fyll(fil); });
  });
}

namespace {

// A file that cannot be taken in at all leaves the empty system, once the player has read why.
void iFilformat(Hovedvindu& form, const std::function<void()>& steg) {
  // A std::exception from `steg` shows the format error. Only after the player closes it is the
  // whole system reset and the model told it is loaded.
  try {
    steg();
  } catch (const std::exception&) {
    platform::ui().feil(kFeilFilformat, &form, [] {
      engine::NullstillSystem(modul().motor, engine::Nullstilling::Alt);
      modul().modell.lastet();
    });
  }
}

}  // namespace

void apneSparetSystem(Hovedvindu& form, const std::filesystem::path& fil) {
  // The outer guard covers tilForsteSide and the open. The follow-up may run after this try has
  // returned, so it carries a guard of its own.
  iFilformat(form, [&form, &fil] {
    form.tilForsteSide();
    // A file that cannot be read leaves the empty system.
    etterFeil(storage::AapneSparetSystem(modul().motor, fil).iSammenheng("Systemet kunde inte öppnas"), &form,
              [&form] {
                iFilformat(form, [&form] {
                  form.oppdaterKamp(true);
                  // The name stored in the system is Cp1252 bytes, converted before it becomes the
                  // title.
                  visApnetSystem(form, q(platform::fraCp1252(modul().motor.sys.Navn.bytes())));
                });
              });
  });
}

void apneDistribusjonsfil(Hovedvindu& form) {
  platform::ui().apneFil(
      "Öppna distributionsfil", modul().modulmappe, kDistribusjonsfilter, &form,
      [&form](std::optional<std::filesystem::path> valgt) {
        if (!valgt) return;
        // The file opened is the one storage derives from the choice, not necessarily the chosen
        // path itself.
        const std::filesystem::path fil = storage::DistribusjonsfilForAapning(*valgt);
        form.tilForsteSide();
        if (storage::AapneDistribusjonsfil(modul().motor, fil)) {
          // A distribution file is titled by its file name.
          visApnetSystem(form, q(fil.filename().string()));
          return;
        }
        // Unlike iFilformat, nothing is reset here; the window redraws whatever the failed open
        // left in the engine.
        platform::ui().feil(kFeilFilformat, &form, [&form] {
          modul().modell.lastet();
          form.VisNivaa();
          modul().modell.glemResultat();
        });
      });
}

void apneSystemliste(Hovedvindu& form) {
  // While the platform waits for an answer, the command does nothing.
  if (platform::ventetilstand().venter()) return;
  etterVarselOmgang(&form, [&form] {
    auto* liste = new Apnedialog(&form, modul().systemmappe);
    platform::apneDialog(liste, &form, [&form, liste](int resultat) {
      if (resultat == Apnedialog::kApneSystem) {
        // A failed open is reported inside apneSparetSystem.
        if (const auto fil = liste->valgtFil()) apneSparetSystem(form, *fil);
      } else if (resultat == Apnedialog::kApneDistribusjon) {
        apneDistribusjonsfil(form);
      }
    });
  });
}

}  // namespace kovanta
