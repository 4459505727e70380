#include "TForm8.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "launcher/Bilder.h"
#include "launcher/Filnavn.h"
#include "launcher/Klikkfelt.h"
#include "launcher/Stangrad.h"
#include "launcher/Tekster.h"
#include "platform/qt/UiTjenester.h"

namespace launcher {
namespace {

struct Manualbilde {
  const char* navn;
  Fane modul;
  bool snabbguide;
  const char* fil;
};

constexpr Manualbilde kBilder[] = {
    {"Image1", Fane::Kovanta, false, "Kovanta.pdf"},
    {"Image2", Fane::Trondavik, false, "Trondavik.pdf"},
    {"Image3", Fane::Lumetra, false, "Lumetra.pdf"},
    {"Image4", Fane::Sarvinel, false, "Sarvinel.pdf"},
    {"Image8", Fane::Kovanta, true, "SnabbguideKovanta.pdf"},
    {"Image9", Fane::Trondavik, true, "SnabbguideTrondavik.pdf"},
    {"Image10", Fane::Lumetra, true, "SnabbguideLumetra.pdf"},
    {"Image11", Fane::Sarvinel, true, "SnabbguideSarvinel.pdf"},
};

}  // namespace

TForm8::TForm8(std::filesystem::path programmappe, QWidget* forelder)
    : QDialog(forelder), programmappe_(std::move(programmappe)) {
  setObjectName(QStringLiteral("TForm8"));
  setWindowTitle(QStringLiteral("Manualer"));

  auto* rutenett = new QGridLayout;
  rutenett->addWidget(new QLabel(QStringLiteral("<b>Manualer</b>"), this), 0, 0, 1, 4);
  // The heading of the quick guides opens the Trondavik manual, as it always has.
  auto* snabbguider = new Klikkfelt(QStringLiteral("Label3"), this);
  snabbguider->setText(QStringLiteral("<b>Snabbguider</b>"));
  snabbguider->setCursor(Qt::ArrowCursor);
  connect(snabbguider, &Klikkfelt::klikket, this, [this] { apne("Trondavik.pdf"); });
  rutenett->addWidget(snabbguider, 2, 0, 1, 4);

  const QSize storrelse(96, 124);
  for (std::size_t i = 0; i < std::size(kBilder); ++i) {
    const Manualbilde& b = kBilder[i];
    auto* bilde = new Klikkfelt(QString::fromLatin1(b.navn), this);
    bilde->setPixmap(bilder::manual(b.modul, b.snabbguide, storrelse));
    bilde->setFixedSize(storrelse);
    const char* fil = b.fil;
    connect(bilde, &Klikkfelt::klikket, this, [this, fil] { apne(fil); });
    rutenett->addWidget(bilde, b.snabbguide ? 3 : 1, static_cast<int>(i % 4));
  }

  auto* knapper = stangrad(this);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->addLayout(rutenett);
  oppsett->addLayout(knapper);
}

void TForm8::apne(std::string_view fil) {
  const auto sti = programmappe_ / filnavn::kManualer / fil;
  std::error_code feil;
  // A missing file would only fail later in another program, without a word to the player.
  if (std::filesystem::is_regular_file(sti, feil) && platform::ui().apneDokument(sti)) return;
  platform::ui().obs(std::string("Manualen kan inte öppnas, kontrollera att du har Acrobat Reader på din PC. ") +
                     std::string(tekster::kReaderHamtas),
                     this, {});
}

}  // namespace launcher
