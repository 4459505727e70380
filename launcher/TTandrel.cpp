#include "TTandrel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "launcher/Bilder.h"
#include "launcher/Filnavn.h"
#include "launcher/Klikkfelt.h"
#include "launcher/Oppdatering.h"
#include "launcher/TForm8.h"
#include "launcher/TOppsett.h"
#include "launcher/TSupport.h"
#include "launcher/Tekster.h"
#include "launcher/TfrmUpdate.h"
#include "platform/Programmappe.h"
#include "platform/Webstier.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Http.h"
#include "platform/qt/UiTjenester.h"

namespace launcher {
namespace {

constexpr int kNyhetTidsavbruddMs = 10000;
// The news page is a few kilobytes of HTML; a reply far beyond that is not the page.
constexpr qint64 kNyhetMaksBytes = qint64{2} << 20;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr std::array<const char*, 5> kSidebildenavn{"i_Startsidebokmerke", "i_KovantiBokmerke", "i_TrondavikBokmerke",
                                                    "i_Oddsbokmerke", "I_LottoBokmerke"};

const QStringList kLenkeskjemaer{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};

const char* kLenkestil =
    "QLabel { color: #0b3d6b; font-size: 13px; font-weight: bold; }"
    "QLabel:hover { color: #1d6fb8; text-decoration: underline; }";

}  // namespace

TTandrel::TTandrel(Avhengigheter avhengigheter, QWidget* forelder)
    : QWidget(forelder), avh_(std::move(avhengigheter)), programmappe_(platform::programmappe()) {
  if (avh_.starter == nullptr) {
    egenStarter_ = std::make_unique<SystemProsessstarter>();
    avh_.starter = egenStarter_.get();
  }
  setObjectName(QStringLiteral("TTandrel"));
  // The window is never resized: the content panel and the side bar fill it exactly.
  setFixedSize(bilder::kPanelBredde + bilder::kSidefeltBredde, bilder::kHoyde);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  QPalette palett = palette();
  palett.setBrush(QPalette::Window, QBrush(bilder::bakgrunn()));
  setPalette(palett);
  setAutoFillBackground(true);

  masterpanel_ = new QWidget(this);
  masterpanel_->setObjectName(QStringLiteral("Masterpanel"));
  masterpanel_->setGeometry(0, 0, bilder::kPanelBredde, bilder::kHoyde);

  vertskap_ = std::make_unique<Vertskap>(static_cast<Visning&>(*this), avh_.moduler, programmappe_);
  byggSidefelt();
  byggStartside();
  vertskap_->start();
  settTittel(vertskap_->launcherTittel());
}

TTandrel::~TTandrel() {
  // The modules' windows live in the panel: they are closed by their own libraries first.
  vertskap_->lukkAlle();
  ventemarkor(false);
}

void TTandrel::byggSidefelt() {
  for (std::size_t i = 0; i < sidebilder_.size(); ++i) {
    auto* bilde = new QLabel(this);
    bilde->setObjectName(QString::fromLatin1(kSidebildenavn[i]));
    bilde->setGeometry(bilder::kPanelBredde, 0, bilder::kSidefeltBredde, bilder::kHoyde);
    bilde->setPixmap(bilder::sidefelt(static_cast<Fane>(i)));
    bilde->setVisible(i == 0);
    sidebilder_[i] = bilde;
  }
  auto felt = [this](std::string_view navn, Fane fane) {
    auto* k = new Klikkfelt(q(navn), this);
    k->setGeometry(bilder::sidefeltFelt(fane).translated(bilder::kPanelBredde, 0));
    return k;
  };
  for (const Modul& m : kModuler) {
    const Fane fane = m.fane;
    connect(felt(m.sidefelt, fane), &Klikkfelt::klikket, this, [this, fane] { vertskap_->apneModul(fane); });
  }
  connect(felt(kStartsideFelt, Fane::Startside), &Klikkfelt::klikket, this, [this] { vertskap_->visStartside(); });
}

void TTandrel::byggStartside() {
  auto* topp = new QLabel(masterpanel_);
  topp->setGeometry(0, 0, bilder::kPanelBredde, 70);
  topp->setPixmap(bilder::topp(topp->size()));

  // The module tiles, two by two.
  const QSize flisstorrelse(170, 124);
  for (std::size_t i = 0; i < kModuler.size(); ++i) {
    const Modul& m = kModuler[i];
    auto* flis = new Klikkfelt(q(m.flis), masterpanel_);
    flis->setGeometry(16 + static_cast<int>(i % 2) * 182, 86 + static_cast<int>(i / 2) * 136, flisstorrelse.width(),
                      flisstorrelse.height());
    flis->setPixmap(bilder::flis(m.fane, flisstorrelse));
    flis->setToolTip(QStringLiteral("Öppna ") + q(m.navn));
    const Fane fane = m.fane;
    connect(flis, &Klikkfelt::klikket, this, [this, fane] { vertskap_->apneModul(fane); });
  }

  auto* spelinfoRamme = new QFrame(masterpanel_);
  spelinfoRamme->setObjectName(QStringLiteral("Panel1"));
  spelinfoRamme->setGeometry(16, 358, 352, 46);
  auto* spelinfoKnapp = new Klikkfelt(QStringLiteral("Image5"), spelinfoRamme);
  spelinfoKnapp->setGeometry(0, 0, 352, 46);
  spelinfoKnapp->setPixmap(bilder::spelinfo(spelinfoKnapp->size()));
  connect(spelinfoKnapp, &Klikkfelt::klikket, this, [this] {
    const auto adresse = platform::adresse(platform::IniFil(programmappe_ / filnavn::kWebIni),
                                           platform::webstier::kSpelinfo);
    if (!adresse.empty()) platform::ui().apneAdresse(adresse);
  });

  auto* notering = new Klikkfelt(QStringLiteral("Label22"), masterpanel_);
  notering->setGeometry(16, 414, 352, 46);
  notering->setWordWrap(true);
  notering->setStyleSheet(
      QStringLiteral("QLabel { background: #fff4d6; border: 1px solid #e0b84a; border-radius: 6px; padding: 4px 8px;"
                     " color: #5a4200; font-size: 12px; } QLabel:hover { background: #ffecb8; }"));
  notering->setText(QStringLiteral("<b>Notera!</b> Viktig information om uppdateringar från Svenska Spel."));
  connect(notering, &Klikkfelt::klikket, this, [this] {
    platform::ui().melding(tekster::kProgramnavn,
                           "Notera! På grund av ändringar från Svenska Spel behöver du nu klicka på knappen "
                           "\"Uppdatera\" inom varje spelform  för senaste information.",
                           this, {});
  });

  nyheter_ = new QTextBrowser(masterpanel_);
  nyheter_->setObjectName(QStringLiteral("WebBrowser1"));
  nyheter_->setGeometry(384, 86, 348, 374);
  nyheter_->setOpenLinks(false);
  // The page's own scroll bars are hidden, as the news page is laid out to fit.
  nyheter_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  nyheter_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  nyheter_->setStyleSheet(QStringLiteral("QTextBrowser { background: white; border: 1px solid #9fb3c6; }"));
  connect(nyheter_, &QTextBrowser::anchorClicked, this, [this](const QUrl& lenke) {
    const QUrl full = nyheter_->document()->baseUrl().resolved(lenke);
    // A page from the network hands the system nothing but web and mail addresses: no files,
    // no other programs' schemes.
    if (kLenkeskjemaer.contains(full.scheme()))
      platform::ui().apneAdresse(full.toString().toStdString());
    else
      platform::ui().obs(tekster::kLenkeAvvist, this, {});
  });

  // The row of the launcher's own commands.
  auto* rad = new QFrame(masterpanel_);
  rad->setObjectName(QStringLiteral("Kommandorad"));
  rad->setGeometry(16, 476, 716, 74);
  rad->setStyleSheet(QStringLiteral("QFrame#Kommandorad { background: rgba(255,255,255,190); border-radius: 8px; }"));
  auto lenke = [&](const QString& navn, const QString& tekst, int x, int bredde) {
    auto* k = new Klikkfelt(navn, rad);
    k->setText(tekst);
    k->setStyleSheet(QString::fromLatin1(kLenkestil));
    k->setGeometry(x, 0, bredde, 74);
    k->setAlignment(Qt::AlignCenter);
    return k;
  };
  auto* manualLenke = lenke(QStringLiteral("Label20"), QStringLiteral("Manualer"), 10, 90);
  manualLenke->setToolTip(QStringLiteral("Du måste ha Acrobat Reader installerad för att kunna använda manualerna.\n") +
                          q(tekster::kReaderHamtas));
  connect(manualLenke, &Klikkfelt::klikket, this, &TTandrel::visManualer);
  connect(lenke(QStringLiteral("Label8"), QStringLiteral("Inställningar"), 104, 110), &Klikkfelt::klikket, this,
          &TTandrel::visInnstillinger);
  connect(lenke(QStringLiteral("Label28"), QStringLiteral("Support"), 218, 80), &Klikkfelt::klikket, this,
          &TTandrel::visSupport);
  connect(lenke(QStringLiteral("Label29"), QStringLiteral("Avsluta"), 302, 80), &Klikkfelt::klikket, this,
          &QWidget::close);

  auto* versjonsbilde = new Klikkfelt(QStringLiteral("Image30"), rad);
  versjonsbilde->setGeometry(432, 21, 32, 32);
  versjonsbilde->setPixmap(bilder::versjonsikon(32));
  auto* versjonstekst = lenke(QStringLiteral("Label55"), QStringLiteral("Har du den senaste versionen?"), 470, 236);
  versjonstekst->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(versjonsbilde, &Klikkfelt::klikket, this, [this] { versjonssjekk(true); });
  connect(versjonstekst, &Klikkfelt::klikket, this, [this] { versjonssjekk(true); });
  versjonslenke_ = versjonstekst;
  versjonsikon_ = versjonsbilde;
}

void TTandrel::settTittel(const QString& tittel) { setWindowTitle(tittel); }

void TTandrel::visFane(Fane fane) {
  for (QLabel* bilde : sidebilder_) bilde->hide();
  sidebilder_.at(static_cast<std::size_t>(fane))->show();
  if (fane == Fane::Startside) {
    versjonslenke_->show();
    versjonsikon_->show();
  }
}

void TTandrel::ventemarkor(bool pa) {
  if (pa == venter_) return;
  venter_ = pa;
  if (pa)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// Painted at once, without running the event loop: nothing else may happen before the module loads.
void TTandrel::tegnOpp() { repaint(); }

std::uint32_t TTandrel::masterpanelId() {
  // Window ids fit in 32 bits on the platforms this runs on (X11 ids are 29 bits); the module
  // finds the panel again with QWidget::find.
  return static_cast<std::uint32_t>(masterpanel_->winId());
}

void TTandrel::showEvent(QShowEvent* hendelse) {
  QWidget::showEvent(hendelse);
  if (vist_) return;
  vist_ = true;
  vertskap_->vis();
  // The news page and the silent check once per start, when the window is up; the link checks
  // again on request. The window becoming active again (a dialog closed) brings nothing new.
  QTimer::singleShot(0, this, [this] { lastNyheter([this] { versjonssjekk(false); }); });
}

void TTandrel::lastNyheter(std::function<void()> deretter) {
  if (nyhetshenter_) return;
  const platform::IniFil webIni(programmappe_ / filnavn::kWebIni);
  const QString adresse = QString::fromStdString(platform::adresse(webIni, platform::webstier::kNyheter));
  platform::HttpOppsett oppsett = launcherOppsett(webIni, kNyhetTidsavbruddMs);
  oppsett.maksBytes = kNyhetMaksBytes;
  nyhetshenter_ = new platform::Http(oppsett, this);
  nyhetshenter_->startHent(adresse, [this, adresse, deretter = std::move(deretter)](const platform::HttpSvar& svar) {
    std::exchange(nyhetshenter_, nullptr)->deleteLater();
    if (svar.ok()) {
      nyheter_->document()->setBaseUrl(QUrl(adresse));
      nyheter_->setHtml(svar.tekst());
    } else {
      nyheter_->setHtml(QStringLiteral("<p style='color:#556'>Nyheterna kan inte visas just nu.</p>"));
    }
    if (deretter) deretter();
  });
}

void TTandrel::versjonssjekk(bool visFeil) {
  if (sjekker()) return;
  const bool ventetFor = venter_;
  ventemarkor(true);
  sjekk_ = new Henter(programmappe_, this);
  sjekkVersjoner(*sjekk_, programmappe_, avh_.oppdateringsnokkel, [this, visFeil, ventetFor](const Sjekkresultat& r) {
    // Told from the event loop, out of the answer's call: the Henter goes first.
    QTimer::singleShot(0, this, [this, r, visFeil, ventetFor] {
      delete std::exchange(sjekk_, nullptr);
      ventemarkor(ventetFor);
      viserSjekk_ = true;
      visSjekk(r, visFeil, [this] { viserSjekk_ = false; });
    });
  });
}

void TTandrel::meld(std::vector<std::pair<std::string, std::string>> meldinger, std::function<void()> deretter) {
  if (meldinger.empty()) return deretter();
  auto [tittel, tekst] = std::move(meldinger.front());
  meldinger.erase(meldinger.begin());
  platform::ui().melding(tittel, tekst, this, [this, resten = std::move(meldinger), deretter = std::move(deretter)] {
    meld(resten, deretter);
  });
}

void TTandrel::visSjekk(const Sjekkresultat& r, bool visFeil, std::function<void()> ferdig) {
  // One failed request is one failure event: one message.
  const bool mislyktes = r.feil != platform::HttpFeil::Ingen && r.feil != platform::HttpFeil::Avbrutt;
  std::vector<std::pair<std::string, std::string>> feil;
  if (mislyktes && visFeil) feil.emplace_back("Fel", tekster::kTilkoblingsfeil);
  if (r.avvist == Listeavvisning::Uverifisert && visFeil) feil.emplace_back("Fel", tekster::kVersjonslisteUverifisert);
  if (r.avvist == Listeavvisning::Eldre && visFeil) feil.emplace_back("Fel", tekster::kVersjonslisteEldre);
  const Oppdateringsflagg flagg = avh_.installert ? forInstallasjon(r.flagg) : r.flagg;
  meld(std::move(feil),
       [this, flagg, visFeil, ferdig = std::move(ferdig), bekreftet = !mislyktes && r.avvist == Listeavvisning::Ingen] {
         if (flagg.ingen()) {
           // Only a list that was just fetched and verified can tell that everything is current.
           if (visFeil && bekreftet) return meld({{"Information", std::string(tekster::kSenasteVersjon)}}, ferdig);
           ferdig();
         } else if (visFeil || flagg != avvist_) {
           if (avh_.installert)
             visPakkeoppdatering(flagg, ferdig);
           else
             visOppdatering(flagg, ferdig);
         } else {
           ferdig();
         }
       });
}

void TTandrel::apneDialog(QDialog* dialog, std::function<void(int resultat)> deretter) {
  platform::apneDialog(dialog, this, std::move(deretter), avh_.visDialog);
}

void TTandrel::visOppdatering(const Oppdateringsflagg& flagg, std::function<void()> ferdig) {
  auto* vindu = new TfrmUpdate(flagg, programmappe_, *avh_.starter, avh_.oppdateringsnokkel, this);
  apneDialog(vindu, [this, vindu, flagg, ferdig = std::move(ferdig)](int resultat) {
    const bool startet = resultat == QDialog::Accepted && vindu->startet();
    if (!startet) avvist_ = flagg;
    ferdig();
    if (startet) avsluttForOppdatering();
  });
}

void TTandrel::visPakkeoppdatering(const Oppdateringsflagg& flagg, std::function<void()> ferdig) {
  std::string tekst(tekster::kPakkeoppdateringInnledning);
  for (const auto& post : oppdateringsliste(flagg)) tekst += "\r\n" + post;
  tekst += "\r\n\r\n";
  tekst += tekster::kPakkeoppdateringAvslutning;
  avvist_ = flagg;
  meld({{"Information", tekst}}, std::move(ferdig));
}

void TTandrel::avsluttForOppdatering() {
  // The updater replaces the program's files: the launcher ends at once, without its question,
  // but the modules are still closed so they keep what the player did.
  avsluttUtenSporsmal_ = true;
  close();
  QCoreApplication::quit();
}

void TTandrel::visManualer() { apneDialog(new TForm8(programmappe_, this), {}); }

void TTandrel::visSupport() {
  apneDialog(new TSupport(programmappe_, this), [this](int resultat) {
    if (resultat == TSupport::kManualer) visManualer();
  });
}

void TTandrel::visInnstillinger() { apneDialog(new TOppsett(programmappe_ / filnavn::kWebIni, this), {}); }

void TTandrel::closeEvent(QCloseEvent* hendelse) {
  // A busy module refuses with its notice; otherwise the player is asked first, and the end
  // follows the answer.
  const bool fritt = !vertskap_->modulVenter();
  if (fritt && avsluttUtenSporsmal_) {
    vertskap_->lukkAlle();
    hendelse->accept();
    return;
  }
  hendelse->ignore();
  if (fritt) fragaOmAvslutning();
}

void TTandrel::fragaOmAvslutning() {
  if (sporOmAvslutning_) return;
  sporOmAvslutning_ = true;
  platform::ui().bekreft("Vill du verkligen avsluta Rekkoravia i Dezovud?", this, [this](bool ja) {
    sporOmAvslutning_ = false;
    if (!ja) return;
    // Once the question's box has gone: until then it counts as a dialog the module waits for, and
    // the module would refuse to be closed.
    QTimer::singleShot(0, this, [this] {
      avsluttUtenSporsmal_ = true;
      if (!close()) avsluttUtenSporsmal_ = false;
    });
  });
}

}  // namespace launcher
