#pragma once
// The one way the program talks to the player outside its own windows: message boxes and
// questions, choosers, file dialogs, opening an address or a document, the clipboard and sounds.
// Windows call ui(); the Qt services answer unless another implementation (a test's script) is
// installed with settUi.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QObject;

namespace platform {

// The icon of a message box: what kind of message it is.
enum class Ikon { Informasjon, Advarsel, Feil, Sporsmal };

// The icon of a notice by its caption: "Fel" an error, "OBS" a warning, any other information.
Ikon meldingsikon(std::string_view tittel);

// A name chosen in a save dialog, as typed, and the file type chosen in its filter (0 the first).
struct Lagringsvalg {
  std::filesystem::path fil;
  int filtertype = 0;
};

// The name with the extension of the chosen file type of the filter ("Textfiler (*.txt)" gives
// ".txt") when it was typed without one.
std::filesystem::path medFiltersEndelse(const Lagringsvalg& valg, std::string_view filter);

// Nothing here waits: every box and dialog opens modal to the player and the call returns at once,
// for no code may wait where it stands (a nested event loop under a click would let the launcher
// unload the module below it). What follows the answer runs in `deretter` (if any) from the event
// loop once the player has answered, never inside the call, and not at all once `kontekst` (the
// object the flow belongs to) is gone; the box goes with it too, so `kontekst` must live as long
// as the box is meant to. Until `deretter` has run, the box counts in ventendeDialoger()
// (Dialogkjoring.h).
class UiTjenester {
 public:
  virtual ~UiTjenester() = default;

  // A message with an OK button under the given caption, with the icon of its kind.
  virtual void melding(std::string_view tittel, std::string_view tekst, Ikon ikon, QObject* kontekst,
                       std::function<void()> deretter) = 0;
  // A question with Yes and No; true only for Yes.
  virtual void sporsmal(std::string_view tittel, std::string_view tekst, QObject* kontekst,
                        std::function<void(bool ja)> deretter) = 0;
  // A list of choices with OK and "Avbryt": the chosen index, nothing for "Avbryt".
  virtual void velg(std::string_view tittel, std::string_view ledetekst, const std::vector<std::string>& valg,
                    int forvalgt, QObject* kontekst, std::function<void(std::optional<int>)> deretter) = 0;
  // File dialogs; filter as "Beskrivelse (*.ext)", types separated by ";;". Nothing when the
  // player cancels. The save dialog asks nothing about an existing file: its caller does
  // (erstatte), after it has settled the name.
  virtual void apneFil(std::string_view tittel, const std::filesystem::path& mappe, std::string_view filter,
                       QObject* kontekst, std::function<void(std::optional<std::filesystem::path>)> deretter) = 0;
  virtual void lagreFil(std::string_view tittel, const std::filesystem::path& forslag, std::string_view filter,
                        QObject* kontekst, std::function<void(std::optional<Lagringsvalg>)> deretter) = 0;
  // Hands a web or mail address, or a document, to the system's default program; false on failure.
  virtual bool apneAdresse(std::string_view adresse) = 0;
  virtual bool apneDokument(const std::filesystem::path& fil) = 0;
  virtual void tilUtklippstavle(std::string_view tekst) = 0;
  virtual void spillLyd(const std::filesystem::path& fil) = 0;

  // A notice under the given caption; its icon follows the caption (meldingsikon).
  void melding(std::string_view tittel, std::string_view tekst, QObject* kontekst, std::function<void()> deretter) {
    melding(tittel, tekst, meldingsikon(tittel), kontekst, std::move(deretter));
  }
  // The system's own captions.
  void feil(std::string_view tekst, QObject* kontekst, std::function<void()> deretter) {
    melding("Fel", tekst, Ikon::Feil, kontekst, std::move(deretter));
  }
  void obs(std::string_view tekst, QObject* kontekst, std::function<void()> deretter) {
    melding("OBS", tekst, Ikon::Advarsel, kontekst, std::move(deretter));
  }
  void bekreft(std::string_view tekst, QObject* kontekst, std::function<void(bool ja)> deretter) {
    sporsmal("Bekräfta", tekst, kontekst, std::move(deretter));
  }
  // Whether the file may be written: it does not exist, or the player answers Yes to replacing it.
  void erstatte(const std::filesystem::path& fil, QObject* kontekst, std::function<void(bool ja)> deretter);
};

// The installed services (the Qt ones by default).
UiTjenester& ui();
// Installs other services; nullptr returns to the Qt ones. The caller keeps ownership.
void settUi(UiTjenester* tjenester);

}  // namespace platform
