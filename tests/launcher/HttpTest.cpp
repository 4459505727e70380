#include "platform/qt/Http.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>

#include "Standin.h"

namespace {
namespace fs = std::filesystem;
using platform::Http;
using platform::HttpFeil;
using testhjelp::skrivFil;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mappe_ = testhjelp::nyMappe("http");
    skrivFil(mappe_ / "rot/filer/test/utf8.txt", "Spelstopp lördag 15.59 – Göteborg");
    skrivFil(mappe_ / "rot/filer/test/stor.bin", std::string(300000, 'x'));
    skrivFil(mappe_ / "rot/svar/live/svar.txt", "ID:4711");
    server_ = std::make_unique<testhjelp::Standin>(mappe_ / "rot");
  }
  void TearDown() override {
    server_.reset();
    fs::remove_all(mappe_);
  }
  QString adr(const std::string& sti) const { return QString::fromStdString(server_->adresse() + sti); }

  fs::path mappe_;
  std::unique_ptr<testhjelp::Standin> server_;
};

TEST_F(HttpTest, GetIntoMemoryDecodesUtf8) {
  Http http;
  const auto svar = http.hent(adr("/test/utf8.txt"));
  ASSERT_TRUE(svar.ok()) << svar.feiltekst.toStdString();
  EXPECT_EQ(svar.status, 200);
  EXPECT_EQ(svar.tekst(), QStringLiteral("Spelstopp lördag 15.59 – Göteborg"));
}

TEST_F(HttpTest, GetIntoFileReplacesTheFileOnlyOnSuccess) {
  const fs::path fil = mappe_ / "ut" / "Version.txt";
  skrivFil(fil, "gammal");
  Http http;
  auto svar = http.hentTilFil(adr("/finns/inte.txt"), QString::fromStdString(fil.string()));
  EXPECT_EQ(svar.feil, HttpFeil::Status);
  EXPECT_EQ(svar.status, 404);
  EXPECT_EQ(testhjelp::lesFil(fil), "gammal");

  svar = http.hentTilFil(adr("/test/utf8.txt"), QString::fromStdString(fil.string()));
  ASSERT_TRUE(svar.ok());
  EXPECT_TRUE(svar.data.isEmpty());
  EXPECT_EQ(testhjelp::lesFil(fil), "Spelstopp lördag 15.59 – Göteborg");
}

TEST_F(HttpTest, ProgressIsReportedUpToTheTotal) {
  Http http;
  qint64 sisteMottatt = -1;
  qint64 sisteTotal = -1;
  int kall = 0;
  http.fremdrift = [&](qint64 mottatt, qint64 totalt) {
    EXPECT_GE(mottatt, sisteMottatt);
    sisteMottatt = mottatt;
    sisteTotal = totalt;
    ++kall;
  };
  const auto svar = http.hent(adr("/test/stor.bin"));
  ASSERT_TRUE(svar.ok());
  EXPECT_EQ(svar.data.size(), 300000);
  EXPECT_GE(kall, 1);
  EXPECT_EQ(sisteMottatt, 300000);
  EXPECT_EQ(sisteTotal, 300000);
}

TEST_F(HttpTest, PostSendsBodyAndContentType) {
  Http http;
  const QByteArray kropp = QStringLiteral("nick=Öland&epost=a%40b.se").toUtf8();
  const auto svar = http.post(adr("/live/json.php"), "application/x-www-form-urlencoded", kropp);
  ASSERT_TRUE(svar.ok());
  EXPECT_EQ(svar.tekst(), QStringLiteral("ID:4711"));

  const auto mottatt = server_->foresporsler();
  ASSERT_EQ(mottatt.size(), 1);
  const auto post = mottatt.at(0).toObject();
  EXPECT_EQ(post["metode"].toString(), QStringLiteral("POST"));
  EXPECT_EQ(post["sti"].toString(), QStringLiteral("/live/json.php"));
  EXPECT_EQ(post["innholdstype"].toString(), QStringLiteral("application/x-www-form-urlencoded"));
  EXPECT_EQ(post["kropp"].toString(), QString::fromUtf8(kropp));
}

TEST_F(HttpTest, AConfiguredProxyCarriesTheRequest) {
  // The stand-in answers requests in proxy form, so it can play the proxy for a host that
  // does not exist.
  Http http(platform::HttpOppsett{QStringLiteral("127.0.0.1"), static_cast<quint16>(server_->port()), 5000});
  const auto svar = http.hent(QStringLiteral("http://maker.invalid/test/utf8.txt"));
  ASSERT_TRUE(svar.ok()) << svar.feiltekst.toStdString();
  const auto post = server_->foresporsler().at(0).toObject();
  EXPECT_TRUE(post["proxy"].toBool());
  EXPECT_EQ(post["vert"].toString(), QStringLiteral("maker.invalid"));
}

TEST_F(HttpTest, WindowMessagesRunWhileTheCallWaits) {
  Http http;
  bool kjort = false;
  QTimer::singleShot(0, [&] { kjort = true; });
  ASSERT_TRUE(http.hent(adr("/test/stor.bin")).ok());
  EXPECT_TRUE(kjort);
}

TEST(HttpFeilTest, EmptyAddressFailsAtOnceAsNotConfigured) {
  Http http;
  EXPECT_EQ(http.hent(QString()).feil, HttpFeil::IkkeKonfigurert);
  EXPECT_EQ(http.post(QString(), "text/plain", "x").feil, HttpFeil::IkkeKonfigurert);
}

TEST(HttpFeilTest, ARefusedConnectionIsAConnectionFailure) {
  Http http;
  const auto svar = http.hent(QStringLiteral("http://127.0.0.1:%1/").arg(testhjelp::ledigPort()));
  EXPECT_EQ(svar.feil, HttpFeil::Tilkobling);
  EXPECT_EQ(svar.status, 0);
}

// A server that takes the connection and never answers.
class StumServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lytter_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&lytter_, &QTcpServer::newConnection, [this] {
      while (auto* s = lytter_.nextPendingConnection()) s->setParent(&lytter_);
    });
  }
  QString adresse() const { return QStringLiteral("http://127.0.0.1:%1/x").arg(lytter_.serverPort()); }
  QTcpServer lytter_;
};

TEST_F(StumServer, NoAnswerEndsInATimeOut) {
  Http http(platform::HttpOppsett{{}, 0, 300});
  QElapsedTimer klokke;
  klokke.start();
  const auto svar = http.hent(adresse());
  EXPECT_EQ(svar.feil, HttpFeil::Tidsavbrudd);
  EXPECT_GE(klokke.elapsed(), 250);
}

TEST_F(StumServer, AbortEndsTheWaitingCall) {
  Http http(platform::HttpOppsett{{}, 0, 20000});
  QTimer::singleShot(100, [&] { http.avbryt(); });
  QElapsedTimer klokke;
  klokke.start();
  const auto svar = http.hent(adresse());
  EXPECT_EQ(svar.feil, HttpFeil::Avbrutt);
  EXPECT_LT(klokke.elapsed(), 10000);
  EXPECT_FALSE(http.iGang());
}

}  // namespace
