#include "Tpremiekontroll.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Rattdiagram.h"
#include "TForm2.h"
#include "diagram/Diagramrute.h"
#include "engine/Modell.h"
#include "matchdata/Trekning.h"
#include "platform/Cp1252.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Http.h"
#include "platform/qt/UiTjenester.h"
#include "prize/Vinsttelling.h"

namespace prize {
namespace {

namespace ini = platform::kovanta;

const QColor kUtenforRamme(255, 255, 115);
const QColor kRod(255, 0, 0);  // the colour value 255
const QRegularExpression kMal(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,2}")));

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string s(const QString& tekst) { return tekst.toStdString(); }

QTableWidget* grid(QWidget* eier, const char* navn, const QStringList& kolonner) {
  auto* g = new QTableWidget(kKamper, static_cast<int>(kolonner.size()), eier);
  g->setObjectName(QString::fromLatin1(navn));
  g->setHorizontalHeaderLabels(kolonner);
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(20);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int r = 0; r < kKamper; ++r)
    for (int k = 0; k < g->columnCount(); ++k) g->setItem(r, k, new QTableWidgetItem);
  return g;
}

// A score is a number of goals: the cell's editor takes digits only.
class Maldelegat : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* eier, const QStyleOptionViewItem& valg, const QModelIndex& indeks) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(eier, valg, indeks);
    if (auto* linje = qobject_cast<QLineEdit*>(editor))
      linje->setValidator(new QRegularExpressionValidator(kMal, linje));
    return editor;
  }
};

// A failed fetch in the player's words: an answer with an error status is the service's error.
std::string hentefeil(const platform::HttpSvar& svar) {
  if (svar.feil == platform::HttpFeil::Status)
    return "Fel hos Svenska Spel: resultattjänsten svarade med ett fel (HTTP-status " + std::to_string(svar.status) +
           ").";
  return "Fel hos Svenska Spel";
}

