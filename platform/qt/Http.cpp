#include "Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace platform {
namespace {

HttpFeil feilFra(QNetworkReply::NetworkError feil) {
  switch (feil) {
    case QNetworkReply::NoError: return HttpFeil::Ingen;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
      return HttpFeil::Tilkobling;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
      return HttpFeil::UgyldigVert;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
      return HttpFeil::Tidsavbrudd;
    default:
      return HttpFeil::Generell;
  }
}

}  // namespace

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

HttpSvar Http::hentTilFil(const QString& adresse, const QString& fil) {
  if (adresse.isEmpty()) return {HttpFeil::IkkeKonfigurert, 0, {}, QStringLiteral("ingen vert er satt")};
  if (iGang()) return {HttpFeil::Generell, 0, {}, QStringLiteral("en forespørsel pågår allerede")};
  return kjor(nett_->get(QNetworkRequest(QUrl(adresse))), fil);
}

HttpSvar Http::post(const QString& adresse, const QByteArray& innholdstype, const QByteArray& kropp) {
  if (adresse.isEmpty()) return {HttpFeil::IkkeKonfigurert, 0, {}, QStringLiteral("ingen vert er satt")};
  if (iGang()) return {HttpFeil::Generell, 0, {}, QStringLiteral("en forespørsel pågår allerede")};
  QNetworkRequest foresporsel{QUrl(adresse)};
  foresporsel.setHeader(QNetworkRequest::ContentTypeHeader, innholdstype);
  return kjor(nett_->post(foresporsel, kropp), QString());
}

void Http::avbryt() {
  if (svar_.isNull()) return;
  avbrutt_ = true;
  svar_->abort();
}

HttpSvar Http::kjor(QNetworkReply* svar, const QString& fil) {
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

  bool tidsavbrudd = false;
  bool skrivefeil = false;
  auto ta = [&] {
    const QByteArray bit = svar->readAll();
    if (!mal) {
      ut.data += bit;
    } else if (!skrivefeil && mal->write(bit) != bit.size()) {
      skrivefeil = true;
      svar->abort();
    }
  };

  {
    QEventLoop lokal;
    QTimer vakt;
    vakt.setSingleShot(true);
    vakt.setInterval(oppsett_.tidsavbruddMs);
    // The connections die with the local loop, so nothing reaches this frame after it returns.
    connect(&vakt, &QTimer::timeout, &lokal, [&] {
      tidsavbrudd = true;
      svar->abort();
    });
    connect(svar, &QNetworkReply::readyRead, &lokal, [&] {
      vakt.start();
      ta();
    });
    connect(svar, &QNetworkReply::downloadProgress, &lokal, [&](qint64 mottatt, qint64 totalt) {
      vakt.start();
      if (fremdrift) fremdrift(mottatt, totalt);
    });
    connect(svar, &QNetworkReply::uploadProgress, &lokal, [&] { vakt.start(); });
    connect(svar, &QNetworkReply::finished, &lokal, &QEventLoop::quit);
    vakt.start();
    if (!svar->isFinished()) lokal.exec();
  }
  ta();
  svar_ = nullptr;

  ut.status = svar->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  ut.feiltekst = svar->errorString();
  if (avbrutt_)
    ut.feil = HttpFeil::Avbrutt;
  else if (tidsavbrudd)
    ut.feil = HttpFeil::Tidsavbrudd;
  else if (skrivefeil)
    ut.feil = HttpFeil::Fil;
  else if (ut.status >= 400)
    ut.feil = HttpFeil::Status;
  else
    ut.feil = feilFra(svar->error());

  if (mal && ut.ok() && !mal->commit()) {
    ut.feil = HttpFeil::Fil;
    ut.feiltekst = mal->errorString();
  }
  if (!ut.ok()) ut.data.clear();
  return ut;
}

}  // namespace platform
