// What the window system shows as a window's title is exactly the caption the window sets: the
// program adds nothing to it. Checked on a real X server (xvfb-run); skipped where there is none.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <map>

#include "Programmappe.h"

namespace {

TEST(Vindustittel, XServerenViserVinduenesEgneTitler) {
  for (const char* program : {"xvfb-run", "xprop"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
      GTEST_SKIP() << program << " is not installed";
  testhjelp::Programmappe mappe("titler");
  mappe.lenkProgrammene();  // the caption carries the program's version
  QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
  miljo.remove(QStringLiteral("QT_QPA_PLATFORM"));
  miljo.insert(QStringLiteral("REKKORAVIA_DIR"), QString::fromStdString(mappe.sti().string()));
  QProcess titler;
  titler.setProcessEnvironment(miljo);
  titler.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral(KOVANTA_TITLER)});
  ASSERT_TRUE(titler.waitForFinished(90000));
  const QString feil = QString::fromUtf8(titler.readAllStandardError());
  ASSERT_EQ(titler.exitCode(), 0) << feil.toStdString();

  // Each line: window, the title it set, what xprop read.
  std::map<std::string, std::pair<QString, QString>> vist;
  for (const QString& linje : QString::fromUtf8(titler.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList deler = linje.split(QLatin1Char('|'));
    if (deler.size() >= 3) vist[deler[0].toStdString()] = {deler[1], deler.mid(2).join(QLatin1Char('|'))};
  }
  ASSERT_EQ(vist.size(), 2u) << feil.toStdString();
  EXPECT_TRUE(vist["TTandrel"].first.startsWith(
      QStringLiteral("Rekkoravia i Dezovud    (Version " KOVANTA_PROSJEKTVERSJON ")")))
      << vist["TTandrel"].first.toStdString();
  EXPECT_EQ(vist["Fel"].first.toStdString(), "Fel");
  for (const auto& [vindu, tittel] : vist) {
    // xprop's lines: NAME(TYPE) = "value".
    std::map<std::string, std::string> egenskaper;
    for (const QString& linje : tittel.second.split(QLatin1Char('|'))) {
      const auto delt = linje.indexOf(QLatin1Char('('));
      const auto start = linje.indexOf(QLatin1Char('"'));
      if (delt > 0 && start > delt && linje.endsWith(QLatin1Char('"')))
        egenskaper[linje.left(delt).toStdString()] = linje.mid(start + 1, linje.size() - start - 2).toStdString();
    }
    const std::map<std::string, std::string> ventet{{"WM_NAME", tittel.first.toStdString()},
                                                    {"_NET_WM_NAME", tittel.first.toStdString()}};
    EXPECT_EQ(egenskaper, ventet) << vindu << ": " << tittel.second.toStdString();
  }
}

}  // namespace
