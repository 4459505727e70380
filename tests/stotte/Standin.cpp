#include "Standin.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTcpServer>
#include <cstdlib>
#include <unistd.h>

#include "Httpsvar.h"
#include "platform/IniFil.h"
#include "platform/qt/Http.h"

namespace testhjelp {
namespace fs = std::filesystem;

fs::path binmappe() {
  const char* s = std::getenv("KOVANTA_BIN");
  return s != nullptr ? fs::path(s) : fs::path(KOVANTA_BIN_DIR);
}

Standin::Standin(const fs::path& rot) {
  prosess_.setProgram(QStringLiteral("python3"));
  prosess_.setArguments({QString::fromStdString((kilde() / "tools/server/server.py").string()),
                         QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--rot"),
                         QString::fromStdString(rot.string())});
  prosess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  prosess_.start();
  if (!prosess_.waitForStarted(10000)) {
    ADD_FAILURE() << "the stand-in server did not start";
    return;
  }
  while (!prosess_.canReadLine() && prosess_.waitForReadyRead(10000)) {
  }
  const QByteArray linje = prosess_.readLine().trimmed();
  if (!linje.startsWith("PORT ")) {
    ADD_FAILURE() << "the stand-in server said: " << linje.toStdString();
    return;
  }
  port_ = linje.mid(5).toInt();
}

Standin::~Standin() {
  if (prosess_.state() != QProcess::NotRunning) {
    prosess_.terminate();
    if (!prosess_.waitForFinished(3000)) {
      prosess_.kill();
      prosess_.waitForFinished(3000);
    }
  }
}

void Standin::konfigurer(const fs::path& programmappe) const {
  const platform::IniFil ini(programmappe / "Inifiler" / "WebIni.ini");
  for (const char* vert : {"Data", "Relay", "Web"}) EXPECT_TRUE(ini.skrivTekst("Server", vert, adresse()).ok());
}

QJsonArray Standin::foresporsler() const {
  platform::Http http;
  const auto svar = hent(http, QString::fromStdString(adresse() + "/_standin/foresporsler"));
  return QJsonDocument::fromJson(svar.data).array();
}

int ledigPort() {
  QTcpServer lytter;
  lytter.listen(QHostAddress::LocalHost, 0);
  const int port = lytter.serverPort();
  lytter.close();
  return port;
}

}  // namespace testhjelp
