// The signing tool the maker (and the development build) signs the update files with, against
// the launcher's own check.
#include <gtest/gtest.h>
#include <sodium.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>

#include "Standin.h"
#include "launcher/Signatur.h"

namespace {
namespace fs = std::filesystem;

int signatur(const QStringList& argumenter) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QString::fromStdString((testhjelp::binmappe() / "signatur").string()), argumenter);
  if (!p.waitForFinished(10000)) return -1;
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

TEST(Signaturverktoy, ItsKeysAndSignaturesAreTheOnesTheLauncherChecks) {
  const fs::path mappe = testhjelp::nyMappe("signatur");
  testhjelp::skrivFil(mappe / "Version.txt", "[Version]\r\nKovanta=0009000000000000\r\n");
  ASSERT_EQ(signatur({"keygen", q(mappe / "offentlig.pub"), q(mappe / "hemmelig.key")}), 0);
  EXPECT_EQ(fs::status(mappe / "hemmelig.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(signatur({"sign", q(mappe / "hemmelig.key"), q(mappe / "Version.txt"), q(mappe / "Version.txt.sig")}), 0);

  const std::string heks = testhjelp::lesFil(mappe / "offentlig.pub");
  launcher::Offentlignokkel nokkel{};
  std::size_t lengde = 0;
  ASSERT_EQ(sodium_hex2bin(nokkel.data(), nokkel.size(), heks.data(), heks.size(), "\n", &lengde, nullptr), 0);
  ASSERT_EQ(lengde, nokkel.size());
  const std::string data = testhjelp::lesFil(mappe / "Version.txt");
  const std::string sig = testhjelp::lesFil(mappe / "Version.txt.sig");
  EXPECT_TRUE(launcher::signaturGyldig(data, sig, nokkel));
  EXPECT_FALSE(launcher::signaturGyldig(data + " ", sig, nokkel));

  // An existing key is never replaced: the maker's secret key cannot be lost to a slip.
  EXPECT_NE(signatur({"keygen", q(mappe / "ny.pub"), q(mappe / "hemmelig.key")}), 0);
  EXPECT_EQ(testhjelp::lesFil(mappe / "offentlig.pub"), heks);
  EXPECT_FALSE(fs::exists(mappe / "ny.pub"));
  fs::remove_all(mappe);
}

}  // namespace
