// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's notice: shows the text it is given in a message box of the game's title and
// ends when the player closes it. The launcher starts it where no terminal shows its own
// messages, as after a start from the desktop's menu, so a game that cannot start says why.
// Given `--pattern PATTERN VALUE...`, it shows the pattern in the player's language with %1 to
// %9 filled with the values.
#include <QApplication>
#include <QMessageBox>

#include <string>
#include <vector>

#include "common/translate.h"
#include "platform/qttranslation.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vellumora.Vellumora"));
  platform::translateQt();
  const QStringList arguments = QCoreApplication::arguments();
  QString text = arguments.mid(1).join(QLatin1Char('\n'));
  if (arguments.size() > 2 && arguments[1] == QLatin1String("--pattern")) {
    const std::string pattern = arguments[2].toStdString();
    std::vector<std::string> values;
    for (const QString& value : arguments.mid(3)) values.push_back(value.toStdString());
    // format() takes at most nine values, as a pattern names at most nine.
    values.resize(9);
    text = QString::fromStdString(i18n::format(
        i18n::tr(pattern.c_str()), {values[0], values[1], values[2], values[3], values[4],
                                    values[5], values[6], values[7], values[8]}));
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vellumora"), text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return 0;
}
