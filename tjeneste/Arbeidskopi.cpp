#include "Arbeidskopi.h"

#include <fstream>

#include "platform/AtomiskFil.h"

namespace tjeneste {

std::filesystem::path arbeidskopi(const std::filesystem::path& modulmappe, platform::Dagtype dag) {
  switch (dag) {
    case platform::Dagtype::Lordag: return modulmappe / "LTippX.$$$";
    case platform::Dagtype::Sondag: return modulmappe / "STippX.$$$";
    case platform::Dagtype::Spesial: return modulmappe / "OTippX.$$$";
  }
  return modulmappe / "LTippX.$$$";
}

platform::Dagtype dagtypeForSpel(int spel) {
  if (spel == 0) return platform::Dagtype::Lordag;
  if (spel == 1) return platform::Dagtype::Sondag;
  return platform::Dagtype::Spesial;
}

void Omtale::les(const std::filesystem::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return;
  std::array<std::uint8_t, kStorrelse> lest{};
  inn.read(reinterpret_cast<char*>(lest.data()), static_cast<std::streamsize>(lest.size()));
  if (inn.gcount() == static_cast<std::streamsize>(lest.size())) data_ = lest;
}

void Omtale::skriv(const std::filesystem::path& fil) const {
  // Replaced whole, never deleted first: a write that fails keeps the cache there was.
  platform::loggFeil(platform::skrivAtomisk(fil, {reinterpret_cast<const char*>(data_.data()), data_.size()}));
}

std::int32_t Omtale::omgang(int spel) const {
  const std::size_t start = (spel == 1 ? kBlokk : 0) + 24;
  const std::uint32_t v = static_cast<std::uint32_t>(data_[start]) |
                          (static_cast<std::uint32_t>(data_[start + 1]) << 8) |
                          (static_cast<std::uint32_t>(data_[start + 2]) << 16) |
                          (static_cast<std::uint32_t>(data_[start + 3]) << 24);
  return static_cast<std::int32_t>(v);
}

}  // namespace tjeneste
