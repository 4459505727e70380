#include "Webstier.h"

namespace platform {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string medSkjema(std::string_view verdi) {
  verdi = trim(verdi);
  if (verdi.empty()) return {};
  return verdi.find("://") == std::string_view::npos ? "http://" + std::string(verdi) : std::string(verdi);
}

}  // namespace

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
