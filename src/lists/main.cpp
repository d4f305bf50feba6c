// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vellumora-lists: the teacher's companion to the game (see lists/command.h).
#include <unistd.h>
#include <QGuiApplication>
#include <QHashSeed>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "lists/command.h"

namespace {

// Qt's notes about the session it runs in are no news to the command's user; real failures pass.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);

  // Only the worksheet draws; a PDF needs no display, so Qt runs offscreen.
  std::unique_ptr<QGuiApplication> app;
  static int qtArgc = 1;
  static char qtName[] = "vellumora-lists";
  static char* qtArgv[] = {qtName, nullptr};
  if (!args.empty() && args[0] == "worksheet") {
    // Qt's hashes in a fixed order, so that the PDF writer puts the same sheet in the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
  }

  const lists::Environment env{
      .xdgDataHome = variable("XDG_DATA_HOME"),
      .home = variable("HOME"),
      .clockSeed = static_cast<std::uint64_t>(std::time(nullptr)),
      .errIsTerminal = ::isatty(STDERR_FILENO) == 1,
      .seconds = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
      }};
  return lists::run(args, std::cout, std::cerr, env);
}
