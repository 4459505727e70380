#include <iostream>

#include "Kommandoer.h"

namespace cli {

// Arrives with the storage functions.
int kommandoList(const Argumenter& /*args*/) {
  std::cerr << "kovanta: 'list' is not available yet\n";
  return kFeilstatus;
}

}  // namespace cli
