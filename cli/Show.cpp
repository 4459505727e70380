#include <iostream>

#include "Kommandoer.h"

namespace cli {

// Arrives with the storage functions.
int kommandoShow(const Argumenter& /*args*/) {
  std::cerr << "kovanta: 'show' is not available yet\n";
  return kFeilstatus;
}

}  // namespace cli
