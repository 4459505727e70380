#include "Nett.h"

#include <algorithm>

#include "platform/KovantaIni.h"

namespace matchdata {

platform::HttpOppsett nettoppsett(const Nedlasting& nedlasting) {
  const platform::IniFil ini = platform::kovantaIni();
  platform::HttpOppsett o;
  o.proxyVert = QString::fromStdString(platform::kovanta::ProxyAdresse.les(ini)).trimmed();
  o.proxyPort = static_cast<quint16>(std::clamp(platform::kovanta::ProxyPort.les(ini), 0, 65535));
  o.tidsavbruddMs = 20000;
  o.fristMs = nedlasting.fristMs;
  o.maksBytes = nedlasting.maksBytes;
  return o;
}

Henter trekningshenter(platform::Http& http) {
  return [&http](const std::string& adresse) {
    const platform::HttpSvar svar = http.hent(QString::fromStdString(adresse));
    return Hentet{svar.ok(), svar.data.toStdString()};
  };
}

}  // namespace matchdata
