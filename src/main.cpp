// Starts the game: the main window opens; the program ends when its last window has gone.
#include <QApplication>

#include "game/program.h"
#include "platform/qtservices.h"
#include "platform/twips.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the windows to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vellumora.Vellumora"));
  // The program's windows decide themselves when it ends.
  app.setQuitOnLastWindowClosed(false);
  platform::useStandardFontForApplication();
  platform::QtServices services;
  Program program(services);
  program.start();
  return app.exec();
}
