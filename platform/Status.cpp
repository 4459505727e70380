#include "Status.h"

#include <cstdio>

namespace platform {
namespace {

const std::string kTom;

Statuskode kodeFor(std::error_code kode) {
  if (kode == std::errc::no_such_file_or_directory) return Statuskode::IkkeFunnet;
  if (kode == std::errc::file_exists) return Statuskode::Finnes;
  return Statuskode::Io;
}

}  // namespace

Status Status::feil(Statuskode kode, std::string tekst, std::string detalj) {
  Status s;
  s.feil_ = std::make_unique<Feil>(
      Feil{kode == Statuskode::Ok ? Statuskode::Io : kode, std::move(tekst), std::move(detalj), {}});
  return s;
}

Status Status::fraSystem(std::error_code kode, std::string_view detalj) {
  if (!kode) return {};
  std::string logg(detalj);
  if (!logg.empty()) logg += ": ";
  logg += kode.category().name();
  logg += ' ';
  logg += std::to_string(kode.value());
  Status s = feil(kodeFor(kode), kode.message(), std::move(logg));
  s.feil_->system = kode;
  return s;
}

const std::string& Status::tekst() const noexcept { return feil_ ? feil_->tekst : kTom; }

const std::string& Status::detalj() const noexcept { return feil_ ? feil_->detalj : kTom; }

Status Status::iSammenheng(std::string_view forklaring) && {
  if (feil_) feil_->tekst = std::string(forklaring) + ": " + feil_->tekst;
  return std::move(*this);
}

void loggFeil(const Status& status) {
  if (status.ok()) return;
  std::fprintf(stderr, "%s (%s)\n", status.tekst().c_str(), status.detalj().c_str());
}

}  // namespace platform
