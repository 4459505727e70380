#include "Onlin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/Statustekst.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/UiTjenester.h"

namespace output {
namespace {

QLabel* tekst(const QString& t, QWidget* eier, const char* navn = nullptr) {
  auto* l = new QLabel(t, eier);
  // Texts from the relay are shown as they are, never as markup.
  l->setTextFormat(Qt::PlainText);
  if (navn) l->setObjectName(QLatin1String(navn));
  return l;
}

QLineEdit* felt(QWidget* eier, const char* navn) {
  auto* f = new QLineEdit(eier);
  f->setObjectName(QLatin1String(navn));
  f->setMaxLength(100);
  return f;
}

}  // namespace

Svarvisning Svarvisning::fraSvar(const Relaysvar& svar) {
  Svarvisning v;
  if (svar.godkjent()) {
    v.rubrik = QStringLiteral("Klicka på \"OK\" för att fullföra inlämningen av ditt spel\r\ntill Svenska Spel.");
    v.visKod = false;
    v.status = svar.status;
    v.antal = svar.antalrader;
    v.pris = svar.kostnad + QStringLiteral(" kr.");
    if (apnbarAdresse(svar.url)) v.adresse = svar.url;
    return v;
  }
  v.rubrik = QStringLiteral("Ett fel har inträffat!");
  if (svar.tomt()) {
    v.visKod = false;
    v.status = QStringLiteral(" Du är offline!");
    return v;
  }
  v.kod = svar.kod;
  v.status = QString::fromStdString(ombrekk(fraUrlform(svar.status.toStdString())));
  return v;
}

Svarvisning Svarvisning::feil(const QString& stegtekst) {
  Svarvisning v;
  v.rubrik = QStringLiteral("Ett fel har inträffat!");
  v.status = stegtekst;
  return v;
}

TOnline::TOnline(QWidget* eier)
    : QDialog(eier, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Online"));
  setWindowTitle(QStringLiteral("Inlämning av spel"));

  innfelt_ = new QWidget(this);
  auto* rutenett = new QGridLayout(innfelt_);
  rutenett->setContentsMargins(0, 0, 0, 0);
  lnick_ = felt(innfelt_, "lnick");
  lEpost_ = felt(innfelt_, "lEpost");
  lSystemnavn_ = felt(innfelt_, "lSystemnavn");
  rutenett->addWidget(tekst(QStringLiteral("Ange Nick"), innfelt_), 0, 0);
  rutenett->addWidget(lnick_, 0, 1);
  rutenett->addWidget(tekst(QStringLiteral("E-post"), innfelt_), 1, 0);
  rutenett->addWidget(lEpost_, 1, 1);
  rutenett->addWidget(tekst(QStringLiteral("Systemnamn"), innfelt_), 2, 0);
  rutenett->addWidget(lSystemnavn_, 2, 1);
  CheckLive_ = new QCheckBox(QStringLiteral("Om du vill ladda upp spelet till Tandrel Live klicka här"), innfelt_);
  CheckLive_->setObjectName(QStringLiteral("CheckLive"));
  rutenett->addWidget(CheckLive_, 3, 0, 1, 2);
  connect(lSystemnavn_, &QLineEdit::textChanged, CheckLive_,
          [this](const QString& t) { CheckLive_->setChecked(!t.isEmpty()); });

  svarfelt_ = new QWidget(this);
  auto* svarnett = new QGridLayout(svarfelt_);
  svarnett->setContentsMargins(0, 0, 0, 0);
  rubrik_ = tekst({}, svarfelt_, "Rubrik");
  QFont fet = rubrik_->font();
  fet.setBold(true);
  rubrik_->setFont(fet);
  kodTekst_ = tekst(QStringLiteral("Statuskod:"), svarfelt_);
  kod_ = tekst({}, svarfelt_, "Statuskod");
  status_ = tekst({}, svarfelt_, "Status");
  antalTekst_ = tekst(QStringLiteral("Antal rader:"), svarfelt_);
  antal_ = tekst({}, svarfelt_, "AntalRader");
  prisTekst_ = tekst(QStringLiteral("Inlämningspris:"), svarfelt_);
  pris_ = tekst({}, svarfelt_, "Pris");
  svarnett->addWidget(rubrik_, 0, 0, 1, 2);
  svarnett->addWidget(kodTekst_, 1, 0);
  svarnett->addWidget(kod_, 1, 1);
  svarnett->addWidget(tekst(QStringLiteral("Status:"), svarfelt_), 2, 0, Qt::AlignTop);
  svarnett->addWidget(status_, 2, 1);
  svarnett->addWidget(antalTekst_, 3, 0);
  svarnett->addWidget(antal_, 3, 1);
  svarnett->addWidget(prisTekst_, 4, 0);
  svarnett->addWidget(pris_, 4, 1);
  svarfelt_->hide();

  hjelp_ = new QLabel(QStringLiteral("<a href=\"#\">Klicka här för Hjälp, frågor och svar</a>"), this);
  hjelp_->setObjectName(QStringLiteral("Hjelp"));
  hjelp_->setTextFormat(Qt::RichText);
  connect(hjelp_, &QLabel::linkActivated, this, [] {
    const std::string adresse = platform::adresse(platform::webIni(), platform::webstier::kHjelpeside);
    if (!adresse.empty()) platform::ui().apneAdresse(adresse);
  });

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setDefault(true);
  avbryt_ = new QPushButton(QStringLiteral("Avbryt"), this);
  avbryt_->setObjectName(QStringLiteral("Avbryt"));
  connect(ok_, &QPushButton::clicked, this, &TOnline::okKlikk);
  connect(avbryt_, &QPushButton::clicked, this, &QDialog::reject);

  auto* knapper = new QHBoxLayout;
  knapper->addWidget(hjelp_);
  knapper->addStretch();
  knapper->addWidget(ok_);
  knapper->addWidget(avbryt_);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->addWidget(innfelt_);
  oppsett->addWidget(svarfelt_);
  oppsett->addStretch();
  oppsett->addLayout(knapper);
  setMinimumWidth(420);
}

QString TOnline::nick() const { return lnick_->text(); }
QString TOnline::epost() const { return lEpost_->text(); }
QString TOnline::systemnavn() const { return lSystemnavn_->text(); }
bool TOnline::live() const { return CheckLive_->isChecked(); }

void TOnline::fyllSpiller(const QString& nick, const QString& epost) {
  lnick_->setText(nick);
  lEpost_->setText(epost);
}

void TOnline::visSvar(const Svarvisning& svar) {
  svarvisning_ = true;
  adresse_ = svar.adresse;
  innfelt_->hide();
  avbryt_->hide();
  rubrik_->setText(svar.rubrik);
  kodTekst_->setVisible(svar.visKod);
  kod_->setVisible(svar.visKod);
  kod_->setText(svar.kod);
  status_->setText(svar.status);
  for (auto [etikett, verdi, t] :
       {std::tuple{antalTekst_, antal_, svar.antal}, std::tuple{prisTekst_, pris_, svar.pris}}) {
    etikett->setVisible(!t.isEmpty());
    verdi->setVisible(!t.isEmpty());
    verdi->setText(t);
  }
  svarfelt_->show();
  adjustSize();
}

void TOnline::okKlikk() {
  if (svarvisning_) {
    if (!adresse_.isEmpty()) platform::ui().apneAdresse(adresse_.toStdString());
    accept();
    return;
  }
  if (CheckLive_->isChecked() &&
      (lSystemnavn_->text().isEmpty() || lnick_->text().isEmpty() || lEpost_->text().isEmpty())) {
    // The dialog stays open; the focus goes to the system name once the message is read.
    platform::ui().feil("Fel, du behöver ange systemnamn, nick och epost adress för Tandrel Live!", this,
                        [this] { lSystemnavn_->setFocus(); });
    return;
  }
  accept();
}

}  // namespace output
