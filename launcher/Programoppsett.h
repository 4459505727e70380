#pragma once
// What the launcher sets for the whole program before its first window: the program's name, and
// Qt's own texts (standard buttons, file dialogs) in Swedish.
class QApplication;
class QCoreApplication;
class QTranslator;

namespace launcher {

// The name and the Swedish texts. Window titles stay exactly as each window sets them: no program
// name is added to them.
void stillInnProgram(QApplication& app);

// Installs Qt's Swedish catalogue, owned by the application; nullptr when it is not installed on
// this machine (Qt's texts then stay English).
QTranslator* lastSvenskQt(QCoreApplication& app);

}  // namespace launcher
