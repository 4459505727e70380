#include "Innlevering.h"

#include <QDialog>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include "Liveopplasting.h"
#include "Onlin.h"
#include "engine/Motor.h"
#include "matchdata/Kupongdata.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "output/Egnarader.h"
#include "output/Spilterader.h"
#include "platform/AtomiskFil.h"
#include "platform/Cp1252.h"
#include "platform/Filinnhold.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/Http.h"
#include "platform/qt/Httpfeil.h"
#include "platform/qt/Innstillingsfeil.h"
#include "platform/qt/Timeglass.h"
#include "platform/qt/UiTjenester.h"
#include "platform/qt/Venting.h"

namespace output {
namespace {

namespace fs = std::filesystem;
namespace web = platform::webini;

constexpr const char* kGammalKupong =
    "Du har en gammal kupong. Uppdatera till senaste omgång innan du lämnar in ditt spel.";
constexpr int kForsok = 10;

// The row file and the relay's answer are read whole.
platform::StatusEller<std::string> lesFil(const fs::path& fil) {
  return platform::lesFil(fil, std::numeric_limits<std::size_t>::max());
}

platform::Status lagMappe(const fs::path& mappe) {
  std::error_code feil;
  fs::create_directories(mappe, feil);
  return platform::Status::fraSystem(feil, "create " + mappe.string());
}

void slett(const fs::path& fil) {
  std::error_code feil;
  fs::remove(fil, feil);
}

QString tilQ(const std::string& utf8) { return QString::fromStdString(utf8); }

// The flow of a submission: what it reads, the step under way, and the client of its calls. It
// lives as a child of the main window and holds the module busy from the dialog until the answer
// has been shown, then goes; it goes at once when the dialog is cancelled.
class Innsending : public QObject {
 public:
  explicit Innsending(kovanta::Grensesnitt& hoved) : QObject(&hoved.vindu()), hoved_(hoved), venter_(std::in_place) {}

  // The dialog was accepted: what the player entered is taken from it and kept in the settings (a
  // setting that cannot be kept is told first), then the rows are written and the calls follow one
  // after another.
  void start(const TOnline& dialog) {
    timeglass_.emplace();
    const platform::IniFil ini = platform::webIni();
    Liveinndata inn;
    inn.epost = dialog.epost().toStdString();
    inn.nick = dialog.nick().toStdString();
    inn.systemnavn = dialog.systemnavn().toStdString();
    platform::meldInnstillingsfeil(ini, {web::Nick.skriv(ini, inn.nick), web::Epost.skriv(ini, inn.epost)}, this,
                                   [this, inn, live = dialog.live()] { sendInn(inn, live); });
  }

 private:
  // The outcome of a step: a failure ends the flow with the failure display of the step under way,
  // and its detail goes to the log.
  bool steg(const platform::Status& utfall) {
    if (utfall.ok()) return true;
    platform::loggFeil(utfall);
    slett(radfil_);
    slutt(Svarvisning::feil(steg_));
    return false;
  }

  void sendInn(Liveinndata inn, bool live) {
    if (!steg(skrivRader())) return;
    http_ = std::make_unique<platform::Http>(webOppsett(platform::webIni()));
    if (!live) return send();
    inn.produkt = produkt_;
    inn.omgang = hoved_.kupong().info.Omgang[produkt_ - 1];
    inn.spelstopp = platform::fraCp1252(hoved_.kupong().info.Spelstopp[produkt_ - 1].bytes());
    lastOppLive(*http_, inn, rader_, hoved_.motor().sys.Kuponger, [this] { send(); });
  }

  platform::Status skrivRader() {
    const engine::Motor& motor = hoved_.motor();
    produkt_ = produktForSpel(motor.sys.Spel);
    rader_ = spilteRader(motor.rekkeliste);
    const auto idag = std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const fs::path egna = hoved_.programmappe() / "Egna rader";
    radfil_ = radfilnavn(egna, idag);
    steg_ = QStringLiteral("Kunde inte skriva rader till ") + QString::fromStdString(radfil_.string());
    if (platform::Status mappe = lagMappe(egna); !mappe.ok()) return mappe;
    return skrivRadfil(egna, idag, radfil(produkt_, rader_), radfil_);
  }

  // The submission's document from the row file, kept on disk beside the program as it is sent.
  platform::Status skrivDokument(const platform::IniFil& ini) {
    steg_ = QStringLiteral("Går inte ladda till fil ") + QString::fromStdString(radfil_.string());
    const platform::StatusEller<std::string> rader = lesFil(radfil_);
    if (!rader.ok()) return rader.status();
    dokument_ = innleveringsdokument(*rader, produkt_, web::Ombud.les(ini));
    steg_ = QStringLiteral("Går inte upprätta xml till på disk");
    const fs::path div = hoved_.programmappe() / "div";
    if (platform::Status mappe = lagMappe(div); !mappe.ok()) return mappe;
    return platform::skrivAtomisk(div / "KovantaEgnarader.xml", dokument_);
  }

