#include "Redak.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/Cp1252.h"

namespace matchdata {
namespace {

constexpr int kBredde = 660;
constexpr int kHoyde = 540;
constexpr int kRadHoyde = 17;
constexpr int kMellomrom = 3;  // between the labels of a result row
constexpr int kResultatX = 262;

QString vis(std::string_view cp1252) { return QString::fromStdString(platform::fraCp1252(cp1252)); }

QLabel* etikett(const QString& navn, QWidget* forelder, const QRect& plass, bool fet = false) {
  auto* l = new QLabel(forelder);
  l->setObjectName(navn);
  l->setGeometry(plass);
  QFont f = l->font();
  f.setBold(fet);
  l->setFont(f);
  return l;
}

// A heading and its rows under it, rows named after the first row's number onwards.
template <std::size_t N>
void visListe(QWidget* forelder, const Resultatliste<N>& liste, const QString& overskrift, int forsteRad, int x, int y,
              std::string_view klubb) {
  etikett(overskrift, forelder, {x, y, 300, kRadHoyde}, true)->setText(vis(liste.overskrift));
  for (std::size_t i = 0; i < N; ++i) {
    auto* rad = new Resultatrad(QStringLiteral("Label%1").arg(forsteRad + static_cast<int>(i)), forelder);
    rad->setGeometry(x, y + kRadHoyde * (static_cast<int>(i) + 1), 310, kRadHoyde);
    VisMatchrad(*rad, liste.linjer[i], klubb);
  }
}

}  // namespace

Resultatrad::Resultatrad(const QString& navn, QWidget* forelder) : QWidget(forelder) {
  setObjectName(navn);
  dato_ = etikett(QStringLiteral("Dato"), this, {});
  hjemme_ = etikett(QStringLiteral("Hjemme"), this, {});
  strek_ = etikett(QStringLiteral("Strek"), this, {});
  borte_ = etikett(QStringLiteral("Borte"), this, {});
  resultat_ = etikett(QStringLiteral("Resultat"), this, {kResultatX, 0, 44, kRadHoyde});
  resultat_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void VisMatchrad(Resultatrad& rad, std::string_view linje, std::string_view klubb) {
  const Matchrad deler = delMatchrad(linje);
  const Uthevet fet = uthevet(deler, klubb);
  rad.dato()->setText(vis(deler.dato));
  rad.hjemme()->setText(vis(deler.hjemme));
  rad.strek()->setText(linje.empty() ? QString() : QStringLiteral("-"));
  rad.borte()->setText(vis(deler.borte));
  rad.resultat()->setText(vis(deler.resultat));
  for (auto [l, uthev] :
       {std::pair{rad.hjemme(), fet == Uthevet::Hjemme}, std::pair{rad.borte(), fet == Uthevet::Borte}}) {
    QFont f = l->font();
    f.setBold(uthev);
    l->setFont(f);
  }
  int x = 0;
  for (QLabel* l : {rad.dato(), rad.hjemme(), rad.strek(), rad.borte()}) {
    const int bredde = l->text().isEmpty() ? 0 : l->fontMetrics().horizontalAdvance(l->text());
    l->setGeometry(x, 0, bredde, kRadHoyde);
    x += bredde + kMellomrom;
  }
}

TRedak::TRedak(QWidget* eier, const Kampinfo& info, std::string_view hjemmelag, std::string_view bortelag,
               const std::array<std::string, 3>& folket)
    : QDialog(eier, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Redak"));
  setWindowTitle(QStringLiteral("Omtale"));

  QLabel* tittel = etikett(QStringLiteral("Label1"), this, {12, 8, 420, 24}, true);
  QFont stor = tittel->font();
  stor.setPointSizeF(stor.pointSizeF() * 1.4);
  tittel->setFont(stor);
  tittel->setText(vis(info.tittel));
  auto* topp = etikett(QStringLiteral("Label31"), this, {440, 12, kBredde - 452, kRadHoyde});
  topp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  topp->setText(vis(info.topplinje));

  // The public's distribution beside its picture.
  auto* bilde = new QFrame(this);
  bilde->setObjectName(QStringLiteral("Folketbilde"));
  bilde->setFrameShape(QFrame::StyledPanel);
  bilde->setGeometry(12, 40, 110, 84);
  etikett(QStringLiteral("FolketTittel"), bilde, {6, 4, 100, kRadHoyde}, true)
      ->setText(QStringLiteral("Svenska folket"));
  const char* const tegn[3] = {"1", "X", "2"};
  const char* const navn[3] = {"Folket1", "FolketX", "Folket2"};
  for (int i = 0; i < 3; ++i) {
    etikett(QString(), bilde, {10, 24 + i * 18, 16, kRadHoyde}, true)->setText(QString::fromLatin1(tegn[i]));
    etikett(QString::fromLatin1(navn[i]), bilde, {34, 24 + i * 18, 70, kRadHoyde})
        ->setText(vis(folket[static_cast<std::size_t>(i)]) + QStringLiteral("% "));
  }

  auto* tekstfelt = new QPlainTextEdit(this);
  tekstfelt->setObjectName(QStringLiteral("Memo1"));
  tekstfelt->setReadOnly(true);
  tekstfelt->setGeometry(132, 40, kBredde - 144, 150);
  QString tekst;
  for (const auto& l : info.tekst) tekst += vis(l) + QLatin1Char('\n');
  tekstfelt->setPlainText(tekst.trimmed());

  // The league table: fixed-width lines under their headings.
  const QFont fast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  etikett(QStringLiteral("Tabellinfo"), this, {12, 200, 200, kRadHoyde}, true)->setText(QStringLiteral("Tabellinfo"));
  auto* hode = etikett(QStringLiteral("Tabellhode"), this, {12, 218, kBredde - 24, 2 * kRadHoyde});
  hode->setFont(fast);
  hode->setText(
      QStringLiteral("                          Hemma           Borta           Totalt\n"
                     "Pos. Lag              M   V  O  F  Mål    V  O  F  Mål    V  O  F  Mål    Poäng"));
  for (int i = 0; i < 2; ++i) {
    QLabel* l = etikett(QStringLiteral("Label%1").arg(3 + i), this, {12, 252 + i * kRadHoyde, kBredde - 24, kRadHoyde});
    l->setFont(fast);
    l->setText(vis(info.tabell[static_cast<std::size_t>(i)]));
  }

  visListe(this, info.hjemmeHjemme, QStringLiteral("Label9"), 11, 12, 296, hjemmelag);
  visListe(this, info.hjemmeSiste, QStringLiteral("Label17"), 19, 12, 374, hjemmelag);
  visListe(this, info.borteBorte, QStringLiteral("Label10"), 14, 336, 296, bortelag);
  visListe(this, info.borteSiste, QStringLiteral("Label18"), 25, 336, 374, bortelag);

  auto* stang = new QPushButton(QStringLiteral("&Stäng"), this);
  stang->setObjectName(QStringLiteral("Stang"));
  stang->setDefault(true);
  stang->setGeometry(kBredde - 96, kHoyde - 38, 84, 28);
  connect(stang, &QPushButton::clicked, this, &QDialog::accept);

  setFixedSize(kBredde, kHoyde);
  if (const QScreen* skjerm = eier ? eier->screen() : nullptr)
    move(skjerm->availableGeometry().center() - QPoint(kBredde / 2, kHoyde / 2));
}

}  // namespace matchdata
