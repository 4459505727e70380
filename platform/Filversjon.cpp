#include "Filversjon.h"

#include <elf.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kSeksjon = ".rekkoravia_versjon";
// The version text is short; a larger section is not ours.
constexpr std::uint64_t kStorsteSeksjon = 256;

class Leser {
 public:
  explicit Leser(const std::filesystem::path& fil) : inn_(fil, std::ios::binary) {
    if (inn_) {
      inn_.seekg(0, std::ios::end);
      storrelse_ = static_cast<std::uint64_t>(inn_.tellg());
    }
  }
  [[nodiscard]] bool ok() const { return static_cast<bool>(inn_); }

  bool les(std::uint64_t pos, void* mal, std::uint64_t antall) {
    if (pos > storrelse_ || antall > storrelse_ - pos) return false;
    inn_.seekg(static_cast<std::streamoff>(pos));
    inn_.read(static_cast<char*>(mal), static_cast<std::streamsize>(antall));
    return static_cast<bool>(inn_);
  }

 private:
  std::ifstream inn_;
  std::uint64_t storrelse_ = 0;
};

// The section headers in one form, whatever the file's class.
struct Seksjon {
  std::uint32_t navn = 0;
  std::uint64_t pos = 0;
  std::uint64_t storrelse = 0;
};

template <typename Ehdr, typename Shdr>
std::optional<std::string> lesSeksjon(Leser& leser) {
  Ehdr hode{};
  if (!leser.les(0, &hode, sizeof hode)) return std::nullopt;
  if (hode.e_shentsize != sizeof(Shdr) || hode.e_shoff == 0) return std::nullopt;

  auto seksjon = [&](std::uint64_t i) -> std::optional<Seksjon> {
    Shdr s{};
    if (!leser.les(hode.e_shoff + i * sizeof(Shdr), &s, sizeof s)) return std::nullopt;
    return Seksjon{s.sh_name, s.sh_offset, s.sh_size};
  };

  // Files with very many sections keep the real count and string-table index in section 0.
  std::uint64_t antall = hode.e_shnum;
  std::uint64_t strengIndeks = hode.e_shstrndx;
  if (antall == 0 || strengIndeks == SHN_XINDEX) {
    Shdr null{};
    if (!leser.les(hode.e_shoff, &null, sizeof null)) return std::nullopt;
    if (antall == 0) antall = null.sh_size;
    if (strengIndeks == SHN_XINDEX) strengIndeks = null.sh_link;
  }
  if (strengIndeks >= antall) return std::nullopt;
  const auto strenger = seksjon(strengIndeks);
  if (!strenger) return std::nullopt;

  std::vector<char> navn(kSeksjon.size() + 1);
  for (std::uint64_t i = 1; i < antall; ++i) {
    const auto s = seksjon(i);
    if (!s) return std::nullopt;
    if (s->navn >= strenger->storrelse || strenger->storrelse - s->navn < navn.size()) continue;
    if (!leser.les(strenger->pos + s->navn, navn.data(), navn.size())) continue;
    if (std::string_view(navn.data(), navn.size()) != std::string_view(kSeksjon.data(), kSeksjon.size() + 1)) continue;
    if (s->storrelse == 0 || s->storrelse > kStorsteSeksjon) return std::nullopt;
    std::string innhold(s->storrelse, '\0');
    if (!leser.les(s->pos, innhold.data(), s->storrelse)) return std::nullopt;
    innhold.resize(std::strlen(innhold.c_str()));
    return innhold;
  }
  return std::nullopt;
}

}  // namespace

std::string Filversjon::tekst() const {
  return std::to_string(deler[0]) + '.' + std::to_string(deler[1]) + '.' + std::to_string(deler[2]) + '.' +
         std::to_string(deler[3]);
}

std::string Filversjon::heks() const {
  char ut[17];
  std::snprintf(ut, sizeof ut, "%04X%04X%04X%04X", deler[0], deler[1], deler[2], deler[3]);
  return ut;
}

std::optional<Filversjon> tolkFilversjon(std::string_view tekst) {
  Filversjon v;
  for (std::size_t i = 0; i < v.deler.size(); ++i) {
    if (i > 0) {
      if (tekst.empty() || tekst.front() != '.') return std::nullopt;
      tekst.remove_prefix(1);
    }
    unsigned verdi = 0;
    const auto [slutt, feil] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), verdi);
    if (feil != std::errc{} || verdi > 0xFFFF) return std::nullopt;
    v.deler[i] = static_cast<std::uint16_t>(verdi);
    tekst.remove_prefix(static_cast<std::size_t>(slutt - tekst.data()));
  }
  if (!tekst.empty()) return std::nullopt;
  return v;
}

std::optional<Filversjon> lesFilversjon(const std::filesystem::path& fil) {
  Leser leser(fil);
  if (!leser.ok()) return std::nullopt;
  unsigned char ident[EI_NIDENT];
  if (!leser.les(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return std::nullopt;
  // Only little-endian files are read: that is what this build makes.
  if (ident[EI_DATA] != ELFDATA2LSB) return std::nullopt;
  std::optional<std::string> innhold;
  if (ident[EI_CLASS] == ELFCLASS64)
    innhold = lesSeksjon<Elf64_Ehdr, Elf64_Shdr>(leser);
  else if (ident[EI_CLASS] == ELFCLASS32)
    innhold = lesSeksjon<Elf32_Ehdr, Elf32_Shdr>(leser);
  if (!innhold) return std::nullopt;
  return tolkFilversjon(*innhold);
}

std::string versjonstekst(const std::filesystem::path& fil) {
  const auto v = lesFilversjon(fil);
  return v ? v->tekst() : std::string{};
}

std::string versjonsheks(const std::filesystem::path& fil) {
  const auto v = lesFilversjon(fil);
  return v ? v->heks() : std::string{};
}

}  // namespace platform
