// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher's notice: shows the text it is given in a message box of the game's title and
// ends when the player closes it. The launcher starts it where no terminal shows its own
// messages, as after a start from the desktop's menu, so a game that cannot start says why.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vellumora.Vellumora"));
  const QStringList arguments = QCoreApplication::arguments();
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vellumora"),
                  arguments.mid(1).join(QLatin1Char('\n')), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return 0;
}
