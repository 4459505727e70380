#include "Liveopplasting.h"

#include "Innlevering.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/Http.h"
#include "platform/qt/UiTjenester.h"

namespace output {
namespace {

// The answer told without waiting in the reply's call, and a nick or a link taken where it is one;
// then `deretter`, unless `http` is gone by the time the message is closed.
void taImot(platform::Http& http, const platform::HttpSvar& svar, std::function<void()> deretter) {
  const platform::IniFil ini = platform::webIni();
  const Livesvar tolket = svar.ok() ? tolkLivesvar(svar.tekst().toStdString()) : Livesvar{};
  const std::string webvert = platform::vertsadresse(ini, platform::Vert::Web);
  platform::ui().melding("Tandrel Live", livemelding(tolket, webvert, platform::webini::SupportEpost.les(ini)), &http,
                         std::move(deretter));
  if (tolket.art == Livesvar::Art::Id) platform::ui().tilUtklippstavle(livesideKopiert(webvert, tolket.verdi));
  if (tolket.art == Livesvar::Art::Nick) platform::loggFeil(platform::webini::Nick.skriv(ini, tolket.verdi));
}

}  // namespace

void lastOppLive(platform::Http& http, const Liveinndata& inn, std::span<const engine::Rekke> rader,
                 std::int32_t kuponger, std::function<void()> deretter) {
  if (kuponger >= kLiveMaksKuponger) {
    platform::ui().obs(kLiveForMange, &http, std::move(deretter));
    return;
  }
  const platform::IniFil ini = platform::webIni();
  const std::string kropp = livekropp(livefelter(inn, rader));
  // A failed upload is told once, in the one message of its outcome.
  postMedForsok(http, QString::fromStdString(platform::adresse(ini, platform::webstier::kLive)),
                QByteArray::fromStdString(kropp), {},
                [&http, deretter = std::move(deretter)](const platform::HttpSvar& svar) {
                  taImot(http, svar, deretter);
                });
}

}  // namespace output
