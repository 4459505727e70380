#pragma once
// The one system being edited, as the byte image that is also the system file: a packed record
// of 21596 bytes whose offsets are part of the file format.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr int kKamper = 13;
constexpr int kUtganger = 240;
constexpr int kAntallBetingelser = 54;
constexpr int kKategorier = 9;
constexpr int kTillegg = 12;
constexpr std::size_t kSystemRecStorrelse = 21596;

#pragma pack(push, 1)

// A condition: Min <= value <= Max; Kat 0 absolute, 1..9 a category.
struct Reduksjon {
  std::uint8_t Min;
  std::uint8_t Max;
  std::uint8_t Kat;
};

struct KategoriRec {
  std::uint8_t Min;
  std::uint8_t Max;
  std::uint8_t Antall;
};

// Length byte followed by room for N characters in Windows-1252.
template <std::size_t N>
struct Streng {
  std::uint8_t lengde;
  char tegn[N];

  // The stored bytes; a damaged length byte is cut to the room there is.
  [[nodiscard]] std::string_view bytes() const { return {tegn, lengde <= N ? lengde : N}; }
  void sett(std::string_view cp1252) {
    const std::size_t n = cp1252.size() < N ? cp1252.size() : N;
    lengde = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < N; ++i) tegn[i] = i < n ? cp1252[i] : '\0';
  }
};

// A base row ("utgångsrad"), 88 bytes.
struct UtgangRec {
  std::uint8_t Tegn[kKamper][3];
  std::uint8_t MaxRatt;
  std::uint8_t MinRatt;
  std::uint8_t Kat;
  std::uint8_t reservert42[6];
  Reduksjon Tillegg[kTillegg];  // index 0..11 = additions 1..12; index 3 (addition 4) is reserved
  std::uint8_t TilleggAktiv;
  std::uint8_t reservert85[3];
};

struct SystemRec {
  std::uint8_t Tegn[kKamper][3];   // sign frame, match-major
  std::uint8_t Poeng[kKamper][3];  // points 0..3 per sign
  std::uint8_t PoengMin;
  std::uint8_t PoengMax;
  std::uint8_t PoengKat;
  Reduksjon Red[kAntallBetingelser];  // the 54 conditions in file order; see Betingelser.h
  KategoriRec Kategori[kKategorier];
  std::uint8_t RedProsent;
  std::uint8_t Garanti;
  std::uint8_t GarantiValg;
  std::uint8_t HardeUtganger;
  Streng<30> Navn;
  std::uint8_t OptimerGaranti;  // 1: "Optimera garantin" (OptimertGaranti); 0: the guarantee reduction per partition
  std::uint8_t reservert306[2];
  std::int32_t Vinst;
  std::uint8_t Innlevert;
  std::uint8_t AntallSikre;
  std::uint8_t AntallHalv;
  std::uint8_t AntallHel;
  std::uint8_t AntallUker;
  std::uint8_t Radpris;
  std::uint8_t Spel;
  std::uint8_t Uke;
  std::int32_t Omgang;
  Streng<120> Filnavn;
  std::uint8_t reservert445[3];
  std::int32_t AntallRekker;
  std::int32_t Systemrekker;
  std::int32_t SpillFor;
  std::int32_t Kuponger;
  std::uint8_t SpillAlle;
  std::uint8_t reservert465[3];
  UtgangRec Utgang[kUtganger];  // base row J (1..240) is Utgang[J - 1]
  std::uint32_t Rekkeliste;     // list head of the original program; always 0 in a file
  std::uint8_t Nivaa;
  std::uint8_t reservert21593[3];
};

#pragma pack(pop)

static_assert(sizeof(Reduksjon) == 3);
static_assert(sizeof(UtgangRec) == 88);
static_assert(offsetof(UtgangRec, MaxRatt) == 39);
static_assert(offsetof(UtgangRec, MinRatt) == 40);
static_assert(offsetof(UtgangRec, Kat) == 41);
static_assert(offsetof(UtgangRec, Tillegg) == 48);
static_assert(offsetof(UtgangRec, TilleggAktiv) == 84);

static_assert(sizeof(SystemRec) == kSystemRecStorrelse);
static_assert(offsetof(SystemRec, Poeng) == 39);
static_assert(offsetof(SystemRec, PoengMin) == 78);
static_assert(offsetof(SystemRec, PoengMax) == 79);
static_assert(offsetof(SystemRec, PoengKat) == 80);
static_assert(offsetof(SystemRec, Red) == 81);
static_assert(offsetof(SystemRec, Kategori) == 243);
static_assert(offsetof(SystemRec, RedProsent) == 270);
static_assert(offsetof(SystemRec, Garanti) == 271);
static_assert(offsetof(SystemRec, GarantiValg) == 272);
static_assert(offsetof(SystemRec, HardeUtganger) == 273);
static_assert(offsetof(SystemRec, Navn) == 274);
static_assert(offsetof(SystemRec, OptimerGaranti) == 305);
static_assert(offsetof(SystemRec, Vinst) == 308);
static_assert(offsetof(SystemRec, Innlevert) == 312);
static_assert(offsetof(SystemRec, AntallSikre) == 313);
static_assert(offsetof(SystemRec, AntallHalv) == 314);
static_assert(offsetof(SystemRec, AntallHel) == 315);
static_assert(offsetof(SystemRec, AntallUker) == 316);
static_assert(offsetof(SystemRec, Radpris) == 317);
static_assert(offsetof(SystemRec, Spel) == 318);
static_assert(offsetof(SystemRec, Uke) == 319);
static_assert(offsetof(SystemRec, Omgang) == 320);
static_assert(offsetof(SystemRec, Filnavn) == 324);
static_assert(offsetof(SystemRec, AntallRekker) == 448);
static_assert(offsetof(SystemRec, Systemrekker) == 452);
static_assert(offsetof(SystemRec, SpillFor) == 456);
static_assert(offsetof(SystemRec, Kuponger) == 460);
static_assert(offsetof(SystemRec, SpillAlle) == 464);
static_assert(offsetof(SystemRec, Utgang) == 468);
static_assert(offsetof(SystemRec, Rekkeliste) == 21588);
static_assert(offsetof(SystemRec, Nivaa) == 21592);

}  // namespace engine
