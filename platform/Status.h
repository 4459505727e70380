#pragma once
// The outcome of an operation that can fail, returned by every layer instead of an exception: ok,
// or a failure with a code the caller can act on, the text the player is shown and a detail for
// logs (paths, system error numbers). The text is what the player reads after the words of the
// layer that knows what the player was doing; that layer adds them with iSammenheng. An ok Status
// holds one null pointer, so returning success costs nothing; only a failure allocates. A Status
// that has been moved from is ok.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

enum class Statuskode : std::uint8_t {
  Ok = 0,
  IkkeFunnet,  // the file or entry is not there
  Finnes,      // something already has the name
  Avkortet,    // outside input that ends before it is whole
  Ugyldig,     // outside input that is not what it should be
  Io,          // the operating system refused a read or a write
};

class [[nodiscard]] Status {
 public:
  Status() noexcept = default;
  Status(const Status& annen) : feil_(annen.feil_ ? std::make_unique<Feil>(*annen.feil_) : nullptr) {}
  Status(Status&& annen) noexcept = default;
  Status& operator=(const Status& annen) {
    if (this != &annen) feil_ = annen.feil_ ? std::make_unique<Feil>(*annen.feil_) : nullptr;
    return *this;
  }
  Status& operator=(Status&& annen) noexcept = default;
  ~Status() = default;

  // A failure; Statuskode::Ok here is a fault of the caller and is taken as Io.
  static Status feil(Statuskode kode, std::string tekst, std::string detalj = {});
  // A failure of the operating system: ok when `kode` is none; ENOENT and EEXIST become IkkeFunnet
  // and Finnes, the rest Io. The text is the system's own wording of the error.
  static Status fraSystem(std::error_code kode, std::string_view detalj = {});

  [[nodiscard]] bool ok() const noexcept { return !feil_; }
  explicit operator bool() const noexcept { return ok(); }
  [[nodiscard]] Statuskode kode() const noexcept { return feil_ ? feil_->kode : Statuskode::Ok; }
  // Empty when ok.
  [[nodiscard]] const std::string& tekst() const noexcept;
  [[nodiscard]] const std::string& detalj() const noexcept;
  // The operating system's error of a failure made by fraSystem, so a layer above can word it for
  // the player; none otherwise.
  [[nodiscard]] std::error_code systemfeil() const noexcept { return feil_ ? feil_->system : std::error_code(); }

  // The same failure with `forklaring` and ": " before its text; an ok Status stays ok.
  [[nodiscard]] Status iSammenheng(std::string_view forklaring) &&;

 private:
  struct Feil {
    Statuskode kode;
    std::string tekst;
    std::string detalj;
    std::error_code system;
  };
  std::unique_ptr<Feil> feil_;
};

// A failure the player is not told of (the program's own bookkeeping: window positions, the busy
// mark, a copy kept for the next start) goes to standard error with its detail instead of
// nowhere. An ok Status writes nothing.
void loggFeil(const Status& status);

// A value, or the failure that kept it from being made. Holds a failed Status or a value, never
// both; reading the value of a failure is a fault of the caller.
template <class T>
class [[nodiscard]] StatusEller {
 public:
  StatusEller(T verdi) : verdi_(std::move(verdi)) {}                  // NOLINT: a value converts implicitly
  StatusEller(Status status) : status_(std::move(status)) {             // NOLINT: so does a failure
    if (status_.ok()) status_ = Status::feil(Statuskode::Io, "", "an ok Status given in place of a value");
  }

  [[nodiscard]] bool ok() const noexcept { return status_.ok(); }
  explicit operator bool() const noexcept { return ok(); }
  [[nodiscard]] const Status& status() const& noexcept { return status_; }
  [[nodiscard]] Status status() && noexcept { return std::move(status_); }

  [[nodiscard]] const T& operator*() const& { return *verdi_; }
  [[nodiscard]] T& operator*() & { return *verdi_; }
  [[nodiscard]] T&& operator*() && { return std::move(*verdi_); }
  [[nodiscard]] const T* operator->() const { return &*verdi_; }
  [[nodiscard]] T* operator->() { return &*verdi_; }

 private:
  Status status_;
  std::optional<T> verdi_;
};

}  // namespace platform
