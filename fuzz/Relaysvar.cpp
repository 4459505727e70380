// The own-rows relay's answer over any body, as the submission reads and shows it: the reader
// must finish, and the refused status text must decode and wrap whatever it holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "output/Statustekst.h"
#include "output/svar/Relaysvar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t storrelse) {
  const QByteArray kropp(reinterpret_cast<const char*>(data), static_cast<qsizetype>(storrelse));
  const output::Relaysvar svar = output::lesRelaysvar(kropp);
  const std::string linjer = output::ombrekk(output::fraUrlform(svar.status.toStdString()));
  if (!linjer.empty() && !linjer.ends_with("\r\n")) std::abort();
  output::apnbarAdresse(svar.url);
  return 0;
}
