#pragma once
// A fake of the main window's interface for feature windows: a plain widget as the main window,
// an engine of its own, a settings file in a temporary folder, and a record of what the windows
// asked of it. With it a feature window is opened and driven without the module.
#include <QString>
#include <QWidget>
#include <vector>

#include "Filer.h"
#include "engine/Analyse.h"
#include "engine/Motor.h"
#include "matchdata/Kupongdata.h"
#include "module/grensesnitt/Grensesnitt.h"

namespace kovanta::test {

class FalskHoved : public Grensesnitt {
 public:
  QWidget& vindu() override { return vindu_; }
  [[nodiscard]] const engine::SystemRec& system() const override { return motor_.sys; }
  engine::Motor& motor() override { return motor_; }
  void lesRedigering() override { ++redigeringerLest; }
  [[nodiscard]] int garantivalg() const override { return 0; }
  [[nodiscard]] QString garantitekst() const override { return QStringLiteral("Alltid 13 rätt"); }
  void garantifigurer(std::function<void(bool klare)> videre) override {
    ++garantifigurerSpurt;
    videre(garantifigurerOk);
  }
  [[nodiscard]] QString lagnavn(int kamp, int side) const override {
    return QStringLiteral("Lag %1-%2").arg(kamp).arg(side);
  }
  [[nodiscard]] QString infolinje() const override { return QStringLiteral("Rader: 3"); }
  [[nodiscard]] bool avansert() const override { return false; }
  [[nodiscard]] const matchdata::Kupongdata& kupong() const override { return kupong_; }
  [[nodiscard]] std::filesystem::path programmappe() const override { return mappe_.sti(); }
  [[nodiscard]] std::filesystem::path statmappe() const override { return mappe_.sti() / "Stat"; }
  engine::StatListe& statistikk() override { return statistikk_; }
  [[nodiscard]] platform::IniFil oppsett() const override { return platform::IniFil(oppsettsfil()); }
  [[nodiscard]] bool opptatt() const override { return erOpptatt; }
  // The work runs at once, on the calling thread; its end follows before the call returns.
  bool kjorMedFramdrift(const QString& tittel, Framdriftsvisning vindu, Langtarbeid arbeid,
                        Arbeidsslutt slutt) override {
    if (erOpptatt) return false;
    if (vindu != Framdriftsvisning::Inget) framdrift.push_back(tittel);
    std::exception_ptr feil;
    try {
      arbeid([](int) {});
    } catch (...) {
      feil = std::current_exception();
    }
    slutt(feil);
    return true;
  }

  [[nodiscard]] std::filesystem::path oppsettsfil() const { return mappe_.sti() / "Kovanta.ini"; }

  int redigeringerLest = 0;
  int garantifigurerSpurt = 0;
  bool garantifigurerOk = true;
  bool erOpptatt = false;
  std::vector<QString> framdrift;  // captions of the progress windows of the long work run

 private:
  testhjelp::Mappe mappe_{"falsk-hoved"};
  QWidget vindu_;
  engine::Motor motor_;
  matchdata::Kupongdata kupong_{};
  engine::StatListe statistikk_;
};

}  // namespace kovanta::test