QPushButton* knapp(QWidget* eier, const char* navn, const QString& tekst) {
  auto* b = new QPushButton(tekst, eier);
  b->setObjectName(QString::fromLatin1(navn));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

Tpremiekontroll::Tpremiekontroll(QWidget* eier, Grunnlag grunnlag)
    : QDialog(eier),
      g_(std::move(grunnlag)),
      spill_(g_.spill),
      gjeldende_(g_.motor.sys.Omgang),
      viser_(gjeldende_),
      tabellens_(gjeldende_) {
  setObjectName(QStringLiteral("premiekontroll"));
  setWindowTitle(QStringLiteral("Vinstkontroll"));
  bygg();
  klient_ = new platform::Http(g_.nett, this);
  lesOppsett();
  vis();
}

Tpremiekontroll::~Tpremiekontroll() = default;

void Tpremiekontroll::bygg() {
  lagGrid_ = grid(this, "gridLag", {QStringLiteral("M."), QStringLiteral("Hemmalag"), QStringLiteral("Bortalag")});
  malGrid_ = grid(this, "gridMal", {QString(), QString()});
  tegnGrid_ = grid(this, "gridTegn",
                   {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"), QStringLiteral("Status")});
  lagGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tegnGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lagGrid_->setColumnWidth(0, 28);
  lagGrid_->setColumnWidth(1, 110);
  lagGrid_->setColumnWidth(2, 110);
  for (int k = 0; k < 2; ++k) malGrid_->setColumnWidth(k, 28);
  malGrid_->setItemDelegate(new Maldelegat(malGrid_));
  for (int k = 0; k < 3; ++k) tegnGrid_->setColumnWidth(k, 24);
  tegnGrid_->setColumnWidth(3, 80);
  for (int m = 1; m <= kKamper; ++m) lagGrid_->item(m - 1, 0)->setText(QString::number(m));
  connect(malGrid_, &QTableWidget::cellChanged, this, &Tpremiekontroll::malEndret);
  connect(tegnGrid_, &QTableWidget::cellClicked, this, &Tpremiekontroll::tegnKlikket);

  omgang_ = new QLabel(QStringLiteral("Omgång %1").arg(viser_), this);
  omgang_->setObjectName(QStringLiteral("Omgang"));
  spelstopp_ = new QLabel(this);
  spelstopp_->setObjectName(QStringLiteral("Spelstopp"));

  auto* utbetalinger = new QGridLayout;
  const auto* siffer = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
  for (int i = 0; i < 4; ++i) {
    const int ratt = 13 - i;
    auto* felt = new QLineEdit(this);
    felt->setObjectName(QStringLiteral("Utbetaling%1").arg(ratt));
    felt->setValidator(siffer);
    utbetaling_[static_cast<std::size_t>(i)] = felt;
    connect(felt, &QLineEdit::textChanged, this, [this, i](const QString& tekst) {
      if (!fylles_) tabell_.utbetaling[static_cast<std::size_t>(i)] = s(tekst);
    });
    utbetalinger->addWidget(new QLabel(QStringLiteral("%1 rätt:").arg(ratt), this), i, 0);
    utbetalinger->addWidget(felt, i, 1);
  }
  vinst_ = new QLabel(QStringLiteral("0"), this);
  vinst_->setObjectName(QStringLiteral("Vinst"));
  utbetalinger->addWidget(new QLabel(QStringLiteral("S:a vinst"), this), 4, 0);
  utbetalinger->addWidget(vinst_, 4, 1);

  oversikt_ = new QListWidget(this);
  oversikt_->setObjectName(QStringLiteral("Oversikt"));
  miss_ = new QListWidget(this);
  miss_->setObjectName(QStringLiteral("Miss"));
  oversikt_->setEnabled(false);
  miss_->setEnabled(false);
  for (QListWidget* l : {oversikt_, miss_}) l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Beside the grids, as tall as they are with its save button.
  rattdiagram_ = new diagram::Diagramrute(this, QSize(330, 20 * kKamper - 10));
  rattdiagram_->setObjectName(QStringLiteral("Rattdiagram"));

  auto_ = new QCheckBox(QStringLiteral("Automatisk beräkning"), this);
  auto_->setObjectName(QStringLiteral("AutomatiskBerakning"));
  autoHenting_ = new QCheckBox(QStringLiteral("Hämta ner resultat automatisk varje minut"), this);
  autoHenting_->setObjectName(QStringLiteral("AutomatiskHamtning"));
  berakna_ = knapp(this, "Berakna", QStringLiteral("&Beräkna"));
  vinstkup_ = knapp(this, "Vinstkup", QStringLiteral("&Vinstkup.."));
  vinstkup_->setEnabled(false);
  auto* hent = knapp(this, "HamtaResultat", QStringLiteral("Hämta Resultat"));
  auto* forrige = knapp(this, "Forrige", QStringLiteral("<<"));
  auto* neste = knapp(this, "Neste", QStringLiteral(">>"));
  auto* aktuell = knapp(this, "Aktuell", QStringLiteral("Aktuell"));
  auto* nullstill = knapp(this, "Nollstall", QStringLiteral("&Nollställ"));
  auto* stang = knapp(this, "Stang", QStringLiteral("&Stäng"));
  connect(berakna_, &QPushButton::clicked, this, &Tpremiekontroll::berakna);
  connect(vinstkup_, &QPushButton::clicked, this, &Tpremiekontroll::visVinstkuponger);
  connect(hent, &QPushButton::clicked, this, &Tpremiekontroll::hentOgTell);
  connect(forrige, &QPushButton::clicked, this, &Tpremiekontroll::forrige);
  connect(neste, &QPushButton::clicked, this, &Tpremiekontroll::neste);
  connect(aktuell, &QPushButton::clicked, this, &Tpremiekontroll::apneIgjen);
  connect(nullstill, &QPushButton::clicked, this, &Tpremiekontroll::nullstillKnapp);
  connect(stang, &QPushButton::clicked, this, &Tpremiekontroll::reject);
  connect(auto_, &QCheckBox::toggled, this, &Tpremiekontroll::autoEndret);

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kIntervallMs);
  connect(autoHenting_, &QCheckBox::toggled, this, [this](bool pa) {
    if (pa)
      timer_->start();
    else
      timer_->stop();
  });
  connect(timer_, &QTimer::timeout, this, [this] {
    timer_->setInterval(kIntervallMs);
    hentOgTell();
  });

  auto* gridder = new QHBoxLayout;
  gridder->setSpacing(0);
  lagGrid_->setFixedSize(252, 20 * kKamper + 26);
  malGrid_->setFixedSize(60, 20 * kKamper + 26);
  tegnGrid_->setFixedSize(156, 20 * kKamper + 26);
  gridder->addWidget(lagGrid_);
  gridder->addWidget(malGrid_);
  gridder->addWidget(tegnGrid_);

  auto* legende = new QVBoxLayout;
  const std::pair<QString, QColor> forklaringer[] = {{QStringLiteral("Tecken som inte är med i ramen"), kUtenforRamme},
                                                     {QStringLiteral("* Tecken som ger fler rätt"), QColor(Qt::white)},
                                                     {QStringLiteral("! Tecken som ger mer vinst"), QColor(Qt::white)}};
  for (const auto& [tekst, farge] : forklaringer) {
    auto* l = new QLabel(tekst, this);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (farge != QColor(Qt::white)) l->setStyleSheet(QStringLiteral("background-color: %1").arg(farge.name()));
    legende->addWidget(l);
  }
  legende->addStretch();

  auto* runde = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{omgang_, forrige, neste, aktuell, hent}) runde->addWidget(w);
  runde->addStretch();
  runde->addWidget(spelstopp_);

  auto* lister = new QGridLayout;
  lister->addWidget(new QLabel(QStringLiteral("Översikt antal rätt"), this), 0, 0);
  lister->addWidget(new QLabel(QStringLiteral(" Vad missar du på?"), this), 0, 1);
  lister->addWidget(oversikt_, 1, 0);
  lister->addWidget(miss_, 1, 1);
  lister->addLayout(utbetalinger, 1, 2);

  auto* knapper = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{auto_, autoHenting_}) knapper->addWidget(w);
  knapper->addStretch();
  for (QWidget* w : std::initializer_list<QWidget*>{berakna_, vinstkup_, nullstill, stang}) knapper->addWidget(w);

  auto* hoved = new QVBoxLayout(this);
  hoved->addLayout(runde);
  auto* midt = new QHBoxLayout;
  midt->addLayout(gridder);
  midt->addLayout(legende);
  auto* diagramkolonne = new QVBoxLayout;
  diagramkolonne->addWidget(rattdiagram_);
  diagramkolonne->addStretch();
  midt->addLayout(diagramkolonne, 1);
  hoved->addLayout(midt);
  hoved->addLayout(lister);
  hoved->addLayout(knapper);
}

