#include "Utskrift.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <memory>
#include <system_error>

#include "Kupongvindu.h"
#include "Skjematrykk.h"
#include "Skrivervalg.h"
#include "engine/Motor.h"
#include "engine/garanti/GarantiStat.h"
#include "matchdata/Kupongdata.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "output/Spilleskjema.h"
#include "output/Spilterader.h"
#include "platform/Cp1252.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Timeglass.h"

namespace output {
namespace {

namespace fs = std::filesystem;
namespace ini = platform::kovanta;

// Everything the schedule shows, taken from the main window, with the played rows' sign distribution.
Skjemadata skjemadata(kovanta::Grensesnitt& hoved, const engine::Tegnfordeling& fordeling) {
  engine::Motor& motor = hoved.motor();
  Skjemadata d;
  d.sys = &motor.sys;
  for (int k = 1; k <= engine::kKamper; ++k) {
    d.hjemmelag << hoved.lagnavn(k, 1);
    d.bortelag << hoved.lagnavn(k, 2);
  }
  d.fordeling = fordeling;
  d.garantiStat = motor.GarantiStat;
  d.avansert = hoved.avansert();
  const QScreen* skjerm = hoved.vindu().screen();
  d.storeFonter = skjerm && qRound(skjerm->logicalDotsPerInchX()) == 120;
  const int produkt = produktForSpel(motor.sys.Spel);
  d.tittel = QString::fromStdString(
      skjemaTittel(spelnavn(produkt), platform::fraCp1252(hoved.kupong().info.Spelstopp[produkt - 1].bytes()),
                   motor.sys.Systemrekker, hoved.garantitekst().toStdString()));
  d.infolinje = hoved.infolinje();
  return d;
}

// Steps 3 and 4 in one folder: false when any of them fails. The viewer opens without waiting.
bool iMappe(kovanta::Grensesnitt& hoved, const fs::path& mappe, const Skjemadata& d) {
  std::error_code feil;
  const fs::path temp = mappe / "Temp";
  fs::create_directories(temp, feil);
  if (feil) return false;
  const fs::path fil = temp / "spilleskjema.pdf";
  fs::remove(fil, feil);
  if (feil || !skrivSpilleskjemaPdf(fil, d)) return false;
  auto viser = std::make_unique<TVisSpilleSkjema>(&hoved.vindu(), fil);
  if (viser->dokument()->status() != QPdfDocument::Status::Ready) return false;
  platform::apneDialog(viser.release(), &hoved.vindu(), {});
  return true;
}

}  // namespace

Tutskrift::Tutskrift(QWidget* eier, platform::IniFil innstillinger)
    : QDialog(eier, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      oppsett_(std::move(innstillinger)) {
  setObjectName(QStringLiteral("utskrift"));
  setWindowTitle(QStringLiteral("Skriv ut"));
  auto* gruppe = new QGroupBox(this);
  gruppe->setObjectName(QStringLiteral("RadioGroup1"));
  skjema_ = new QRadioButton(QStringLiteral("Utskrift av spelschema"), gruppe);
  skjema_->setObjectName(QStringLiteral("Spelschema"));
  kuponger_ = new QRadioButton(QStringLiteral("Utskrift av kuponger"), gruppe);
  kuponger_->setObjectName(QStringLiteral("Kuponger"));
  auto* valg = new QVBoxLayout(gruppe);
  valg->addWidget(skjema_);
  valg->addWidget(kuponger_);
  (ini::UtskriftType.les(oppsett_) == 1 ? kuponger_ : skjema_)->setChecked(true);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* stang = new QPushButton(QStringLiteral("&Stäng"), this);
  stang->setObjectName(QStringLiteral("Stang"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(stang, &QPushButton::clicked, this, &QDialog::reject);
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(ok);
  knapper->addWidget(stang);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->addWidget(gruppe);
  oppsett->addLayout(knapper);
}

int Tutskrift::valg() const { return kuponger_->isChecked() ? 1 : 0; }

void Tutskrift::done(int resultat) {
  platform::loggFeil(ini::UtskriftType.skriv(oppsett_, valg()));
  QDialog::done(resultat);
}

TVisSpilleSkjema::TVisSpilleSkjema(QWidget* eier, const fs::path& pdf)
    : QDialog(eier, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
  setObjectName(QStringLiteral("VisSpilleSkjema"));
  setWindowTitle(QStringLiteral("Spelschema"));
  dokument_ = new QPdfDocument(this);
  dokument_->load(QString::fromStdString(pdf.string()));
  visning_ = new QPdfView(this);
  visning_->setObjectName(QStringLiteral("WebBrowser1"));
  visning_->setDocument(dokument_);
  visning_->setPageMode(QPdfView::PageMode::MultiPage);
  visning_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  knapper_ = new QWidget(this);
  auto* skriv = new QPushButton(QStringLiteral("Skriv ut"), knapper_);
  skriv->setObjectName(QStringLiteral("SkrivUt"));
  auto* stang = new QPushButton(QStringLiteral("Stäng"), knapper_);
  stang->setObjectName(QStringLiteral("Stang"));
  auto* rad = new QHBoxLayout(knapper_);
  rad->addStretch();
  rad->addWidget(skriv);
  rad->addWidget(stang);
  connect(skriv, &QPushButton::clicked, this, &TVisSpilleSkjema::skrivUt);
  connect(stang, &QPushButton::clicked, this, &QDialog::accept);
  setWindowState(Qt::WindowMaximized);
  resize(900, 700);
}

void TVisSpilleSkjema::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The close button 100 pixels above the lower edge, the view down to 20 pixels above it.
  const int knappY = height() - 100;
  const int knappH = knapper_->sizeHint().height();
  knapper_->setGeometry(0, knappY, width(), knappH);
  visning_->setGeometry(0, 0, width(), std::max(0, knappY - 20));
}

void TVisSpilleSkjema::skrivUt() {
  velgSkriver(*this, QPrinter::HighResolution, [this](QPrinter& skriver) {
    QPainter p;
    if (!p.begin(&skriver)) return;
    for (int side = 0; side < dokument_->pageCount(); ++side) {
      if (side > 0) skriver.newPage();
      const QRect flate = p.viewport();
      const QSizeF storrelse = dokument_->pagePointSize(side).scaled(flate.size(), Qt::KeepAspectRatio);
      p.drawImage(QRect(flate.topLeft(), storrelse.toSize()), dokument_->render(side, storrelse.toSize()));
    }
    p.end();
  });
}

fs::path Spesialmappe(int art) {
  if (art == 1)
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "Tandrel" /
           "Rekkoravia i Dezovud";
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

namespace {

// The schedule once the guarantee figures are in: in one of the two folders, else the preview.
// This runs at the end of the walk on a worker: the window opens without waiting there, modal to
// the player, and goes when it is closed or with the main window.
void visSpilleskjema(kovanta::Grensesnitt& hoved, const engine::Tegnfordeling& fordeling) {
  platform::Timeglass timeglass;
  const Skjemadata d = skjemadata(hoved, fordeling);
  if (iMappe(hoved, Spesialmappe(1), d) || iMappe(hoved, Spesialmappe(2), d)) return;
  // Neither folder: the report's own preview, made again without the logo, for as long as the
  // preview paints.
  auto utenLogo = std::make_shared<Skjemadata>(d);
  utenLogo->logo = false;
  auto* forhand = new QPrintPreviewDialog(&hoved.vindu());
  forhand->setObjectName(QStringLiteral("Forhandsvisning"));
  QObject::connect(forhand, &QPrintPreviewDialog::paintRequested, forhand,
                   [utenLogo](QPrinter* skriver) { tegnSpilleskjema(*skriver, *utenLogo); });
  platform::apneDialog(forhand, &hoved.vindu(), {});
}

}  // namespace

void Spilleskjema(kovanta::Grensesnitt& hoved) {
  hoved.garantifigurer([&hoved](bool klare) {
    if (!klare) return;
    kovanta::medTegnfordeling(hoved,
                              [&hoved](const engine::Tegnfordeling& fordeling) { visSpilleskjema(hoved, fordeling); });
  });
}

void SkrivUt(kovanta::Grensesnitt& hoved) {
  if (hoved.opptatt() || hoved.system().Systemrekker == 0) return;
  auto* valg = new Tutskrift(&hoved.vindu(), hoved.oppsett());
  platform::apneDialog(valg, &hoved.vindu(), [&hoved, valg](int svar) {
    if (svar != QDialog::Accepted) return;
    if (valg->valg() == 0) return Spilleskjema(hoved);
    // The hourglass while the overview builds its listing.
    platform::Timeglass timeglass;
    visKupongoversikt(hoved);
  });
}

}  // namespace output
