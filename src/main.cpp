// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game: the main window opens; the program ends when its last window has gone.
#include <QApplication>

#include "common/translate.h"
#include "game/program.h"
#include "platform/playfolder.h"
#include "platform/qtservices.h"
#include "platform/qttranslation.h"
#include "platform/twips.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the windows to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vellumora.Vellumora"));
  // The program's windows decide themselves when it ends.
  app.setQuitOnLastWindowClosed(false);
  platform::useStandardFontForApplication();
  platform::translateQt();
  platform::QtServices services;
  Program program(services);
  // One copy a play folder: a later start brings the running copy forward and ends.
  platform::PlayFolder playFolder;
  if (playFolder.heldElsewhere()) {
    if (!playFolder.bringHolderForward()) {
      program.desktop.msgBox(i18n::format(i18n::tr("Vellumora is already running in the folder "
                                                   "\"%1\". Only one copy plays in a folder at a "
                                                   "time, so that neither saves over what the "
                                                   "other saved."),
                                          {platform::PlayFolder::path()}),
                             platform::Buttons::Ok, platform::Icon::Exclamation);
    }
    return 0;
  }
  playFolder.onLaterStart([&program]() -> QWidget* {
    platform::Form* front = program.desktop.active();
    return front ? front->window() : nullptr;
  });
  program.start();
  return app.exec();
}
