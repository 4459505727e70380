#pragma once
// The own-rows relay's answer: an XML text with the status (attribute "kod", "0" = accepted, and
// the status text), the number of rows, the cost and the address where the player approves. The
// texts are read as plain text, whitespace normalised; markup in them is never interpreted. A
// broken document gives what was read before the break.
#include <QByteArray>
#include <QString>

namespace output {

struct Relaysvar {
  QString kod;
  QString status;
  QString antalrader;
  QString kostnad;
  QString url;

  [[nodiscard]] bool godkjent() const { return kod == QLatin1String("0"); }
  // Nothing at all came back (no answer, or one without code and text).
  [[nodiscard]] bool tomt() const { return kod.isEmpty() && status.isEmpty(); }
};

Relaysvar lesRelaysvar(const QByteArray& xml);

// Whether the answer's address may be opened in the browser: http or https with a host.
bool apnbarAdresse(const QString& url);

}  // namespace output
