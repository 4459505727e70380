#include "TfrmUpdate.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

#include "launcher/Oppdatering.h"
#include "launcher/Tekster.h"
#include "platform/qt/UiTjenester.h"

namespace launcher {

TfrmUpdate::TfrmUpdate(Oppdateringsflagg flagg, std::filesystem::path programmappe, Prosessstarter& starter,
                       const Offentlignokkel& nokkel, QWidget* forelder)
    : QDialog(forelder), flagg_(flagg), programmappe_(std::move(programmappe)), starter_(starter), nokkel_(nokkel) {
  setObjectName(QStringLiteral("TfrmUpdate"));
  setWindowTitle(QString::fromUtf8(tekster::kProgramnavn.data(), static_cast<qsizetype>(tekster::kProgramnavn.size())));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* tekst = new QLabel(
      QStringLiteral("Det finns en uppdatering att hämta på följande program. Vi rekommenderar att du hämtar den nu!\n"
                     "Programmet stängs när du klickar på \"Uppdatera\", så att uppdateringen kan installeras."),
      this);
  tekst->setWordWrap(true);
  // A development build says so wherever an update is offered: it trusts a key that anyone with
  // its build folder can sign with.
  QLabel* testnokkel = nullptr;
  if (programnokkelErTestnokkel()) {
    testnokkel = new QLabel(QString::fromUtf8(tekster::kTestnokkel.data(),
                                              static_cast<qsizetype>(tekster::kTestnokkel.size())),
                            this);
    testnokkel->setObjectName(QStringLiteral("Testnokkel"));
    testnokkel->setWordWrap(true);
    testnokkel->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
  }
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("Liste"));
  for (const auto& post : oppdateringsliste(flagg_)) liste_->addItem(QString::fromStdString(post));

  uppdatera_ = new QPushButton(QStringLiteral("Uppdatera"), this);
  uppdatera_->setObjectName(QStringLiteral("Uppdatera"));
  uppdatera_->setDefault(true);
  // The shield where the style has one: the updater changes the program's files.
  const QIcon skjold = style()->standardIcon(QStyle::SP_VistaShield);
  if (!skjold.isNull()) uppdatera_->setIcon(skjold);
  stang_ = new QPushButton(QStringLiteral("Stäng"), this);
  stang_->setObjectName(QStringLiteral("Stang"));
  connect(uppdatera_, &QPushButton::clicked, this, &TfrmUpdate::uppdatera);
  connect(stang_, &QPushButton::clicked, this, &QDialog::reject);

  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(false);

  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(uppdatera_);
  knapper->addWidget(stang_);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->addWidget(tekst);
  if (testnokkel != nullptr) oppsett->addWidget(testnokkel);
  oppsett->addWidget(liste_);
  oppsett->addLayout(knapper);
  oppsett->addWidget(status_);
  setFixedSize(420, testnokkel != nullptr ? 360 : 300);

  if (const QScreen* skjerm = QGuiApplication::primaryScreen())
    move(skjerm->availableGeometry().center() - rect().center());
}

void TfrmUpdate::uppdatera() {
  if (henter_ != nullptr) return;
  uppdatera_->setEnabled(false);
  stang_->setEnabled(false);
  henter_ = new Henter(programmappe_, this);
  oppdater(
      flagg_, programmappe_, starter_, nokkel_, *henter_,
      [this](const Oppdateringsresultat& resultat) { ferdig(resultat); },
      [this](qint64 mottatt, qint64 totalt) {
        status_->showMessage(QString::fromStdString(fremdriftstekst(mottatt, totalt)));
      });
}

void TfrmUpdate::ferdig(const Oppdateringsresultat& resultat) {
  // The answer may come from inside the Henter: it goes once that is done.
  std::exchange(henter_, nullptr)->deleteLater();
  startet_ = resultat.utfall == Oppdateringsutfall::Startet;
  if (startet_) {
    accept();
    return;
  }
  if (resultat.utfall == Oppdateringsutfall::Avbrutt) {
    status_->showMessage(QStringLiteral("Nedladdningen avbröts."));
    uppdatera_->setEnabled(true);
    stang_->setEnabled(true);
    return;
  }
  // Nothing was updated; the launcher stays open rather than vanish silently. The answer's call is
  // not waited in: the window closes when the message does.
  platform::ui().feil(melding(resultat), this, [this] { QDialog::reject(); });
}

void TfrmUpdate::reject() {
  if (henter_ != nullptr) {
    henter_->avbryt();
    return;
  }
  QDialog::reject();
}

}  // namespace launcher