void Tpremiekontroll::lesOppsett() {
  const platform::IniFil& fil = g_.oppsett;
  taKupongLag();
  for (int m = 1; m <= kKamper; ++m) {
    Kampresultat& k = tabell_.kamp(m);
    k.hjemmemal = ini::Hjemmemal(m).les(fil);
    k.bortemal = ini::Bortemal(m).les(fil);
  }
  for (int i = 0; i < 4; ++i) tabell_.utbetaling[static_cast<std::size_t>(i)] = ini::Utbetaling(13 - i).les(fil);
  lesRekkeTekst(tabell_, ini::PremieRekke.les(fil));
  // The saved results are another round's unless they say they are this one's.
  tabellens_ = ini::PremieOmgang.les(fil);
  tilRunde(gjeldende_);
  auto_->setChecked(ini::PremieAuto.les(fil) == "0");
  autoEndret();
  if (const int topp = ini::PremieTop(-1).les(fil), venstre = ini::PremieLeft(-1).les(fil); topp >= 0 && venstre >= 0)
    move(venstre, topp);
}

void Tpremiekontroll::lagreOppsett() {
  const platform::IniFil& fil = g_.oppsett;
  platform::loggFeil(ini::PremieTop(0).skriv(fil, y()));
  platform::loggFeil(ini::PremieLeft(0).skriv(fil, x()));
  for (int i = 0; i < 4; ++i)
    platform::loggFeil(ini::Utbetaling(13 - i).skriv(fil, tabell_.utbetaling[static_cast<std::size_t>(i)]));
  platform::loggFeil(ini::PremieAuto.skriv(fil, auto_->isChecked() ? "0" : "1"));
  for (int m = 1; m <= kKamper; ++m) {
    platform::loggFeil(ini::Hjemmemal(m).skriv(fil, tabell_.kamp(m).hjemmemal));
    platform::loggFeil(ini::Bortemal(m).skriv(fil, tabell_.kamp(m).bortemal));
  }
  platform::loggFeil(ini::PremieRekke.skriv(fil, rekkeTekst(tabell_)));
  platform::loggFeil(ini::PremieOmgang.skriv(fil, tabellens_));
}

