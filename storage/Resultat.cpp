#include "Resultat.h"

#include "engine/SystemRec.h"

namespace storage {
namespace {

class Kategori : public std::error_category {
 public:
  [[nodiscard]] const char* name() const noexcept override { return "storage"; }
  [[nodiscard]] std::string message(int kode) const override {
    switch (static_cast<Lagringsfeil>(kode)) {
      case Lagringsfeil::ForKort:
        return "file is shorter than a system image (" + std::to_string(engine::kSystemRecStorrelse) + " bytes)";
    }
    return "unknown storage error";
  }
};

}  // namespace

const std::error_category& lagringsfeilKategori() {
  static const Kategori kategori;
  return kategori;
}

std::error_code make_error_code(Lagringsfeil f) { return {static_cast<int>(f), lagringsfeilKategori()}; }

}  // namespace storage
