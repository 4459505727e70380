#include "Motor.h"

namespace engine {

Motor::Motor() : kroker(&stille_) {}

Puls::Puls(const std::atomic<bool>& avbryt, std::function<void()> tikk)
    : avbryt_(avbryt), tikk_(std::move(tikk)), sist_(std::chrono::steady_clock::now()) {}

Puls::Puls(Motor& motor) : Puls(motor.Avbryt, [&motor] { motor.kroker->pump(); }) {}

void Puls::kanskjeTikk() {
  const auto naa = std::chrono::steady_clock::now();
  if (naa - sist_ >= std::chrono::milliseconds(30)) {
    sist_ = naa;
    tikk_();
  }
}

}  // namespace engine
