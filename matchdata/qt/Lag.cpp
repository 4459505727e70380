#include "Lag.h"

#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <utility>

#include "matchdata/Lagliste.h"
#include "platform/Cp1252.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Innstillingsfeil.h"
#include "platform/qt/UiTjenester.h"

namespace matchdata {
namespace {

QString fraFil(const std::string& cp1252) { return QString::fromStdString(platform::fraCp1252(cp1252)); }

std::string ingenRedigerare(const std::filesystem::path& fil) {
  return "Det finns ingen textredigerare som kan öppna filen \"" + fil.string() +
         "\". Installera en textredigerare och försök igen.";
}

// Enter in the list of completions takes the name it shows: the one picked in it, or with "Auto"
// its first (typing "bo" offers "Bolton", and Enter takes it); with "Manuellt" and none picked the
// text as typed. Either way the cell's edit ends there. Without this the list would swallow the
// Enter and leave the typed text, which "Auto" then refuses.
class Forslagstast : public QObject {
 public:
  Forslagstast(QComboBox* liste, const TLag* lag, std::function<void()> ferdig)
      : QObject(liste), liste_(liste), lag_(lag), ferdig_(std::move(ferdig)) {
    liste->completer()->popup()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int tast = static_cast<QKeyEvent*>(e)->key();
    if (tast != Qt::Key_Return && tast != Qt::Key_Enter) return false;
    QCompleter* forslag = liste_->completer();
    QModelIndex valgt = forslag->popup()->currentIndex();
    if (!valgt.isValid() && lag_->baraFraListe()) valgt = forslag->completionModel()->index(0, 0);
    if (valgt.isValid()) liste_->setEditText(valgt.data().toString());
    forslag->popup()->hide();
    ferdig_();
    return true;
  }

 private:
  QComboBox* liste_;
  const TLag* lag_;
  std::function<void()> ferdig_;
};

// A team cell: a drop-down list of the names, six at a time, that completes as the player types.
// With "Auto" only a name of the list is taken.
class Lagvelger : public QStyledItemDelegate {
 public:
  explicit Lagvelger(TLag* lag) : QStyledItemDelegate(lag), lag_(lag) {}

  QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* liste = new QComboBox(forelder);
    liste->setObjectName(QStringLiteral("Lagliste"));
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setMaxVisibleItems(6);
    liste->addItems(lag_->tLagoppsett());
    liste->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    liste->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // The delegate's own signals end the edit; createEditor is const only by its signature.
    auto* self = const_cast<Lagvelger*>(this);
    new Forslagstast(liste, lag_, [self, liste] {
      emit self->commitData(liste);
      emit self->closeEditor(liste, QAbstractItemDelegate::SubmitModelCache);
    });
    return liste;
  }

  void setEditorData(QWidget* editor, const QModelIndex& indeks) const override {
    static_cast<QComboBox*>(editor)->setEditText(indeks.data().toString());
  }

  void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& indeks) const override {
    QString tekst = static_cast<QComboBox*>(editor)->currentText();
    if (lag_->baraFraListe()) {
      const auto treff = std::find_if(lag_->tLagoppsett().begin(), lag_->tLagoppsett().end(),
                                      [&](const QString& n) { return n.compare(tekst, Qt::CaseInsensitive) == 0; });
      if (treff == lag_->tLagoppsett().end()) return;
      tekst = *treff;
    }
    modell->setData(indeks, tekst);
  }

 private:
  TLag* lag_;
};

}  // namespace

