// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-process start-up benchmark's floor: a program that links Qt Widgets alone and opens a
// window showing what the main window first shows, in the game's application font.
#include <QApplication>
#include <QWidget>

#include "floorwindow.h"
#include "platform/twips.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  platform::useStandardFontForApplication();
  QWidget window;
  buildFloor(window);
  window.show();
  return app.exec();
}
