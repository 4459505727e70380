#pragma once
// The main window's side of the feature windows' interface: what the window shows (the guarantee
// choice, the team labels, the info line, the level), the module's engine, coupon and folders, and
// long work under the progress window. Owned by the main window.
#include "module/grensesnitt/Grensesnitt.h"

namespace kovanta {

class TForm1;

class Hovedgrensesnitt final : public Grensesnitt {
 public:
  explicit Hovedgrensesnitt(TForm1& form) : form_(form) {}

  QWidget& vindu() override;
  [[nodiscard]] const engine::SystemRec& system() const override;
  engine::Motor& motor() override;
  void lesRedigering() override;
  [[nodiscard]] int garantivalg() const override;
  [[nodiscard]] QString garantitekst() const override;
  bool garantifigurer() override;
  [[nodiscard]] QString lagnavn(int kamp, int side) const override;
  [[nodiscard]] QString infolinje() const override;
  [[nodiscard]] bool avansert() const override;
  [[nodiscard]] const matchdata::Kupongdata& kupong() const override;
  [[nodiscard]] std::filesystem::path programmappe() const override;
  [[nodiscard]] std::filesystem::path statmappe() const override;
  engine::StatListe& statistikk() override;
  [[nodiscard]] platform::IniFil oppsett() const override;
  void kjorMedFramdrift(const QString& tittel, platform::Timeglass& timeglass, bool avbrytbar,
                        const std::function<void(const Framdriftsmelder&)>& arbeid) override;

 private:
  TForm1& form_;
};

}  // namespace kovanta
