#include "Liveopplasting.h"

#include <exception>

#include "Innlevering.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/Http.h"
#include "platform/qt/UiTjenester.h"

namespace output {

void lastOppLive(const Liveinndata& inn, std::span<const engine::Rekke> rader, std::int32_t kuponger) {
  if (kuponger >= kLiveMaksKuponger) {
    platform::ui().obs(kLiveForMange);
    return;
  }
  const platform::IniFil ini = platform::webIni();
  const std::string support = platform::webini::SupportEpost.les(ini);
  try {
    const std::string kropp = livekropp(livefelter(inn, rader));
    platform::Http http(webOppsett(ini));
    // A failed upload is told once, in the one message of its outcome below.
    const platform::HttpSvar svar = postMedForsok(http,
                                                  QString::fromStdString(platform::adresse(ini,
                                                                                           platform::webstier::kLive)),
                                                  QByteArray::fromStdString(kropp), {});
    const Livesvar tolket = svar.ok() ? tolkLivesvar(svar.tekst().toStdString()) : Livesvar{};
    const std::string webvert = platform::vertsadresse(ini, platform::Vert::Web);
    platform::ui().melding("Tandrel Live", livemelding(tolket, webvert, support));
    if (tolket.art == Livesvar::Art::Id) platform::ui().tilUtklippstavle(livesideKopiert(webvert, tolket.verdi));
    if (tolket.art == Livesvar::Art::Nick) platform::webini::Nick.skriv(ini, tolket.verdi);
  } catch (const std::exception&) {
    platform::ui().melding("Tandrel Live", liveUkjentFeil(support));
  }
}

}  // namespace output
