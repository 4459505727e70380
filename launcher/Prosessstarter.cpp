#include "Prosessstarter.h"

#include <QProcess>
#include <QStringList>

namespace launcher {

bool SystemProsessstarter::start(const std::filesystem::path& program, const std::vector<std::string>& argumenter,
                                 const std::filesystem::path& arbeidsmappe) {
  QStringList liste;
  for (const auto& a : argumenter) liste << QString::fromStdString(a);
  return QProcess::startDetached(QString::fromStdString(program.string()), liste,
                                 QString::fromStdString(arbeidsmappe.string()));
}

}  // namespace launcher
