#pragma once
// The module's requests to the maker's server: the proxy of section "Proxy" of the module
// settings, 20 seconds of silence at most, and for each kind of download its own deadline and
// size cap.
#include "matchdata/Trekning.h"
#include "platform/qt/Http.h"

namespace matchdata {

struct Nedlasting {
  qint64 maksBytes;
  int fristMs;
};

// A draw reply is some tens of kilobytes; the match information file some hundreds; the
// statistics table grows by a few kilobytes a week.
inline constexpr Nedlasting kTrekning{qint64{1} << 20, 60000};
inline constexpr Nedlasting kKampinfoFil{qint64{8} << 20, 120000};
inline constexpr Nedlasting kStatistikk{qint64{64} << 20, 300000};

platform::HttpOppsett nettoppsett(const Nedlasting& nedlasting);

// Draw replies through a client.
Henter trekningshenter(platform::Http& http);

}  // namespace matchdata
