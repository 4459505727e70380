#pragma once
// The outcome of a file operation of the system storage: success, or the reason it failed as an
// error code whose message is the platform's error text (or storage's own, for a short file).
#include <string>
#include <system_error>

namespace storage {

// Storage's own reasons, beside the operating system's.
enum class Lagringsfeil {
  ForKort = 1,  // the file holds fewer bytes than one system image
};
const std::error_category& lagringsfeilKategori();
std::error_code make_error_code(Lagringsfeil f);

class [[nodiscard]] Resultat {
 public:
  Resultat() = default;
  Resultat(std::error_code kode) : kode_(kode) {}  // NOLINT: a failure converts implicitly

  [[nodiscard]] bool ok() const { return !kode_; }
  explicit operator bool() const { return ok(); }
  [[nodiscard]] std::error_code kode() const { return kode_; }
  // The platform's error text; empty on success.
  [[nodiscard]] std::string feiltekst() const { return kode_ ? kode_.message() : std::string(); }

 private:
  std::error_code kode_;
};

}  // namespace storage

template <>
struct std::is_error_code_enum<storage::Lagringsfeil> : std::true_type {};
