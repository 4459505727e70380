#include "UiSkriptet.h"

#include <QTimer>
#include <memory>

#include "Dialogkjoring.h"

namespace platform {

template <class T>
T UiSkriptet::ta(T standard) {
  if (svar_.empty() || !std::holds_alternative<T>(svar_.front())) {
    ++ubesvarte;
    return standard;
  }
  T svar = std::get<T>(svar_.front());
  svar_.pop_front();
  return svar;
}

std::vector<UiSkriptet::Post> UiSkriptet::dialoger() const {
  std::vector<Post> ut;
  for (const auto& p : poster)
    if (p.art == Art::Melding || p.art == Art::Sporsmal || p.art == Art::Velg) ut.push_back(p);
  return ut;
}

void UiSkriptet::fortsett(QObject* kontekst, std::function<void()> videre) {
  if (!holdSvar) {
    senere(kontekst, std::move(videre));
    return;
  }
  holdt_.emplace_back([merke = std::make_shared<Dialogmerke>(), kontekst = QPointer<QObject>(kontekst),
                       videre = std::move(videre)] {
    if (kontekst) videre();
  });
}

template <class T>
void UiSkriptet::svarSenere(QObject* kontekst, T svar, std::function<void(T)> deretter) {
  fortsett(kontekst, [svar = std::move(svar), deretter = std::move(deretter)] {
    if (deretter) deretter(svar);
  });
}

void UiSkriptet::sporsmal(std::string_view tittel, std::string_view tekst, QObject* kontekst,
                          std::function<void(bool)> deretter) {
  poster.push_back({Art::Sporsmal, std::string(tittel), std::string(tekst), {}, "Ja/Nej", Ikon::Sporsmal});
  svarSenere(kontekst, ta<bool>(false), std::move(deretter));
}

void UiSkriptet::velg(std::string_view tittel, std::string_view ledetekst, const std::vector<std::string>& valg,
                      int /*forvalgt*/, QObject* kontekst, std::function<void(std::optional<int>)> deretter) {
  poster.push_back({Art::Velg, std::string(tittel), std::string(ledetekst), valg, "OK/Avbryt", {}});
  svarSenere(kontekst, ta<std::optional<int>>(std::nullopt), std::move(deretter));
}

void UiSkriptet::apneFil(std::string_view tittel, const std::filesystem::path& mappe, std::string_view filter,
                         QObject* kontekst, std::function<void(std::optional<std::filesystem::path>)> deretter) {
  poster.push_back({Art::ApneFil, std::string(tittel), mappe.string(), {std::string(filter)}, "OK/Avbryt", {}});
  svarSenere(kontekst, ta<std::optional<std::filesystem::path>>(std::nullopt), std::move(deretter));
}

std::optional<Lagringsvalg> UiSkriptet::taLagring() {
  if (!svar_.empty() && std::holds_alternative<std::optional<std::filesystem::path>>(svar_.front())) {
    const auto fil = ta<std::optional<std::filesystem::path>>(std::nullopt);
    if (!fil) return std::nullopt;
    return Lagringsvalg{*fil, 0};
  }
  return ta<std::optional<Lagringsvalg>>(std::nullopt);
}

void UiSkriptet::lagreFil(std::string_view tittel, const std::filesystem::path& forslag, std::string_view filter,
                          QObject* kontekst, std::function<void(std::optional<Lagringsvalg>)> deretter) {
  poster.push_back({Art::LagreFil, std::string(tittel), forslag.string(), {std::string(filter)}, "OK/Avbryt", {}});
  svarSenere(kontekst, taLagring(), std::move(deretter));
}

void UiSkriptet::slipp() {
  if (holdt_.empty()) return;
  QTimer::singleShot(0, [svar = std::move(holdt_.front())] { svar(); });
  holdt_.pop_front();
}

void UiSkriptet::melding(std::string_view tittel, std::string_view tekst, Ikon ikon, QObject* kontekst,
                         std::function<void()> deretter) {
  poster.push_back({Art::Melding, std::string(tittel), std::string(tekst), {}, "OK", ikon});
  fortsett(kontekst, [deretter = std::move(deretter)] {
    if (deretter) deretter();
  });
}

bool UiSkriptet::apneAdresse(std::string_view adresse) {
  poster.push_back({Art::Adresse, {}, std::string(adresse), {}, {}, {}});
  return apningLykkes;
}

bool UiSkriptet::apneDokument(const std::filesystem::path& fil) {
  poster.push_back({Art::Dokument, {}, fil.string(), {}, {}, {}});
  return apningLykkes;
}

void UiSkriptet::tilUtklippstavle(std::string_view tekst) {
  poster.push_back({Art::Utklipp, {}, std::string(tekst), {}, {}, {}});
}

void UiSkriptet::spillLyd(const std::filesystem::path& fil) {
  poster.push_back({Art::Lyd, {}, fil.string(), {}, {}, {}});
}

BrukUi::BrukUi(UiTjenester& tjenester) : forrige_(&ui()) { settUi(&tjenester); }

BrukUi::~BrukUi() { settUi(forrige_); }

}  // namespace platform
