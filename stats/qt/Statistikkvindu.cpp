#include "Statistikkvindu.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "engine/Motor.h"
#include "matchdata/Statistikkfiler.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "module/grensesnitt/Stil.h"
#include "platform/Filinnhold.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/UiTjenester.h"
#include "stats/Analysetekster.h"
#include "stats/Statistikktabell.h"
#include "tjeneste/Meldinger.h"

namespace kovanta {
namespace {

constexpr int kRadHoyde = 20;

// Grey (128 each) while the figures do not belong to the choices shown.
QColor figurfarge(bool ferdig) { return ferdig ? QColor(Qt::black) : QColor(128, 128, 128); }

QLabel* etikett(const QString& tekst, QWidget* eier) { return new QLabel(tekst, eier); }

}  // namespace

Statistikkvindu::Statistikkvindu(Grensesnitt& hoved, const QString& tittel, const QStringList& kolonner,
                                 const QStringList& linjer)
    : QDialog(&hoved.vindu(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      hoved_(hoved) {
  setWindowTitle(tittel);
  setFont(stil::tekstFont(12));

  auto* periode = new QGroupBox(QStringLiteral("Välj period"), this);
  fraAar_ = new QComboBox(periode);
  fraAar_->setObjectName(QStringLiteral("ComboBox2"));
  tilAar_ = new QComboBox(periode);
  tilAar_->setObjectName(QStringLiteral("ComboBox1"));
  auto* periodeOppsett = new QHBoxLayout(periode);
  periodeOppsett->addWidget(etikett(QStringLiteral("Från år"), periode));
  periodeOppsett->addWidget(fraAar_);
  periodeOppsett->addSpacing(12);
  periodeOppsett->addWidget(etikett(QStringLiteral("Till år"), periode));
  periodeOppsett->addWidget(tilAar_);

  auto* spillgruppe = new QGroupBox(QStringLiteral("Välj typ av spel"), this);
  spillgruppe->setObjectName(QStringLiteral("RadioGroup1"));
  spill_ = new QButtonGroup(this);
  auto* spillOppsett = new QHBoxLayout(spillgruppe);
  const QString spillnavn[] = {QStringLiteral("Alla spel"), QStringLiteral("Stryktipset"),
                               QStringLiteral("Europatipset")};
  for (int i = 0; i < 3; ++i) {
    auto* knapp = new QRadioButton(spillnavn[i], spillgruppe);
    spill_->addButton(knapp, i);
    spillOppsett->addWidget(knapp);
  }
  spill_->button(0)->setChecked(true);

  tabell_ = new QTableWidget(static_cast<int>(linjer.size()), static_cast<int>(kolonner.size()), this);
  tabell_->setObjectName(QStringLiteral("Resultat"));
  tabell_->setHorizontalHeaderLabels(kolonner);
  tabell_->verticalHeader()->hide();
  tabell_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tabell_->verticalHeader()->setDefaultSectionSize(kRadHoyde);
  tabell_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tabell_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabell_->setSelectionMode(QAbstractItemView::NoSelection);
  tabell_->setFocusPolicy(Qt::NoFocus);
  tabell_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabell_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabell_->setStyleSheet(QString::fromLatin1(stil::gridStil()));
  tabell_->setColumnWidth(0, 200);
  for (int k = 1; k < tabell_->columnCount(); ++k) tabell_->setColumnWidth(k, 90);
  for (int r = 0; r < tabell_->rowCount(); ++r) {
    auto* beskrivelse = new QTableWidgetItem(linjer[r]);
    beskrivelse->setFlags(Qt::ItemIsEnabled);
    tabell_->setItem(r, 0, beskrivelse);
    for (int k = 1; k < tabell_->columnCount(); ++k) {
      auto* figur = new QTableWidgetItem;
      figur->setFlags(Qt::ItemIsEnabled);
      figur->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabell_->setItem(r, k, figur);
    }
  }
  int bredde = 2;
  for (int k = 0; k < tabell_->columnCount(); ++k) bredde += tabell_->columnWidth(k);
  tabell_->setFixedSize(bredde, tabell_->horizontalHeader()->sizeHint().height() + tabell_->rowCount() * kRadHoyde + 2);

  beregn_ = new QPushButton(QStringLiteral("&Beräkna"), this);
  beregn_->setObjectName(QStringLiteral("BitBtn1"));
  beregn_->setDefault(true);
  stang_ = new QPushButton(QStringLiteral("&Stäng"), this);
  stang_->setObjectName(QStringLiteral("BitBtn2"));
  connect(beregn_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(stang_, &QPushButton::clicked, this, &QDialog::reject);

  connect(fraAar_, &QComboBox::currentIndexChanged, this, &Statistikkvindu::endret);
  connect(tilAar_, &QComboBox::currentIndexChanged, this, &Statistikkvindu::endret);
  connect(spill_, &QButtonGroup::idToggled, this, [this](int, bool paa) {
    if (paa) endret();
  });

  auto* valg = new QHBoxLayout;
  valg->addWidget(periode);
  valg->addWidget(spillgruppe);
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(beregn_);
  knapper->addWidget(stang_);
  bunn_ = new QVBoxLayout;
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(12, 10, 12, 12);
  oppsett->addLayout(valg);
  oppsett->addWidget(tabell_);
  oppsett->addLayout(bunn_);
  oppsett->addLayout(knapper);
  visFigurer(false);
}

engine::Analysefilter Statistikkvindu::filter() const {
  return {fraAar_->currentText().toInt(), tilAar_->currentText().toInt(), spill(), dagvalg()};
}

void Statistikkvindu::fyllAar() {
  const QSignalBlocker fra(fraAar_), til(tilAar_);
  fraAar_->clear();
  tilAar_->clear();
  for (const int aar : stats::aarliste(hoved_.statistikk())) {
    fraAar_->addItem(QString::number(aar));
    tilAar_->addItem(QString::number(aar));
  }
  fraAar_->setCurrentIndex(fraAar_->count() > 0 ? 0 : -1);
  tilAar_->setCurrentIndex(tilAar_->count() - 1);
}

void Statistikkvindu::velgPosisjoner(int fra, int til) {
  const QSignalBlocker blokk1(fraAar_), blokk2(tilAar_);
  if (fra >= 0 && fra < fraAar_->count()) fraAar_->setCurrentIndex(fra);
  if (til >= 0 && til < tilAar_->count()) tilAar_->setCurrentIndex(til);
}

int Statistikkvindu::fraPosisjon() const { return fraAar_->currentIndex(); }
int Statistikkvindu::tilPosisjon() const { return tilAar_->currentIndex(); }
int Statistikkvindu::spill() const { return std::max(0, spill_->checkedId()); }

void Statistikkvindu::settSpill(int valg) {
  const QSignalBlocker blokk(spill_);
  if (QAbstractButton* knapp = spill_->button(valg)) knapp->setChecked(true);
}

void Statistikkvindu::settFigur(int rad, int kolonne, const std::string& tekst) {
  tabell_->item(rad, kolonne)->setText(QString::fromStdString(tekst));
}

QLabel* Statistikkvindu::figurlinje(std::string_view tekst) {
  auto* linje = new QLabel(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())), this);
  figurlinjer_.push_back(linje);
  bunn_->addWidget(linje);
  visFigurer(ferdig_);
  return linje;
}

void Statistikkvindu::visFigurer(bool ferdig) {
  ferdig_ = ferdig;
  const QColor farge = figurfarge(ferdig);
  for (int r = 0; r < tabell_->rowCount(); ++r)
    for (int k = 1; k < tabell_->columnCount(); ++k) tabell_->item(r, k)->setForeground(farge);
  for (QLabel* linje : figurlinjer_) {
    QPalette p = linje->palette();
    p.setColor(QPalette::WindowText, farge);
    linje->setPalette(p);
  }
  beregn_->setEnabled(!ferdig);
}

void Statistikkvindu::endret() { visFigurer(false); }

void Statistikkvindu::BitBtn1Click() {
  if (const std::string_view ingenting = stats::ingentingAaTeste(hoved_.statistikk(), filter()); !ingenting.empty()) {
    tomFigurer();
    visFigurer(true);
    platform::ui().obs(ingenting, this, {});
    return;
  }
  platform::Timeglass timeglass;
  hoved_.motor().Avbryt = false;
  try {
    beregn();
  } catch (...) {
    klarte(std::current_exception());
  }
}

bool Statistikkvindu::klarte(const std::exception_ptr& feil) {
  if (!feil) return true;
  beregn_->setEnabled(false);
  std::string hva;
  try {
    std::rethrow_exception(feil);
  } catch (const std::exception& e) {
    hva = e.what();
  } catch (...) {
  }
  // Told at the end of the work, without waiting there.
  platform::ui().feil(std::string(tjeneste::kIkkeFullfortTekst) + hva, this, {});
  return false;
}

void aapneStatistikkvindu(Statistikkvindu* vindu, std::string_view feiltekst) {
  std::unique_ptr<Statistikkvindu> eier(vindu);
  Grensesnitt& hoved = vindu->hoved_;
  const matchdata::Statistikkfiler filer = matchdata::statistikkfiler(hoved.statmappe());
  const stats::Tabellutfall bygget = stats::ByggIndeks(filer.tabell, filer.indeks);
  // A table cut short is told as such; a new download can mend it without a restart.
  if (bygget.avkortet()) {
    platform::ui().feil(stats::avkortetTekst(bygget), &hoved.vindu(), {});
    return;
  }
  if (!bygget) {
    platform::ui().melding("Fel", feiltekst, &hoved.vindu(), {});
    return;
  }
  // Activation. Creating a window clears Lastet, so every opening reads the table afresh: under the
  // progress window, without its cancel button, into a list of its own.
  struct Lesning {
    engine::StatListe liste;
    stats::Tabellutfall utfall;
  };
  auto lesning = std::make_shared<Lesning>();
  QPointer<Statistikkvindu> apent(vindu);
  auto slutt = [apent, lesning, feiltekst = std::string(feiltekst)](const std::exception_ptr& feil) {
    std::unique_ptr<Statistikkvindu> vinduet(apent.data());
    if (!vinduet) return;
    Grensesnitt& grensesnitt = vinduet->hoved_;
    if (!feil) grensesnitt.statistikk() = std::move(lesning->liste);
    // The read's end does not wait for the player: the window or the message opens and the call
    // returns; the window goes when it is closed, or with the main window.
    if (feil || !lesning->utfall) {
      platform::ui().melding("Fel", feiltekst, &grensesnitt.vindu(), {});
      return;
    }
    vinduet->aktivert();
    platform::apneDialog(vinduet.release(), &grensesnitt.vindu(), {});
  };
  const bool startet = hoved.kjorMedFramdrift(
      QStringLiteral("Hämtar analysdata..."), Framdriftsvisning::UtenAvbryt,
      [tabell = filer.tabell, lesning](const Framdriftsmelder& framdrift) {
        // A table that cannot be read gives no bytes, which the reader refuses.
        const auto bytes = platform::lesFil(tabell, stats::kMaksTabell);
        lesning->utfall = stats::LesStatistikk(bytes ? std::string_view(*bytes) : "", lesning->liste, framdrift);
      },
      std::move(slutt));
  // The window now belongs to the read's end.
  if (startet) (void)eier.release();
}

}  // namespace kovanta
