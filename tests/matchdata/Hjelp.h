#pragma once
// Shared pieces of the match data tests: a fresh folder per test, small file helpers, the stand-in
// server's real draw replies and a builder of draw replies in the service's compact form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Filer.h"

namespace matchtest {

namespace fs = std::filesystem;

using testhjelp::kilde;
using testhjelp::lesFil;
using testhjelp::Mappe;
using testhjelp::skrivFil;

// A reply the stand-in server gives, by its file name under tools/server/svar/apisverige.
inline std::string standinSvar(const std::string& navn) {
  return lesFil(kilde() / "tools" / "server" / "svar" / "apisverige" / navn);
}

// One event of a reply; texts are UTF-8, put in as they stand (no escaping).
struct Event {
  std::string nummer;       // the eventNumber as it appears, "1"
  std::string beskrivelse;  // "Arsenal-Sheffield U"
  std::string folk1 = "58", folkX = "27", folk2 = "15";
  std::string start = "2020-01-18T16:00:00+01:00";
};

// A reply of the draw service in its compact form, with odds before and the newspapers' advice
// after the distribution as the service sends them. `trekning` and `stengetid` go in as they
// stand; an empty one leaves its member out.
inline std::string lagSvar(const std::vector<Event>& events, const std::string& trekning = "4712",
                           const std::string& stengetid = "\"2020-05-16T15:59:00+02:00\"") {
  std::string s = R"({"error":null,"draws":[{"drawComment":"Stryktips v. 2020-20","events":[)";
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    if (i) s += ',';
    s +=
        R"({"eventNumber":)" + e.nummer + R"(,"description":")" + e.beskrivelse +
        R"(","cancelled":false,"eventTypeDescription":"","odds":{"home":"1,83","draw":"3,65","away":"4,60"},)" +
        R"("distribution":{"home":")" + e.folk1 + R"(","draw":")" + e.folkX + R"(","away":")" + e.folk2 +
        R"("},"newspaperAdvice":{"home":"9","draw":"1","away":"0"},"participants":[{"id":1,"type":"home","name":"x"},)" +
        R"({"id":2,"type":"away","name":"y"}],"sportEventId":1,"sportEventStart":")" + e.start + R"("})";
  }
  s += R"(],"productName":"Stryktipset","productId":1)";
  if (!trekning.empty()) s += R"(,"drawNumber":)" + trekning;
  if (!stengetid.empty()) s += R"(,"closeTime":)" + stengetid;
  s += R"(,"turnover":"4690727,00"}]})";
  return s;
}

// Thirteen events "Hemma<n>-Borta<n>" with numbers 1..13.
inline std::vector<Event> trettenEvents() {
  std::vector<Event> ut;
  for (int i = 1; i <= 13; ++i)
    ut.push_back({std::to_string(i), "Hemma" + std::to_string(i) + "-Borta" + std::to_string(i)});
  return ut;
}

}  // namespace matchtest
