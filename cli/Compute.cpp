#include <iostream>

#include "Kommandoer.h"

namespace cli {

int kommandoCompute(const Argumenter& /*args*/) {
  std::cerr << "kovanta: 'compute' is not available yet\n";
  return kFeilstatus;
}

}  // namespace cli
