#include "TSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "launcher/Filnavn.h"
#include "launcher/Klikkfelt.h"
#include "launcher/Stangrad.h"
#include "platform/IniFil.h"
#include "platform/KovantaIni.h"
#include "platform/Webstier.h"
#include "platform/qt/UiTjenester.h"

namespace launcher {
namespace {

// A placeholder until an installation sets its own.
constexpr const char* kStandardTelefon = "070-174 06 50";

}  // namespace

TSupport::TSupport(std::filesystem::path programmappe, QWidget* forelder)
    : QDialog(forelder), programmappe_(std::move(programmappe)) {
  setObjectName(QStringLiteral("TSupport"));
  setWindowTitle(QStringLiteral("Support"));
  const platform::IniFil webIni(programmappe_ / filnavn::kWebIni);

  auto* rubrik = new QLabel(QStringLiteral("Välj typ av support"), this);
  QFont stor = rubrik->font();
  stor.setPointSize(stor.pointSize() + 3);
  stor.setBold(true);
  rubrik->setFont(stor);

  auto* oppsett = new QVBoxLayout(this);
  oppsett->addWidget(rubrik);
  auto post = [&](const QString& navn, const QString& tekst) {
    auto* k = new Klikkfelt(navn, this);
    k->setText(tekst);
    k->setMargin(6);
    // Yellow while the mouse is over the entry, white otherwise.
    k->settSveveFarger(QColor(Qt::yellow), QColor(Qt::white));
    oppsett->addWidget(k);
    return k;
  };
  connect(post(QStringLiteral("Manualer"), QStringLiteral("Här hittar du manualer till alla programmen")),
          &Klikkfelt::klikket, this, [this] { done(kManualer); });
  connect(post(QStringLiteral("Epost"), QStringLiteral("Sänd oss e-post med dina frågor")), &Klikkfelt::klikket, this,
          &TSupport::skrivEpost);
  const QString telefon = QString::fromStdString(webIni.lesTekst("Support", "Telefon", kStandardTelefon));
  connect(post(QStringLiteral("Telefon"), QStringLiteral("Telefonsupport: ") + telefon), &Klikkfelt::klikket, this,
          &TSupport::skrivEpost);
  connect(post(QStringLiteral("Hjalpsida"), QStringLiteral("Se vår hjälpsida vid frågor")), &Klikkfelt::klikket, this,
          [this] {
            const auto adresse = platform::adresse(platform::IniFil(programmappe_ / filnavn::kWebIni),
                                                   platform::webstier::kHjelpeside);
            if (!adresse.empty()) platform::ui().apneAdresse(adresse);
          });

  auto* knapper = stangrad(this);
  oppsett->addStretch();
  oppsett->addLayout(knapper);
  setFixedSize(360, 260);
}

void TSupport::skrivEpost() {
  const platform::IniFil webIni(programmappe_ / filnavn::kWebIni);
  platform::ui().apneAdresse("mailto:" + platform::webini::SupportEpost.les(webIni));
}

}  // namespace launcher