  void send() {
    const platform::IniFil ini = platform::webIni();
    if (!steg(skrivDokument(ini))) return;
    adresse_ = tilQ(platform::adresse(ini, platform::webstier::kInnlevering));
    steg_ = QStringLiteral("Fel att sända xml fil till Svenska Spel");
    // Each failed try is told with the failure's own message; the next follows when it is closed.
    postMedForsok(
        *http_, adresse_, QByteArray::fromStdString(dokument_),
        [this](const platform::HttpSvar& svar, std::function<void()> videre) {
          platform::ui().feil(platform::feilmelding(svar), this, std::move(videre));
        },
        [this](const platform::HttpSvar& svar) { taImot(svar); });
  }

  // The relay's answer goes through a file beside the program, as it always has.
  platform::StatusEller<std::string> lagreSvar(const platform::HttpSvar& svar) {
    steg_ = QStringLiteral("Fel att läsa svar från Svenska Spel");
    const fs::path svarfil = hoved_.programmappe() / "div" / "httpsvar.tmp";
    slett(svarfil);
    if (platform::Status skrevet = platform::skrivAtomisk(svarfil, svar.data.toStdString()); !skrevet.ok())
      return skrevet;
    return lesFil(svarfil);
  }

  void taImot(const platform::HttpSvar& svar) {
    const platform::StatusEller<std::string> lest = lagreSvar(svar);
    if (!steg(lest.status())) return;
    const Svarvisning visning = Svarvisning::fraSvar(lesRelaysvar(QByteArray::fromStdString(*lest)));
    slett(hoved_.programmappe() / "div" / "KovantaEgnarader.xml");
    slett(radfil_);
    slutt(visning);
  }

  // The answer shown in a dialog of its own, opened without waiting in the call that brought it;
  // the module stays busy until it is closed, then the flow goes.
  void slutt(const Svarvisning& svar) {
    timeglass_.reset();
    auto* visning = new TOnline(&hoved_.vindu());
    visning->visSvar(svar);
    platform::apneDialog(visning, this, [this](int) {
      venter_.reset();
      deleteLater();
    });
  }

  kovanta::Grensesnitt& hoved_;
  std::optional<platform::Ventevakt> venter_;
  std::optional<platform::Timeglass> timeglass_;
  std::unique_ptr<platform::Http> http_;
  int produkt_ = 0;
  std::vector<engine::Rekke> rader_;
  fs::path radfil_;
  std::string dokument_;
  QString adresse_;
  QString steg_;
};

}  // namespace

platform::HttpOppsett webOppsett(const platform::IniFil& webIni) {
  platform::HttpOppsett oppsett;
  oppsett.maksBytes = 64 * 1024;
  oppsett.fristMs = 60000;
  oppsett.proxyVert = tilQ(web::HttpProxy.les(webIni)).trimmed();
  if (!oppsett.proxyVert.isEmpty())
    oppsett.proxyPort = static_cast<quint16>(std::clamp(web::HttpProxyPort.les(webIni), 0, 65535));
  return oppsett;
}

namespace {

// The tries of one post, each started when the one before has failed.
struct Forsok {
  platform::Http& http;
  QString adresse;
  QByteArray kropp;
  Forsoksfeil vedFeil;
  std::function<void(const platform::HttpSvar&)> ferdig;
  int gjort = 0;
};

void prov(const std::shared_ptr<Forsok>& f) {
  f->http.startPost(f->adresse, "application/x-www-form-urlencoded", f->kropp, [f](const platform::HttpSvar& svar) {
    ++f->gjort;
    auto videre = [f, svar] {
      if (svar.ok() || !svar.ikkeFramme() || f->gjort >= kForsok) return f->ferdig(svar);
      prov(f);
    };
    if (!svar.ok() && f->vedFeil) return f->vedFeil(svar, std::move(videre));
    videre();
  });
}

}  // namespace

void postMedForsok(platform::Http& http, const QString& adresse, const QByteArray& kropp, Forsoksfeil vedFeil,
                   std::function<void(const platform::HttpSvar&)> ferdig) {
  prov(std::make_shared<Forsok>(Forsok{http, adresse, kropp, std::move(vedFeil), std::move(ferdig)}));
}

void Innlevering(kovanta::Grensesnitt& hoved) {
  if (hoved.kupong().GammalKupong) {
    platform::ui().obs(kGammalKupong, &hoved.vindu(), {});
    return;
  }
  engine::Motor& motor = hoved.motor();
  if (hoved.opptatt() || motor.sys.Systemrekker == 0) return;
  if (const auto grense = innleveringsgrense(motor.sys.SpillFor)) {
    platform::ui().obs(*grense, &hoved.vindu(), {});
    return;
  }
  auto* flyt = new Innsending(hoved);
  auto* dialog = new TOnline(&hoved.vindu());
  const platform::IniFil ini = platform::webIni();
  if (web::HuskSpillekortnummer.les(ini) == 1) dialog->fyllSpiller(tilQ(web::Nick.les(ini)), tilQ(web::Epost.les(ini)));
  platform::apneDialog(dialog, flyt, [flyt, dialog](int svar) {
    if (svar == QDialog::Accepted) return flyt->start(*dialog);
    delete flyt;
  });
}

}  // namespace output
