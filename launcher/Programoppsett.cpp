#include "Programoppsett.h"

#include <QApplication>

#include "launcher/Tekster.h"
#include "platform/Programmappemal.h"
#include "platform/qt/SvenskQt.h"
#include "platform/qt/UiTjenester.h"

namespace launcher {

void stillInnProgram(QApplication& app) {
  QApplication::setApplicationName(QString::fromUtf8(tekster::kProgramnavn.data(),
                                                     static_cast<qsizetype>(tekster::kProgramnavn.size())));
  platform::lastSvenskQt(app);
}

void forberedProgrammappe(const std::optional<std::filesystem::path>& data, const std::filesystem::path& programmappe,
                          QObject* kontekst) {
  if (!data) return;
  if (const platform::Status utlagt = platform::leggUtProgrammappe(*data, programmappe); !utlagt.ok())
    platform::ui().feil(std::string(tekster::kProgrammappeIkkeUtlagt) + utlagt.tekst() +
                        std::string(tekster::kProgrammappeIkkeUtlagtSlutt),
                        kontekst, {});
}

}  // namespace launcher
