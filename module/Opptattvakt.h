#pragma once
// The busy mark of an engine pass of the price computation: Opptatt raised, so the main window's
// commands return without acting, and "Beregner"/"Pris" at 1 in the module settings file, which the
// launcher reads. Both go back when the scope ends, also when it ends by an exception.
#include "engine/Motor.h"

namespace kovanta {

class Opptattvakt {
 public:
  explicit Opptattvakt(engine::Motor& motor);
  ~Opptattvakt();
  Opptattvakt(const Opptattvakt&) = delete;
  Opptattvakt& operator=(const Opptattvakt&) = delete;

 private:
  engine::Motor& motor_;
};

}  // namespace kovanta
