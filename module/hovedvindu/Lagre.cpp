#include "Lagre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "Aapne.h"
#include "Hovedvindu.h"
#include "Modul.h"
#include "Systemtittel.h"
#include "engine/Modell.h"
#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"
#include "platform/Cp1252.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"
#include "storage/Distribusjonsfil.h"
#include "storage/Lagring.h"
#include "tjeneste/Systemlagring.h"

namespace kovanta {

namespace komp = komponent::lagredialog;

namespace {

constexpr const char* kSparat = "Systemet är sparat - välj \"Inlämning av spel\" för att spela.";

// The saved system's notice asks nothing: a note, under the caption of notes, with the icon of
// information rather than of a warning.
void meldSparat(QObject* kontekst, std::function<void()> videre) {
  platform::ui().melding("OBS", kSparat, platform::Ikon::Informasjon, kontekst, std::move(videre));
}

// What the write left: the saved notice or the failure, then `videre`.
void meldLagring(platform::Status r, QObject* kontekst, std::function<void()> videre) {
  if (r)
    meldSparat(kontekst, std::move(videre));
  else
    platform::ui().feil(std::move(r).iSammenheng("Systemet kunde inte sparas").tekst(), kontekst, std::move(videre));
}

int spelIHovedvindu(const Hovedvindu& form) { return form.spelvalg() == 1 ? 1 : 0; }

QString navn(const engine::SystemRec& sys) { return QString::fromStdString(platform::fraCp1252(sys.Navn.bytes())); }

bool iMappe(const std::filesystem::path& fil, const std::filesystem::path& mappe) {
  std::error_code feil;
  const auto a = std::filesystem::weakly_canonical(fil.parent_path(), feil);
  if (feil) return false;
  const auto b = std::filesystem::weakly_canonical(mappe, feil);
  return !feil && a == b && fil.has_filename();
}

// The system as a distribution file under a name and in a folder of the player's choice; `videre`
// follows whatever the player chose.
void lagreDistribusjonsfil(QObject* kontekst, int spel, const std::function<void()>& videre) {
  platform::ui().lagreFil(
      "Spara som distributionsfil", modul().modulmappe, kDistribusjonsfilter, kontekst,
      [kontekst, spel, videre](std::optional<platform::Lagringsvalg> valgt) {
        if (!valgt) return videre();
        const std::filesystem::path fil = storage::MedDistribusjonsendelse(valgt->fil);
        platform::ui().erstatte(fil, kontekst, [kontekst, spel, videre, fil](bool ja) {
          if (!ja) return videre();
          tjeneste::Systemmodell& modell = modul().modell;
          modell.lastet();
          meldLagring(tjeneste::lagreDistribusjon(modell, fil, modell.sys().Omgang, static_cast<std::uint8_t>(spel)),
                      kontekst, videre);
        });
      });
}

}  // namespace

std::string beskrivelseForslag(int spel, int uke) {
  return (spel == 1 ? "Europatipset vecka " : "Stryktipset vecka ") + std::to_string(uke);
}

Lagredialog::Lagredialog(QWidget* eier, const engine::SystemRec& sys, int spel)
    : QDialog(eier, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      systemtype_(spel) {
  setObjectName(komp::Vindu);
  setWindowTitle(QStringLiteral("Spara som"));
  setFont(stil::tekstFont(12));

  beskrivning_ = new QLineEdit(QString::fromStdString(beskrivelseForslag(spel, engine::Ukenummer())), this);
  beskrivning_->setObjectName(komp::Beskrivning);
  beskrivning_->setMaxLength(30);
  beskrivning_->setMinimumWidth(220);
  auto* beskrivningTekst = new QLabel(QStringLiteral("Beskrivning"), this);
  beskrivningTekst->setBuddy(beskrivning_);

  inlamnat_ = new QComboBox(this);
  inlamnat_->setObjectName(komp::Inlamnat);
  inlamnat_->addItems({QStringLiteral("Ja"), QStringLiteral("Nej")});
  inlamnat_->setCurrentIndex(0);

  auto* felt = new QGridLayout;
  felt->setHorizontalSpacing(10);
  felt->setVerticalSpacing(6);
  felt->addWidget(beskrivningTekst, 0, 0);
  felt->addWidget(beskrivning_, 0, 1, 1, 2);
  const std::pair<const char*, int> tall[] = {{"Antal systemrader...........:", sys.Systemrekker},
                                              {"Antal säkra matcher.......:", sys.AntallSikre},
                                              {"Antal halvg. matcher......:", sys.AntallHalv},
                                              {"Antal helg. matcher........:", sys.AntallHel}};
  int rad = 1;
  for (const auto& [tekst, verdi] : tall) {
    felt->addWidget(new QLabel(QString::fromUtf8(tekst), this), rad, 0);
    auto* v = new QLabel(QString::number(verdi), this);
    v->setObjectName(komp::verdi(rad));
    v->setFont(stil::tekstFont(12, true));
    felt->addWidget(v, rad++, 1);
  }
  felt->addWidget(new QLabel(QStringLiteral("Inlämnat spel..................:"), this), rad, 0);
  felt->addWidget(inlamnat_, rad, 1);
  felt->setColumnStretch(2, 1);

  spara_ = new QPushButton(QStringLiteral("Spara"), this);
  spara_->setObjectName(komp::Spara);
  spara_->setDefault(true);
  avbryt_ = new QPushButton(QStringLiteral("Avbryt"), this);
  avbryt_->setObjectName(komp::Avbryt);
  avbryt_->setAutoDefault(false);
  distribusjon_ = new QPushButton(QStringLiteral("Spara som distributionsfil"), this);
  distribusjon_->setObjectName(komp::Distribusjon);
  distribusjon_->setAutoDefault(false);
  distribusjon_->setMinimumWidth(distribusjon_->sizeHint().width() + 12);
  connect(spara_, &QPushButton::clicked, this, &Lagredialog::sparaClick);
  connect(avbryt_, &QPushButton::clicked, this, &QDialog::reject);
  connect(distribusjon_, &QPushButton::clicked, this, [this] { done(kDistribusjon); });

  auto* knapper = new QHBoxLayout;
  knapper->addWidget(distribusjon_);
  knapper->addStretch();
  knapper->addWidget(spara_);
  knapper->addWidget(avbryt_);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(14, 12, 14, 12);
  oppsett->setSpacing(12);
  oppsett->addLayout(felt);
  oppsett->addLayout(knapper);
  setFixedSize(sizeHint());
  // Centred on the screen.
  if (const QScreen* skjerm = eier ? eier->screen() : nullptr)
    move(skjerm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  beskrivning_->setFocus();
  beskrivning_->selectAll();
}

std::string Lagredialog::beskrivelse() const { return beskrivning_->text().toStdString(); }

void Lagredialog::taInn(tjeneste::Systemmodell& modell) const {
  modell.settInnlevert(inlamnat_->currentIndex() == 0);
  modell.settInnsats(antallUker_, radpris_);
  modell.settSpel(systemtype_);
}

void Lagredialog::sparaClick() {
  if (beskrivning_->text().isEmpty()) {
    beskrivning_->setFocus();
    platform::ui().feil("Du måste spara systemet med ett namn!", this, {});
    return;
  }
  done(kLagre);
}

void lagreSystem(Hovedvindu& form) {
  if (platform::ventetilstand().venter()) return;
  tjeneste::Systemmodell& foer = modul().modell;
  foer.lastet();
  foer.settInnlevert(false);
  const int spel = spelIHovedvindu(form);
  auto* dialog = new Lagredialog(&form, foer.sys(), spel);
  platform::apneDialog(dialog, &form, [&form, dialog, spel](int resultat) {
    Modul& m = modul();
    tjeneste::Systemmodell& modell = m.modell;
    const engine::SystemRec& sys = modell.sys();
    if (resultat == Lagredialog::kLagre) dialog->taInn(modell);
    // The system belongs to the coupon's draw of its game.
    modell.settOmgang(m.kupong.info.Omgang[sys.Spel == 1 ? 1 : 0]);
    modell.settSpel(spel);
    // The name saved under shows once the player has read how the save went.
    auto tittel = [&form] {
      if (const engine::SystemRec& lagret = modul().modell.sys(); lagret.Navn.lengde != 0)
        settSystemtittel(form, navn(lagret));
    };
    if (resultat == Lagredialog::kLagre) {
      // A stored path outside the system folder (a distribution file's, or one written on another
      // machine) is never overwritten: such a system goes under the next free name.
      if (!iMappe(storage::filnavnSti(sys), m.systemmappe)) modell.utenFil();
      storage::Lagring l = tjeneste::lagreSystem(modell, dialog->beskrivelse(), m.systemmappe, form.dagtype());
      meldLagring(std::move(l.status), &form, std::move(tittel));
    } else if (resultat == Lagredialog::kDistribusjon) {
      lagreDistribusjonsfil(&form, spel, tittel);
    } else {
      tittel();
    }
  });
}

}  // namespace kovanta