void Tpremiekontroll::taKupongLag() {
  for (int m = 1; m <= kKamper; ++m) {
    const matchdata::Lagpar& lag = g_.kupong.info.lag(m, spill_);
    tabell_.kamp(m).hjemmelag = platform::fraCp1252(lag.Hemmalag.bytes());
    tabell_.kamp(m).bortelag = platform::fraCp1252(lag.Bortalag.bytes());
  }
}

void Tpremiekontroll::tilRunde(std::int32_t omgang) {
  if (tabellens_ == omgang) return;
  tabellens_ = omgang;
  tabell_ = Resultattabell{};
  // The coupon's teams are the current round's; another round's come with its results.
  if (omgang == gjeldende_) taKupongLag();
  tomTelling();
}

void Tpremiekontroll::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  hentOgTell();
}

void Tpremiekontroll::hent(std::function<void()> deretter) {
  if (klient_->iGang()) {
    if (hentes_ == viser_) return;
    klient_->avbryt();
  }
  tilRunde(viser_);
  hentes_ = viser_;
  const std::string adresse = matchdata::trekningsadresse(platform::webIni(), spill_, viser_);
  klient_->startHent(QString::fromStdString(adresse),
                     [this, deretter = std::move(deretter)](const platform::HttpSvar& svar) {
                       // Ended for a fetch of another round: that one's answer counts.
                       if (svar.feil == platform::HttpFeil::Avbrutt) return;
                       taImot(svar, deretter);
                     });
}

void Tpremiekontroll::taImot(const platform::HttpSvar& svar, std::function<void()> deretter) {
  Resultatsvar r;
  if (svar.ok()) r = skannResultat(platform::tilCp1252(svar.data.toStdString()));
  if (r.feilmarkor) {
    const bool annenRunde = !autoHenting_->isChecked() && viser_ != gjeldende_;
    auto resten = [this, annenRunde, deretter = std::move(deretter)] {
      if (annenRunde) {
        viser_ = gjeldende_;
        omgang_->setText(QStringLiteral("Omgång: %1").arg(viser_));
        tilRunde(viser_);
      }
      // The coupon's start times are the current round's matches'.
      utenResultat(tabell_, viser_ == gjeldende_ ? g_.kupong.Matchstart[static_cast<std::size_t>(spill_ - 1)]
                                                 : matchdata::Kamptekster{});
      spelstopp_->setText(viser_ == gjeldende_ ? QStringLiteral("Spelstopp ") + g_.spelstopp.mid(11, 10) : QString());
      vis();
      if (deretter) deretter();
    };
    if (annenRunde) return platform::ui().obs("Resultat inte tillgängliga", this, std::move(resten));
    return resten();
  }
  auto resten = [this, r, deretter = std::move(deretter)] {
    const auto endret = taInnResultat(tabell_, r);
    bool noen = false;
    for (std::size_t i = 0; i < endret.size(); ++i) {
      if (!endret[i]) continue;
      if (!noen) rod_ = {};
      noen = true;
      rod_[i] = true;
    }
    if (noen) platform::ui().spillLyd(g_.programmappe / "div" / "notify2.wav");
    if (!r.stengetid.empty()) spelstopp_->setText(QStringLiteral("Spelstop: ") + q(r.stengetid.substr(0, 11)));
    vis();
    if (deretter) deretter();
  };
  if (!svar.ok() || !r.status.ok()) return platform::ui().feil(hentefeil(svar), this, std::move(resten));
  resten();
}

