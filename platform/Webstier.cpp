#include "Webstier.h"

#include <arpa/inet.h>

#include <string>

namespace platform {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The host of "host[:port][/path]": up to the port or path, an IPv6 address with its brackets.
std::string_view vertsdel(std::string_view verdi) {
  verdi = verdi.substr(0, verdi.find('/'));
  if (const auto alfa = verdi.rfind('@'); alfa != std::string_view::npos) verdi.remove_prefix(alfa + 1);
  if (verdi.starts_with('[')) return verdi.substr(0, verdi.find(']') + 1);
  return verdi.substr(0, verdi.find(':'));
}

std::string medSkjema(std::string_view verdi) {
  verdi = trim(verdi);
  if (verdi.empty()) return {};
  if (verdi.find("://") != std::string_view::npos) return std::string(verdi);
  return (erLoopback(vertsdel(verdi)) ? "http://" : "https://") + std::string(verdi);
}

}  // namespace

bool erLoopback(std::string_view vert) {
  if (vert.size() >= 2 && vert.front() == '[' && vert.back() == ']') vert = vert.substr(1, vert.size() - 2);
  std::string navn(vert);
  for (char& c : navn)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (navn == "localhost") return true;
  in_addr v4{};
  if (::inet_pton(AF_INET, navn.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return ::inet_pton(AF_INET6, navn.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string_view vertsnokkel(Vert vert) {
  switch (vert) {
    case Vert::Data: return "Data";
    case Vert::Relay: return "Relay";
    case Vert::Web: return "Web";
  }
  return {};
}

std::string vertsadresse(const IniFil& webIni, Vert vert) {
  std::string ut = medSkjema(webIni.lesTekst("Server", vertsnokkel(vert), ""));
  while (!ut.empty() && ut.back() == '/') ut.pop_back();
  return ut;
}

std::string adresse(const IniFil& webIni, const Webtjeneste& tjeneste) {
  const std::string vert = vertsadresse(webIni, tjeneste.vert);
  return vert.empty() ? std::string{} : vert + std::string(tjeneste.sti);
}

std::string trekningsadresse(const IniFil& webIni, std::string_view spill) {
  const std::string vert = vertsadresse(webIni, Vert::Data);
  if (vert.empty()) return {};
  return vert + std::string(webstier::kTrekningPrefiks) + std::string(spill) + "/draws";
}

std::string trekningsadresse(const IniFil& webIni, std::string_view spill, int trekning) {
  const std::string grunn = trekningsadresse(webIni, spill);
  return grunn.empty() ? grunn : grunn + "/" + std::to_string(trekning) + "/forecast";
}

std::string oppdateringsadresse(const IniFil& webIni) {
  std::string ut = medSkjema(webIni.lesTekst("Http", "URL", ""));
  if (ut.empty()) ut = adresse(webIni, webstier::kOppdateringsmappe);
  if (!ut.empty() && ut.back() != '/') ut += '/';
  return ut;
}

}  // namespace platform
