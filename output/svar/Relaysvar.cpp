#include "Relaysvar.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace output {

Relaysvar lesRelaysvar(const QByteArray& xml) {
  Relaysvar svar;
  QXmlStreamReader leser(xml);
  while (!leser.atEnd() && !leser.hasError()) {
    if (leser.readNext() != QXmlStreamReader::StartElement) continue;
    const auto navn = leser.name();
    QString* mal = nullptr;
    if (navn == QLatin1String("status")) {
      svar.kod = leser.attributes().value(QLatin1String("kod")).toString().simplified();
      mal = &svar.status;
    } else if (navn == QLatin1String("antalrader")) {
      mal = &svar.antalrader;
    } else if (navn == QLatin1String("kostnad")) {
      mal = &svar.kostnad;
    } else if (navn == QLatin1String("url")) {
      mal = &svar.url;
    }
    if (!mal) continue;
    // Markup inside the element counts as its text, never as structure.
    const QString tekst = leser.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    if (!leser.hasError()) *mal = tekst;  // an element broken off counts as not there
  }
  return svar;
}

bool apnbarAdresse(const QString& url) {
  const QUrl adresse(url, QUrl::StrictMode);
  const QString skjema = adresse.scheme().toLower();
  return adresse.isValid() && (skjema == QLatin1String("http") || skjema == QLatin1String("https")) &&
         !adresse.host().isEmpty();
}

}  // namespace output