TLag::TLag(QWidget* eier, std::filesystem::path statmappe, platform::IniFil innstillinger, const Lagnavn& lag)
    : QDialog(eier, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      mappe_(std::move(statmappe)),
      oppsett_(std::move(innstillinger)) {
  setObjectName(QStringLiteral("Lag"));
  setWindowTitle(QStringLiteral("Uppdatera laginformation"));

  lagtabell_ = new QTableWidget(kKamper, 3, this);
  lagtabell_->setObjectName(QStringLiteral("tsGrid1"));
  lagtabell_->setHorizontalHeaderLabels({QStringLiteral("M."), QStringLiteral("Hemmalag"), QStringLiteral("Bortalag")});
  lagtabell_->verticalHeader()->hide();
  lagtabell_->verticalHeader()->setDefaultSectionSize(20);
  lagtabell_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lagtabell_->setColumnWidth(0, 28);
  lagtabell_->setColumnWidth(1, 110);
  lagtabell_->setColumnWidth(2, 110);
  lagtabell_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  lagtabell_->setItemDelegateForColumn(1, new Lagvelger(this));
  lagtabell_->setItemDelegateForColumn(2, new Lagvelger(this));
  for (int r = 0; r < kKamper; ++r) {
    auto* nummer = new QTableWidgetItem(QString::number(r + 1));
    nummer->setFlags(Qt::ItemIsEnabled);
    nummer->setTextAlignment(Qt::AlignCenter);
    nummer->setBackground(palette().button());
    lagtabell_->setItem(r, 0, nummer);
    for (int s = 0; s < 2; ++s)
      lagtabell_->setItem(r, s + 1,
                          new QTableWidgetItem(lag[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)]));
  }
  lagtabell_->setFixedSize(28 + 2 * 110 + 2 * lagtabell_->frameWidth(),
                           lagtabell_->horizontalHeader()->sizeHint().height() + kKamper * 20 +
                               2 * lagtabell_->frameWidth());
  lagtabell_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lagtabell_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lagtabell_->installEventFilter(this);

  auto* valggruppe = new QGroupBox(QStringLiteral("Välj nationalitet"), this);
  valggruppe->setObjectName(QStringLiteral("RadioGroup1"));
  auto* soyler = new QHBoxLayout(valggruppe);
  for (std::size_t i = 0; i < sort_.size(); ++i) {
    sort_[i] = new QRadioButton(QString::fromUtf8(kLagsorter[i].valg.data(),
                                                  static_cast<qsizetype>(kLagsorter[i].valg.size())),
                                valggruppe);
    soyler->addWidget(sort_[i]);
    connect(sort_[i], &QRadioButton::clicked, this, [this] { HentLag([this] { lagtabell_->setFocus(); }); });
  }
  sort_[0]->setChecked(true);

  auto* redigeringsgruppe = new QGroupBox(QStringLiteral("Redigera"), this);
  redigeringsgruppe->setObjectName(QStringLiteral("RadioGroup2"));
  auto* redigering = new QHBoxLayout(redigeringsgruppe);
  auto_ = new QRadioButton(QStringLiteral("Auto"), redigeringsgruppe);
  manuelt_ = new QRadioButton(QStringLiteral("Manuellt"), redigeringsgruppe);
  redigering->addWidget(auto_);
  redigering->addWidget(manuelt_);
  auto_->setChecked(true);
  for (QRadioButton* r : {auto_, manuelt_})
    connect(r, &QRadioButton::clicked, lagtabell_, [this] { lagtabell_->setFocus(); });

  auto* redigerKnapp = new QPushButton(QStringLiteral("Redigera lag..."), this);
  redigerKnapp->setObjectName(QStringLiteral("BitBtn3"));
  redigerKnapp->setAutoDefault(false);
  connect(redigerKnapp, &QPushButton::clicked, this, &TLag::redigerLag);
  auto* okKnapp = new QPushButton(QStringLiteral(" OK"), this);
  okKnapp->setObjectName(QStringLiteral("BitBtn1"));
  okKnapp->setDefault(true);
  connect(okKnapp, &QPushButton::clicked, this, &TLag::okClick);
  auto* avbrytKnapp = new QPushButton(QStringLiteral("Avbryt"), this);
  avbrytKnapp->setObjectName(QStringLiteral("BitBtn2"));
  avbrytKnapp->setAutoDefault(false);
  connect(avbrytKnapp, &QPushButton::clicked, this, &QDialog::reject);

  auto* hoyre = new QVBoxLayout;
  hoyre->addWidget(valggruppe);
  hoyre->addWidget(redigeringsgruppe);
  hoyre->addWidget(redigerKnapp);
  hoyre->addStretch();
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(okKnapp);
  knapper->addWidget(avbrytKnapp);
  hoyre->addLayout(knapper);
  auto* oppsett = new QHBoxLayout(this);
  oppsett->addWidget(lagtabell_);
  oppsett->addLayout(hoyre);
  setFixedSize(sizeHint());
  if (const QScreen* skjerm = eier ? eier->screen() : nullptr)
    move(skjerm->availableGeometry().center() - QPoint(width() / 2, height() / 2));

  // Told once the editor shows: a box opened before it would sit behind it.
  apningsfeil_ = lesLag();
}

