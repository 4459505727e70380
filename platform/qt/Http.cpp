#include "Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/Webstier.h"
#include "platform/qt/Venting.h"

namespace platform {
namespace {

HttpFeil feilFra(QNetworkReply::NetworkError feil) {
  switch (feil) {
    case QNetworkReply::NoError: return HttpFeil::Ingen;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError: return HttpFeil::Tilkobling;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionClosedError: return HttpFeil::Brutt;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError: return HttpFeil::UgyldigVert;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError: return HttpFeil::Tidsavbrudd;
    case QNetworkReply::InsecureRedirectError: return HttpFeil::Usikker;
    default: return HttpFeil::Generell;
  }
}

QNetworkRequest foresporsel(const QString& adresse) {
  QNetworkRequest f{QUrl(adresse)};
  // Every redirect is put to sammeOpphav before it is followed.
  f.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  return f;
}

// A body that can be read once. Qt sends a request again by itself when the connection closes
// before an answer came; for a POST that did its work at the server that would do it twice. Qt
// cannot rewind this body, so such a request ends in a failure instead.
class EngangsKropp : public QIODevice {
 public:
  explicit EngangsKropp(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
  [[nodiscard]] bool isSequential() const override { return true; }
  [[nodiscard]] qint64 bytesAvailable() const override { return data_.size() - lest_; }

 protected:
  qint64 readData(char* ut, qint64 maks) override {
    const qint64 n = std::min(maks, data_.size() - lest_);
    std::memcpy(ut, data_.constData() + lest_, static_cast<std::size_t>(n));
    lest_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray data_;
  qint64 lest_ = 0;
};

// The port, with the scheme's own when the address names none.
int port(const QUrl& url) {
  return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

}  // namespace

bool tillattAdresse(const QUrl& adresse) {
  const QString skjema = adresse.scheme().toLower();
  if (skjema == QLatin1String("https")) return !adresse.host().isEmpty();
  return skjema == QLatin1String("http") && erLoopback(adresse.host().toStdString());
}

bool sammeOpphav(const QUrl& fra, const QUrl& til) {
  return fra.scheme().compare(til.scheme(), Qt::CaseInsensitive) == 0 &&
         fra.host().compare(til.host(), Qt::CaseInsensitive) == 0 && port(fra) == port(til);
}

Http::Http(HttpOppsett oppsett, QObject* forelder)
    : QObject(forelder), oppsett_(std::move(oppsett)), nett_(new QNetworkAccessManager(this)) {
  // Only the configured proxy is used, never one from the environment.
  if (oppsett_.proxyVert.isEmpty())
    nett_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  else
    nett_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, oppsett_.proxyVert, oppsett_.proxyPort));
}

Http::~Http() { avbryt(); }

HttpSvar Http::hent(const QString& adresse) { return hentTilFil(adresse, QString()); }

std::optional<HttpSvar> Http::avvis(const QString& adresse) const {
  if (adresse.isEmpty()) return HttpSvar{HttpFeil::IkkeKonfigurert, 0, {}, QStringLiteral("ingen vert er satt")};
  if (iGang()) return HttpSvar{HttpFeil::Generell, 0, {}, QStringLiteral("en forespørsel pågår allerede")};
  if (!tillattAdresse(QUrl(adresse)))
    return HttpSvar{HttpFeil::Usikker, 0, {}, QStringLiteral("bare https, eller http til denne maskinen")};
  return std::nullopt;
}

HttpSvar Http::hentTilFil(const QString& adresse, const QString& fil) {
  if (auto nei = avvis(adresse)) return *nei;
  return kjor(nett_->get(foresporsel(adresse)), fil);
}

HttpSvar Http::post(const QString& adresse, const QByteArray& innholdstype, const QByteArray& kropp) {
  if (auto nei = avvis(adresse)) return *nei;
  QNetworkRequest f = foresporsel(adresse);
  f.setHeader(QNetworkRequest::ContentTypeHeader, innholdstype);
  f.setHeader(QNetworkRequest::ContentLengthHeader, kropp.size());
  // Unbuffered, so that Qt holds no copy it could send again.
  f.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  auto* data = new EngangsKropp(kropp);
  QNetworkReply* svar = nett_->post(f, data);
  data->setParent(svar);
  return kjor(svar, QString());
}

void Http::avbryt() {
  if (svar_.isNull()) return;
  avbrutt_ = true;
  svar_->abort();
}

HttpSvar Http::kjor(QNetworkReply* svar, const QString& fil) {
  const Ventevakt venter;
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> eier(svar, [](QNetworkReply* r) { r->deleteLater(); });
  svar_ = svar;
  avbrutt_ = false;
  HttpSvar ut;

  std::unique_ptr<QSaveFile> mal;
  if (!fil.isEmpty()) {
    mal = std::make_unique<QSaveFile>(fil);
    if (!mal->open(QIODevice::WriteOnly)) {
      svar->abort();
      svar_ = nullptr;
      return {HttpFeil::Fil, 0, {}, mal->errorString()};
    }
  }

  // The first reason this side ended the call; the reply is aborted at once.
  std::optional<HttpFeil> stoppet;
  auto stopp = [&](HttpFeil grunn) {
    if (!stoppet) stoppet = grunn;
    svar->abort();
  };
  qint64 mottatt = 0;
  auto ta = [&] {
    if (stoppet || !svar->isOpen()) return;
    const QByteArray bit = svar->readAll();
    if (bit.isEmpty()) return;
    // Checked before anything is kept, so neither memory nor the file ever holds more than the cap.
    if (bit.size() > oppsett_.maksBytes - mottatt) {
      stopp(HttpFeil::ForStor);
      return;
    }
    mottatt += bit.size();
    if (!mal)
      ut.data += bit;
    else if (mal->write(bit) != bit.size())
      stopp(HttpFeil::Fil);
  };

  {
    QEventLoop lokal;
    QTimer stillhet;
    stillhet.setSingleShot(true);
    stillhet.setInterval(oppsett_.tidsavbruddMs);
    QTimer frist;
    frist.setSingleShot(true);
    frist.setInterval(oppsett_.fristMs);
    // The connections die with the local loop, so nothing reaches this frame after it returns.
    connect(&stillhet, &QTimer::timeout, &lokal, [&] { stopp(HttpFeil::Tidsavbrudd); });
    connect(&frist, &QTimer::timeout, &lokal, [&] { stopp(HttpFeil::Tidsavbrudd); });
    connect(svar, &QNetworkReply::metaDataChanged, &lokal, [&] {
      const QVariant lengde = svar->header(QNetworkRequest::ContentLengthHeader);
      if (lengde.isValid() && lengde.toLongLong() > oppsett_.maksBytes) stopp(HttpFeil::ForStor);
    });
    // Every hop is put to the address the call began with (the reply's own address moves along).
    const QUrl start = svar->request().url();
    connect(svar, &QNetworkReply::redirected, &lokal, [&](const QUrl& til) {
      if (sammeOpphav(start, start.resolved(til)))
        emit svar->redirectAllowed();
      else
        stopp(HttpFeil::Usikker);
    });
    connect(svar, &QNetworkReply::readyRead, &lokal, [&] {
      stillhet.start();
      ta();
    });
    connect(svar, &QNetworkReply::downloadProgress, &lokal, [&](qint64 m, qint64 totalt) {
      stillhet.start();
      if (fremdrift) fremdrift(m, totalt);
    });
    connect(svar, &QNetworkReply::uploadProgress, &lokal, [&] { stillhet.start(); });
    connect(svar, &QNetworkReply::finished, &lokal, &QEventLoop::quit);
    stillhet.start();
    frist.start();
    if (!svar->isFinished()) lokal.exec();
  }
  // The local loop also ends when the program quits; a reply cut short there is no answer.
  const bool fullfort = svar->isFinished();
  if (fullfort)
    ta();
  else
    svar->abort();
  svar_ = nullptr;

  ut.status = svar->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  ut.feiltekst = svar->errorString();
  if (avbrutt_ || !fullfort)
    ut.feil = HttpFeil::Avbrutt;
  else if (stoppet)
    ut.feil = *stoppet;
  else if (ut.status >= 400)
    ut.feil = HttpFeil::Status;
  else if (svar->error() != QNetworkReply::NoError)
    ut.feil = feilFra(svar->error());
  else if (ut.status != 200)
    ut.feil = HttpFeil::Status;
  else if (mottatt == 0)
    ut.feil = HttpFeil::Tomt;
  else if (mal && !mal->commit())
    ut.feil = HttpFeil::Fil;
  if (ut.feil == HttpFeil::Fil) ut.feiltekst = mal->errorString();
  if (!ut.ok()) ut.data.clear();
  return ut;
}

}  // namespace platform
