#pragma once
// The UI services on Qt: message boxes and dialogs with Swedish buttons, modal to the player and
// opened through apneDialog (Dialogkjoring.h).
#include "UiTjenester.h"

namespace platform {

class UiQt : public UiTjenester {
 public:
  using UiTjenester::melding;
  void melding(std::string_view tittel, std::string_view tekst, Ikon ikon, QObject* kontekst,
               std::function<void()> deretter) override;
  void sporsmal(std::string_view tittel, std::string_view tekst, QObject* kontekst,
                std::function<void(bool ja)> deretter) override;
  void velg(std::string_view tittel, std::string_view ledetekst, const std::vector<std::string>& valg, int forvalgt,
            QObject* kontekst, std::function<void(std::optional<int>)> deretter) override;
  void apneFil(std::string_view tittel, const std::filesystem::path& mappe, std::string_view filter, QObject* kontekst,
               std::function<void(std::optional<std::filesystem::path>)> deretter) override;
  void lagreFil(std::string_view tittel, const std::filesystem::path& forslag, std::string_view filter,
                QObject* kontekst, std::function<void(std::optional<Lagringsvalg>)> deretter) override;
  bool apneAdresse(std::string_view adresse) override;
  bool apneDokument(const std::filesystem::path& fil) override;
  void tilUtklippstavle(std::string_view tekst) override;
  void spillLyd(const std::filesystem::path& fil) override;
};

}  // namespace platform
