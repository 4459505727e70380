// Rekkoravia: the launcher program.
#include <unistd.h>

#include <QApplication>
#include <iostream>
#include <span>

#include "launcher/Filnavn.h"
#include "launcher/Installasjon.h"
#include "launcher/Kommandolinje.h"
#include "launcher/Programoppsett.h"
#include "launcher/Signatur.h"
#include "launcher/TTandrel.h"
#include "launcher/Tekster.h"
#include "platform/AtomiskFil.h"
#include "platform/Filversjon.h"
#include "platform/Programmappe.h"
#include "platform/qt/UiTjenester.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so they need no display.
  const std::span<char* const> argumenter(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto svar = launcher::kommandolinjesvar(argumenter, platform::versjonstekst("/proc/self/exe"),
                                                    launcher::programnokkelErTestnokkel())) {
    std::cout << *svar;
    return 0;
  }

  // An installation a crash cut short is finished or undone first. The module libraries were
  // loaded with this process, perhaps from a half-installed set: when the set changed, the
  // launcher starts over from the folder's program so the whole new (or old) set is loaded.
  const auto programmappe = platform::programmappe();
  const launcher::Opprydding opprydding = launcher::fullforAvbrutte(programmappe);
  if (opprydding.endret) {
    const std::string program = (programmappe / launcher::filnavn::kRekkoravia).string();
    ::execv(program.c_str(), argv);
  }

  QApplication app(argc, argv);
  launcher::stillInnProgram(app);
  // The start's messages show over the window once the program runs.
  if (opprydding.feilet) platform::ui().feil(launcher::tekster::kInstallasjonUfullfort, &app, {});
  launcher::forberedProgrammappe(platform::installertData(platform::exemappe()), programmappe, &app);
  // A launcher killed while it wrote a file leaves the write's temporary file beside it.
  for (const auto& mappe : {programmappe, programmappe / "Inifiler"}) platform::ryddMidlertidige(mappe);
  launcher::TTandrel vindu;
  vindu.show();
  return QApplication::exec();
}
