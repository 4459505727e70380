#pragma once
// The main window's side of the feature windows' interface: what the window shows (the guarantee
// choice, the team labels, the info line, the level), the module's engine, coupon and folders, and
// long work on a worker under the progress window, one piece at a time. Owned by the main window:
// when it goes, running work is cancelled and waited for, and its end never follows.
#include <memory>

#include "module/grensesnitt/Grensesnitt.h"

namespace kovanta {

class Hovedvindu;

class Hovedgrensesnitt final : public Grensesnitt {
 public:
  explicit Hovedgrensesnitt(Hovedvindu& form);
  ~Hovedgrensesnitt() override;
  Hovedgrensesnitt(const Hovedgrensesnitt&) = delete;
  Hovedgrensesnitt& operator=(const Hovedgrensesnitt&) = delete;

  QWidget& vindu() override;
  [[nodiscard]] const engine::SystemRec& system() const override;
  engine::Motor& motor() override;
  void lesRedigering() override;
  [[nodiscard]] int garantivalg() const override;
  [[nodiscard]] QString garantitekst() const override;
  void garantifigurer(std::function<void(bool klare)> videre) override;
  [[nodiscard]] QString lagnavn(int kamp, int side) const override;
  [[nodiscard]] QString infolinje() const override;
  [[nodiscard]] bool avansert() const override;
  [[nodiscard]] const matchdata::Kupongdata& kupong() const override;
  [[nodiscard]] std::filesystem::path programmappe() const override;
  [[nodiscard]] std::filesystem::path statmappe() const override;
  engine::StatListe& statistikk() override;
  [[nodiscard]] platform::IniFil oppsett() const override;
  [[nodiscard]] bool opptatt() const override;
  bool kjorMedFramdrift(const QString& tittel, Framdriftsvisning vindu, Langtarbeid arbeid,
                        Arbeidsslutt slutt) override;
  // Cancels the work running and waits for it; its end does not follow.
  void stopp();

 private:
  struct Arbeid;

  Hovedvindu& form_;
  std::unique_ptr<Arbeid> arbeid_;  // the work running, if any
};

}  // namespace kovanta