void Tpremiekontroll::hentOgTell() {
  hent([this] {
    if (auto_->isChecked()) berakna();
  });
}

void Tpremiekontroll::forrige() { byttRunde(viser_ - 1); }
void Tpremiekontroll::neste() { byttRunde(viser_ + 1); }

void Tpremiekontroll::byttRunde(std::int32_t ny) {
  viser_ = ny;
  if (viser_ == gjeldende_) {
    apneIgjen();
    return;
  }
  omgang_->setText(QStringLiteral("Omgång: %1").arg(viser_));
  hent([this] {
    hvitKampnummer();
    if (auto_->isChecked()) berakna();
  });
}

void Tpremiekontroll::apneIgjen() {
  rundebytte_ = true;
  done(kRundebytte);
}

void Tpremiekontroll::reject() {
  if (rundebytte_) {
    QDialog::reject();
    return;
  }
  timer_->stop();
  lagreOppsett();
  taInnLag([this] { QDialog::reject(); });
}

void Tpremiekontroll::taInnLag(std::function<void()> deretter) {
  bool ulike = false;
  for (int m = 1; m <= 3; ++m) {
    const matchdata::Lagpar& lag = g_.kupong.info.lag(m, spill_);
    ulike = ulike || tabell_.kamp(m).hjemmelag != platform::fraCp1252(lag.Hemmalag.bytes()) ||
            tabell_.kamp(m).bortelag != platform::fraCp1252(lag.Bortalag.bytes());
  }
  // A round whose teams never came has none to offer.
  const bool allaLag = std::all_of(tabell_.kamper.begin(), tabell_.kamper.end(),
                                   [](const Kampresultat& k) { return !k.hjemmelag.empty() && !k.bortelag.empty(); });
  if (!ulike || !allaLag) return deretter();
  platform::ui().bekreft("Vill du läsa in kuponglagen till vinstkontrollen?", this,
                         [this, deretter = std::move(deretter)](bool ja) {
                           if (ja) lesInnLag();
                           deretter();
                         });
}

void Tpremiekontroll::lesInnLag() {
  g_.kupong.GammalKupong = true;
  g_.motor.sys.Omgang = viser_;
  const platform::IniFil& fil = g_.oppsett;
  for (int m = 1; m <= kKamper; ++m) {
    const Kampresultat& k = tabell_.kamp(m);
    matchdata::Lagpar& lag = g_.kupong.info.lag(m, spill_);
    lag.Hemmalag.sett(platform::tilCp1252(k.hjemmelag));
    lag.Bortalag.sett(platform::tilCp1252(k.bortelag));
    if (g_.visLag) g_.visLag(m, q(k.hjemmelag), q(k.bortelag));
    platform::loggFeil(ini::Hjemmelag(g_.dag, m).skriv(fil, k.hjemmelag));
    platform::loggFeil(ini::Bortelag(g_.dag, m).skriv(fil, k.bortelag));
  }
}

