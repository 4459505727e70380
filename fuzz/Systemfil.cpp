// The system image reader over any bytes, and the readers of the system file over any file: a
// system image comes from outside as a distribution file or a file dropped in the system folder,
// and nothing in it is checked on reading. The command-line tool lists the folder, shows the
// system and computes it as the module's price command does (with the price fit to the number
// the bytes after the image give, when there are any); each must finish, whatever the image holds.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "Arbeidsmappe.h"
#include "cli/Kommandoer.h"
#include "engine/Modell.h"
#include "platform/KovantaIni.h"
#include "storage/Systemfil.h"

namespace {

// The computation runs only on systems of at most this many rows, so each input takes a few
// milliseconds; the partitioning of large systems has tests of its own.
constexpr std::int32_t kMaksRekker = 2187;

// Swallows the tool's output.
class Sluk : public std::streambuf {
 protected:
  int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Oppsett {
  fuzzhjelp::Arbeidsmappe mappe;
  Sluk sluk;
  Oppsett() {
    // The tool's settings file goes to a program folder of the run's own.
    ::setenv("REKKORAVIA_DIR", mappe.sti().c_str(), 1);
    std::filesystem::create_directories(mappe.sti() / "System");
    // "Optimera garantin" searches with a token work, so each input still takes milliseconds.
    if (!platform::kovanta::OptimeringInnsats(0).skriv(platform::kovantaIni(), 1).ok()) std::abort();
    std::cout.rdbuf(&sluk);
    std::cerr.rdbuf(&sluk);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  static Oppsett oppsett;
  const std::string mappe = (oppsett.mappe.sti() / "System").string();
  const std::string fil = oppsett.mappe.skriv("System/p0000001.ST2", data, storrelse).string();

  const bool lesbar = storrelse >= engine::kSystemRecStorrelse;
  engine::SystemRec sys{};
  if (storage::LesSystembilde(std::string_view(reinterpret_cast<const char*>(data), storrelse), sys).ok() != lesbar)
    std::abort();
  if (cli::kommandoList({mappe}) != 0) std::abort();
  if ((cli::kommandoShow({fil}) == 0) != lesbar) std::abort();
  if (!lesbar) return 0;

  engine::totpris(sys);
  if (sys.AntallRekker > kMaksRekker) return 0;
  cli::Argumenter args{fil, "--stats"};
  if (storrelse >= engine::kSystemRecStorrelse + sizeof(std::uint32_t)) {
    std::uint32_t spillFor = 0;
    std::memcpy(&spillFor, data + engine::kSystemRecStorrelse, sizeof spillFor);
    args.insert(args.end(), {"--play", std::to_string(spillFor % (kMaksRekker + 1))});
  }
  cli::kommandoCompute(args);
  return 0;
}