TLag::~TLag() = default;

void TLag::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (apningsfeil_) platform::ui().feil(*std::exchange(apningsfeil_, std::nullopt), this, {});
}

std::size_t TLag::valgtSort() const {
  for (std::size_t i = 0; i < sort_.size(); ++i)
    if (sort_[i]->isChecked()) return i;
  return 0;
}

bool TLag::baraFraListe() const { return auto_->isChecked(); }

std::optional<std::string> TLag::lesLag() {
  const auto lest = matchdata::HentLag(mappe_, valgtSort());
  if (!lest) return lest.status().tekst();
  navn_.clear();
  for (const auto& n : *lest) navn_ << fraFil(n);
  return std::nullopt;
}

void TLag::HentLag(std::function<void()> deretter) {
  if (const auto feil = lesLag()) return platform::ui().feil(*feil, this, std::move(deretter));
  if (deretter) deretter();
}

void TLag::redigerLag() {
  const Lagsort& sort = kLagsorter[valgtSort()];
  const std::filesystem::path fil = mappe_ / sort.fil;
  // With no editor opened nothing was edited: the files stay as they are.
  std::error_code feil;
  if (!std::filesystem::is_regular_file(fil, feil)) {
    platform::ui().feil(sort.melding, this, {});
    return;
  }
  // The file is there: what is missing is a program to edit it with.
  if (!platform::ui().apneDokument(fil)) {
    platform::ui().obs(ingenRedigerare(fil), this, {});
    return;
  }
  redigerer_ = true;
}

bool TLag::eventFilter(QObject* objekt, QEvent* e) {
  // Back from the text editor: the team files are put in order and the list read again.
  if (objekt == lagtabell_ && e->type() == QEvent::FocusIn && redigerer_) {
    QCollator ordning(QLocale(QLocale::Swedish, QLocale::Sweden));
    ordning.setCaseSensitivity(Qt::CaseInsensitive);
    sorterLagfiler(mappe_, [&](const std::string& a, const std::string& b) {
      return ordning.compare(fraFil(a), fraFil(b)) < 0;
    });
    HentLag();
    lagtabell_->viewport()->update();
    redigerer_ = false;
  }
  return QDialog::eventFilter(objekt, e);
}

void TLag::okClick() {
  const platform::IniFil& ini = oppsett_;
  std::vector<platform::Status> utfall;
  for (int k = 1; k <= kKamper; ++k) {
    utfall.push_back(platform::kovanta::Hjemmelag(platform::Dagtype::Lordag, k)
                         .skriv(ini, lagtabell_->item(k - 1, 1)->text().toStdString()));
    utfall.push_back(platform::kovanta::Bortelag(platform::Dagtype::Lordag, k)
                         .skriv(ini, lagtabell_->item(k - 1, 2)->text().toStdString()));
  }
  platform::meldInnstillingsfeil(ini, utfall, this, [this] { accept(); });
}

}  // namespace matchdata
