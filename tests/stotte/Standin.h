#pragma once
// The stand-in web server for tests: started on a free loopback port, with an overlay folder the
// test fills with its own replies, and read back for the requests it received.
#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <filesystem>
#include <string>

#include "Filer.h"

namespace testhjelp {

// The build's program folder (KOVANTA_BIN).
std::filesystem::path binmappe();

class Standin {
 public:
  // Serves from `rot` (filer/ and svar/) before the server's own files.
  explicit Standin(const std::filesystem::path& rot);
  ~Standin();
  Standin(const Standin&) = delete;
  Standin& operator=(const Standin&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string adresse() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Points every host of the program folder's Inifiler/WebIni.ini at this server.
  void konfigurer(const std::filesystem::path& programmappe) const;
  // The requests received so far.
  [[nodiscard]] QJsonArray foresporsler() const;

 private:
  QProcess prosess_;
  int port_ = 0;
};

// A loopback port that nothing listens on.
int ledigPort();

}  // namespace testhjelp
