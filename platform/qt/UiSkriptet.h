#pragma once
// UI services for tests: questions are answered from a queue, nothing is ever shown, and every
// message, question and request is recorded with its caption and text. A box is recorded and
// takes its answer at the call; its continuation runs from the event loop afterwards, as the
// player's answer would come.
#include <QPointer>
#include <deque>
#include <variant>

#include "UiTjenester.h"

namespace platform {

class UiSkriptet : public UiTjenester {
 public:
  enum class Art { Melding, Sporsmal, Velg, ApneFil, LagreFil, Adresse, Dokument, Utklipp, Lyd };
  struct Post {
    Art art;
    std::string tittel;
    std::string tekst;  // message text, prompt, address, path or clipboard text
    std::vector<std::string> valg;
    std::string knapper;       // "OK", "Ja/Nej", "OK/Avbryt"; empty for requests without buttons
    std::optional<Ikon> ikon;  // of messages and questions
  };

  // Queued answers, taken in order by the next question of their kind.
  void svarJa() { svar_.emplace_back(true); }
  void svarNei() { svar_.emplace_back(false); }
  void svarValg(std::optional<int> indeks) { svar_.emplace_back(indeks); }
  void svarFil(std::optional<std::filesystem::path> fil) { svar_.emplace_back(std::move(fil)); }
  // A save dialog's answer with the file type chosen in its filter (svarFil chooses the first).
  void svarLagring(std::filesystem::path fil, int filtertype) {
    svar_.emplace_back(std::optional<Lagringsvalg>(Lagringsvalg{std::move(fil), filtertype}));
  }

  // Whether opening an address or a document succeeds.
  bool apningLykkes = true;

  // While set, the answers are held back, as by a player who has not
  // answered yet; slipp() lets the oldest one held go on (from the event loop).
  bool holdSvar = false;
  [[nodiscard]] std::size_t holdte() const { return holdt_.size(); }
  void slipp();

  std::vector<Post> poster;
  // Questions that met an empty queue or an answer of another kind; they got No or Cancel.
  int ubesvarte = 0;
  [[nodiscard]] std::size_t ubrukteSvar() const { return svar_.size(); }

  // The messages and questions only (caption, text), in order.
  [[nodiscard]] std::vector<Post> dialoger() const;
  void tom() {
    poster.clear();
    svar_.clear();
    ubesvarte = 0;
  }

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

 private:
  using Svar =
      std::variant<bool, std::optional<int>, std::optional<std::filesystem::path>, std::optional<Lagringsvalg>>;
  template <class T>
  T ta(T standard);
  // A save dialog's answer: svarLagring's, or svarFil's with the first file type.
  std::optional<Lagringsvalg> taLagring();

  // Answers a box that does not wait, now or when released.
  void fortsett(QObject* kontekst, std::function<void()> videre);
  // Hands the answer taken at the call to the continuation, as fortsett does.
  template <class T>
  void svarSenere(QObject* kontekst, T svar, std::function<void(T)> deretter);

  std::deque<Svar> svar_;
  std::deque<std::function<void()>> holdt_;
};

// Installs a script for the life of the scope and puts the previous services back afterwards.
class BrukUi {
 public:
  explicit BrukUi(UiTjenester& tjenester);
  ~BrukUi();
  BrukUi(const BrukUi&) = delete;
  BrukUi& operator=(const BrukUi&) = delete;

 private:
  UiTjenester* forrige_;
};

}  // namespace platform