void Tpremiekontroll::nullstillKnapp() {
  platform::ui().bekreft("Vill du nollställa vinstkontrollen?", this, [this](bool ja) {
    if (!ja) return;
    nullstill(tabell_);
    tomTelling();
    vis();
  });
}

void Tpremiekontroll::malEndret(int rad, int kol) {
  if (fylles_) return;
  const QString mal = malGrid_->item(rad, kol)->text();
  // Anything but a number of goals puts the score back.
  if (kMal.match(mal).hasMatch()) {
    Kampresultat& k = tabell_.kamp(rad + 1);
    (kol == 0 ? k.hjemmemal : k.bortemal) = s(mal);
    merkFraMal(tabell_, rad + 1);
  }
  vis();
}

void Tpremiekontroll::tegnKlikket(int rad, int kol) {
  if (kol > 2) return;
  klikkTegn(tabell_, rad + 1, kol + 1);
  vis();
  if (auto_->isChecked()) berakna();
}

void Tpremiekontroll::visVinstkuponger() {
  auto* vindu = new TForm2(this);
  vindu->fyll(vinstlinjer_);
  platform::apneDialog(vindu, this, {});
}

void Tpremiekontroll::autoEndret() { berakna_->setEnabled(!auto_->isChecked()); }

void Tpremiekontroll::hvitKampnummer() {
  rod_ = {};
  vis();
}

void Tpremiekontroll::tomTelling() {
  vinst_->setText(QStringLiteral("0"));
  oversikt_->clear();
  miss_->clear();
  oversikt_->setEnabled(false);
  miss_->setEnabled(false);
  vinstlinjer_.clear();
  vinstkup_->setEnabled(false);
  rattdiagram_->vis(nullptr);
}

void Tpremiekontroll::berakna() {
  const engine::Motor& motor = g_.motor;
  const Telling t = tell(tabell_, motor.sys, motor.avledet, motor.rekkeliste);
  vinst_->setText(q(vinsttekst(t.totalVinst)));
  oversikt_->clear();
  for (const std::string& linje : oversikt(t)) oversikt_->addItem(q(linje));
  miss_->clear();
  for (const std::string& linje : t.miss) miss_->addItem(q(linje));
  vinstlinjer_.clear();
  for (const Vinstrad& v : t.vinnere) vinstlinjer_.push_back(vinstlinje(v));
  oversikt_->setEnabled(true);
  miss_->setEnabled(true);
  vinstkup_->setEnabled(t.vinstkuponger());
  rattdiagram_->vis(rattdiagram(t));
  vis();
}

void Tpremiekontroll::vis() {
  fylles_ = true;
  for (int m = 1; m <= kKamper; ++m) {
    const int r = m - 1;
    const Kampresultat& k = tabell_.kamp(m);
    lagGrid_->item(r, 0)->setBackground(rod_[static_cast<std::size_t>(r)] ? kRod : QColor(Qt::white));
    lagGrid_->item(r, 1)->setText(q(k.hjemmelag));
    lagGrid_->item(r, 2)->setText(q(k.bortelag));
    malGrid_->item(r, 0)->setText(q(k.hjemmemal));
    malGrid_->item(r, 1)->setText(q(k.bortemal));
    for (int t = 1; t <= 3; ++t) {
      QTableWidgetItem* celle = tegnGrid_->item(r, t - 1);
      celle->setText(q(k.tegn[static_cast<std::size_t>(t - 1)]));
      celle->setTextAlignment(Qt::AlignCenter);
      celle->setBackground(engine::dekket(g_.motor.sys.Tegn, m, t) ? QColor(Qt::white) : kUtenforRamme);
    }
    tegnGrid_->item(r, 3)->setText(q(k.status));
  }
  for (std::size_t i = 0; i < 4; ++i) utbetaling_[i]->setText(q(tabell_.utbetaling[i]));
  fylles_ = false;
}

}  // namespace prize
