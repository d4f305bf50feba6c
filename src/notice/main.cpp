// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's notice: shows the text it is given in a message box of the game's title and
// ends when the player closes it. The launcher starts it where no terminal shows its own
// messages, as after a start from the desktop's menu, so a game that cannot start says why.
// Given `--pattern PATTERN VALUE...`, it shows the pattern in the player's language with %1 to
// %9 filled with the values. Given `--print PATTERN VALUE...`, it writes that text on standard
// output instead, with no window, so that the launcher's own messages and help are translated
// by the same catalogues.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/translate.h"
#include "platform/qttranslation.h"

namespace {

// The pattern in the player's language with the values after it filled in.
std::string filled(int count, char** arguments) {
  std::vector<std::string> values(arguments + 1, arguments + count);
  // format() takes at most nine values, as a pattern names at most nine.
  values.resize(9);
  return i18n::format(i18n::tr(arguments[0]),
                      {values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                       values[7], values[8]});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--print") == 0) {
    const std::string text = filled(argc - 2, argv + 2) + "\n";
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vellumora.Vellumora"));
  platform::translateQt();
  const QStringList arguments = QCoreApplication::arguments();
  QString text = arguments.mid(1).join(QLatin1Char('\n'));
  if (arguments.size() > 2 && arguments[1] == QLatin1String("--pattern")) {
    text = QString::fromStdString(filled(argc - 2, argv + 2));
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vellumora"), text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return 0;
}
