#include "LastNEd.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <system_error>
#include <utility>

#include "Lag.h"
#include "Nett.h"
#include "matchdata/KupongInfo.h"
#include "matchdata/Statistikkfiler.h"
#include "platform/Filinnhold.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Http.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"
#include "stats/Statistikktabell.h"

namespace matchdata {
namespace {

constexpr int kBredde = 380;

// A downloaded table its reader refused; the table in use stays.
std::string nedlastetTabellfeil(const stats::Tabellutfall& lest) {
  const std::string hva = lest.avkortet() ? "är ofullständig (filen innehåller " + std::to_string(lest.funnet) +
                                                " av de " + std::to_string(lest.ventet) + " omgångar som den anger)"
                                          : "kunde inte läsas";
  return "Den hämtade statistiktabellen " + hva +
         " och har inte sparats. Statistiken som fanns används som förut. Försök igen senare.";
}
constexpr int kHoyde = 146;
constexpr int kHoydeMedStatus = 170;

}  // namespace

const char* const TLastNEd::kFeilmelding =
    "Det går inte att uppdatera den senaste statistiken i Kovanta. Kontrollera att du är ansluten till "
    "Internet.\r\nOm du har installerat en brandvägg, kontrollera att den inte spärrar programmets åtkomst.\r\nOm "
    "du är ansluten via en Proxyserver, gå till \"Start\"-sidan, klicka på \"Inställningar\" och fyll i "
    "värdena.\r\nÄr du rätt ansluten och det ändå inte fungerar kan du försöka igen senare.";
const char* const TLastNEd::kKupongfilfeil = "Kuponginformationen kunde inte sparas i filen";

TLastNEd::TLastNEd(QWidget* eier, Grunnlag grunnlag)
    : QDialog(eier, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      g_(std::move(grunnlag)) {
  setObjectName(QStringLiteral("LastNEd"));
  setWindowTitle(QStringLiteral("Uppdatering"));

  auto* valggruppe = new QGroupBox(QStringLiteral("Uppdatera från Svenska Spel eller manuellt"), this);
  valggruppe->setObjectName(QStringLiteral("RadioGroup1"));
  valggruppe->setGeometry(8, 6, kBredde - 16, 66);
  hentValg_ = new QRadioButton(QStringLiteral("Hämta de senaste kuponglagen och statistik "), valggruppe);
  hentValg_->setObjectName(QStringLiteral("Hent"));
  manueltValg_ = new QRadioButton(QStringLiteral("Lägg in kuponglagen manuellt"), valggruppe);
  manueltValg_->setObjectName(QStringLiteral("Manuelt"));
  auto* valg = new QVBoxLayout(valggruppe);
  valg->setContentsMargins(10, 4, 10, 4);
  valg->setSpacing(2);
  valg->addWidget(hentValg_);
  valg->addWidget(manueltValg_);
  hentValg_->setChecked(true);
  connect(hentValg_, &QRadioButton::toggled, this, &TLastNEd::visValg);

  kampinfoValg_ = new QCheckBox(QStringLiteral("Hämta även matchinformation (längre hämtningstid)"), this);
  kampinfoValg_->setObjectName(QStringLiteral("CheckBox1"));
  kampinfoValg_->setGeometry(18, 78, kBredde - 26, 20);
  kampinfoValg_->setChecked(true);

  okKnapp_ = new QPushButton(QStringLiteral("OK"), this);
  okKnapp_->setObjectName(QStringLiteral("BitBtn1"));
  okKnapp_->setDefault(true);
  okKnapp_->setGeometry(kBredde - 184, 108, 84, 28);
  avbrytKnapp_ = new QPushButton(QStringLiteral("&Avbryt"), this);
  avbrytKnapp_->setObjectName(QStringLiteral("BitBtn2"));
  avbrytKnapp_->setAutoDefault(false);
  avbrytKnapp_->setGeometry(kBredde - 92, 108, 84, 28);
  connect(okKnapp_, &QPushButton::clicked, this, &TLastNEd::okClick);
  connect(avbrytKnapp_, &QPushButton::clicked, this, &TLastNEd::avbrytClick);

  statuslinje_ = new QStatusBar(this);
  statuslinje_->setObjectName(QStringLiteral("StatusBar1"));
  statuslinje_->setSizeGripEnabled(false);
  statuslinje_->setGeometry(0, kHoyde, kBredde, kHoydeMedStatus - kHoyde);
  statuslinje_->hide();

  setFixedSize(kBredde, kHoyde);
  if (const QScreen* skjerm = eier ? eier->screen() : nullptr)
    move(skjerm->availableGeometry().center() - QPoint(kBredde / 2, kHoyde / 2));
}

TLastNEd::~TLastNEd() = default;

void TLastNEd::visValg() { kampinfoValg_->setVisible(hentValg_->isChecked()); }

void TLastNEd::okClick() {
  if (manueltValg_->isChecked()) {
    // The dialog closes once the team editor has.
    platform::apneDialog(new TLag(this, g_.statmappe, g_.oppsett, g_.lag), this, [this](int) { accept(); });
    return;
  }
  hent();
}

void TLastNEd::avbrytClick() {
  if (!laster_) {
    QDialog::reject();
    return;
  }
  avbrutt_ = true;
  if (aktiv_) aktiv_->avbryt();
  avbrytKnapp_->setText(QStringLiteral("Avsluta"));
  if (timeglass_) timeglass_->vis(false);
}

void TLastNEd::reject() { avbrytClick(); }

void TLastNEd::closeEvent(QCloseEvent* e) {
  if (laster_) {
    e->ignore();
    avbrytClick();
    return;
  }
  QDialog::closeEvent(e);
}

void TLastNEd::feilmeldingUnderLasting(std::string_view tekst, std::function<void()> videre) {
  if (timeglass_) timeglass_->vis(false);
  // Told from a reply's callback: the download goes on once the player has answered.
  platform::ui().feil(tekst, this, [this, videre = std::move(videre)] {
    if (timeglass_ && !avbrutt_) timeglass_->vis(true);
    videre();
  });
}

platform::Http& TLastNEd::klient(const Nedlasting& grense) {
  // The one before may be the one whose answer is being handled: it goes once that is done.
  if (aktiv_) aktiv_->deleteLater();
  aktiv_ = new platform::Http(nettoppsett(grense, proxy(g_.oppsett)), this);
  return *aktiv_;
}

void TLastNEd::last(const std::string& adresse, const std::filesystem::path& fil, const Nedlasting& grense,
                    std::function<void(bool)> ferdig) {
  klient(grense).startHentTilFil(QString::fromStdString(adresse), QString::fromStdString(fil.string()),
                                 [ferdig = std::move(ferdig)](const platform::HttpSvar& svar) { ferdig(svar.ok()); });
}

void TLastNEd::hent() {
  if (laster_) return;
  okKnapp_->setEnabled(false);
  hentValg_->parentWidget()->setEnabled(false);
  kampinfoValg_->setEnabled(false);
  setFixedSize(kBredde, kHoydeMedStatus);
  statuslinje_->show();
  statuslinje_->showMessage(QStringLiteral("Startar uppkoppling..."));
  laster_ = true;
  venter_ = std::make_unique<platform::Ventevakt>();
  timeglass_ = std::make_unique<platform::Timeglass>();
  statuslinje_->showMessage(QStringLiteral("Uppdaterar..."));

  // "&Avbryt" ends the update: nothing more is fetched and the coupon file stays as it was.
  oppdaterKupong(
      g_.kupong, g_.omgang, platform::webIni(),
      [this](const std::string& adresse, Svarmottak svar) {
        if (avbrutt_) return svar(platform::Status::feil(platform::Statuskode::Io, "", "the update was cancelled"));
        trekningshenter(klient(kTrekning))(adresse, std::move(svar));
      },
      [this](std::function<void()> videre) {
        if (avbrutt_) return videre();
        feilmeldingUnderLasting("Fel hos Svenska Spel", std::move(videre));
      },
      [this](bool ok) {
        if (!ok || avbrutt_) return avslutt(ok);
        if (kampinfoValg_->isChecked()) return hentKampinfo();
        hentStatistikk();
      });
}

void TLastNEd::hentKampinfo() {
  // The match information is an extra: whatever happens here, the file there was stays.
  const Statistikkfiler f = statistikkfiler(g_.programmappe / "Stat");
  std::error_code feil;
  std::filesystem::create_directories(f.kampinfo.parent_path(), feil);
  last(platform::adresse(platform::webIni(), platform::webstier::kKampinfo), f.nyKampinfo, kKampinfoFil,
       [this, f](bool ok) {
         if (ok) (void)erstattKampinfo(f);
         if (avbrutt_) return avslutt(false);
         hentStatistikk();
       });
}

void TLastNEd::hentStatistikk() {
  const Statistikkfiler f = statistikkfiler(g_.programmappe / "Stat");
  std::error_code feil;
  std::filesystem::create_directories(f.tabell.parent_path(), feil);
  last(platform::adresse(platform::webIni(), platform::webstier::kStatistikk), f.nyTabell, kStatistikk,
       [this, f](bool tabell) {
         if (!tabell) {
           fjernNedlastet(f);
           return avslutt(false);
         }
         last(platform::adresse(platform::webIni(), platform::webstier::kStatistikkIndeks), f.nyIndeks, kStatistikk,
              [this, f](bool indeks) {
                if (!indeks) {
                  fjernNedlastet(f);
                  return avslutt(false);
                }
                taInnStatistikk();
              });
       });
}

void TLastNEd::taInnStatistikk() {
  const Statistikkfiler f = statistikkfiler(g_.programmappe / "Stat");
  // The new table is read before it takes the old one's place: any whole reply of the server (a
  // page of its own, a table cut short) would otherwise leave no table the windows can read.
  engine::StatListe proeve;
  const auto bytes = platform::lesFil(f.nyTabell, stats::kMaksTabell);
  if (const stats::Tabellutfall lest = stats::LesStatistikk(bytes ? std::string_view(*bytes) : "", proeve); !lest) {
    fjernNedlastet(f);
    return avslutt(false, nedlastetTabellfeil(lest));
  }
  // A table that arrived whole but cannot take the old one's place leaves the old one in use.
  (void)erstattStatistikk(f);
  avslutt(true);
}

void TLastNEd::avslutt(bool ok, const std::string& statistikkfeil) {
  if (avbrutt_) {
    fjernNedlastet(statistikkfiler(g_.programmappe / "Stat"));
  } else if (ok) {
    laster_ = false;
    const std::filesystem::path fil = kupongfil(g_.programmappe);
    if (!LagreKupongInfo(fil, g_.kupong.info))
      return feilmeldingUnderLasting(std::string(kKupongfilfeil) + "\r\n" + fil.string() +
                                         ".\r\nDe nya kuponglagen visas därför inte.",
                                     [this] { lukk(); });
  } else {
    return feilmeldingUnderLasting(statistikkfeil.empty() ? kFeilmelding : statistikkfeil, [this] { lukk(); });
  }
  lukk();
}

void TLastNEd::lukk() {
  timeglass_.reset();
  laster_ = false;
  okKnapp_->setEnabled(true);
  hentValg_->parentWidget()->setEnabled(true);
  kampinfoValg_->setEnabled(true);
  if (aktiv_) std::exchange(aktiv_, nullptr)->deleteLater();
  venter_.reset();
  done(avbrutt_ ? QDialog::Rejected : QDialog::Accepted);
}

}  // namespace matchdata
