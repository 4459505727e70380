#include "Nett.h"

#include <algorithm>

#include "platform/KovantaIni.h"
#include "platform/qt/Httpfeil.h"

namespace matchdata {

Proxy proxy(const platform::IniFil& modulIni) {
  return {platform::kovanta::ProxyAdresse.les(modulIni), platform::kovanta::ProxyPort.les(modulIni)};
}

platform::HttpOppsett nettoppsett(const Nedlasting& nedlasting, const Proxy& proxy) {
  platform::HttpOppsett o;
  o.proxyVert = QString::fromStdString(proxy.vert).trimmed();
  o.proxyPort = static_cast<quint16>(std::clamp(proxy.port, 0, 65535));
  o.tidsavbruddMs = 20000;
  o.fristMs = nedlasting.fristMs;
  o.maksBytes = nedlasting.maksBytes;
  return o;
}

Henter trekningshenter(platform::Http& http) {
  return [&http](const std::string& adresse, Svarmottak svar) {
    http.startHent(QString::fromStdString(adresse), [adresse, svar = std::move(svar)](const platform::HttpSvar& s) {
      if (s.ok()) return svar(s.data.toStdString());
      svar(platform::Status::feil(platform::Statuskode::Io, platform::feilmelding(s),
                                  "GET " + adresse + ": " + s.feiltekst.toStdString()));
    });
  };
}

}  // namespace matchdata
