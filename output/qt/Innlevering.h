#pragma once
// "Inlämning av spel", the side bar's submission: the limits, the dialog TOnline, the row file,
// the optional upload to Tandrel Live, the own-rows document posted to the maker's relay, and the
// relay's answer shown in a dialog of the same kind. The module is busy from the dialog to the end:
// the dialog opens without waiting and the sending goes on from the event loop after Innlevering
// returns, one step after another, and a second submission while one runs is refused. The flow
// belongs to the main window; closing the window ends it where it stands, and a late answer finds
// nothing to act on.
#include <QByteArray>
#include <QString>
#include <functional>

namespace kovanta {
class Grensesnitt;
}

namespace platform {
class Http;
class IniFil;
struct HttpOppsett;
struct HttpSvar;
}  // namespace platform

namespace output {

void Innlevering(kovanta::Grensesnitt& hoved);

// The HTTP settings of the relay and the live service: the proxy of the web settings, and limits
// fit for their short answers.
platform::HttpOppsett webOppsett(const platform::IniFil& webIni);

// Posts a form body that changes something at the server (hands rows in, publishes a system).
// A try whose connection never got through is tried again, at most ten tries in all; one that
// reached the server is never sent again, so an answer lost on the way cannot hand the rows in
// twice. `vedFeil` hears each failed try and calls `videre` when the post may go on (it may first
// tell the player without waiting); `ferdig` hears the answer of the last one. Neither is called
// once `http` is destroyed.
using Forsoksfeil = std::function<void(const platform::HttpSvar& svar, std::function<void()> videre)>;
void postMedForsok(platform::Http& http, const QString& adresse, const QByteArray& kropp, Forsoksfeil vedFeil,
                   std::function<void(const platform::HttpSvar&)> ferdig);

}  // namespace output
