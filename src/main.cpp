// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game: the main window opens; the program ends when its last window has gone.
#include <QApplication>

#include "common/translate.h"
#include "game/program.h"
#include "platform/modalrelay.h"
#include "platform/playfolder.h"
#include "platform/qtservices.h"
#include "platform/qttranslation.h"
#include "platform/sessionbus.h"
#include "platform/twips.h"

int main(int argc, char** argv) {
  // One copy a play folder: a later start only has to reach the running copy, so the lock comes
  // before the application object, the fonts and the windows, none of which that needs.
  platform::PlayFolder playFolder;
  if (playFolder.heldElsewhere() && playFolder.bringHolderForward()) return 0;
  // The start that says the folder is taken waits for nothing more than a second on the session
  // bus, which Qt would otherwise wait on for as long as it takes connections unanswered.
  if (playFolder.heldElsewhere()) platform::leaveSilentSessionBus(1000);
  QApplication app(argc, argv);
  // Lets the desktop match the windows to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vellumora.Vellumora"));
  // The program's windows decide themselves when it ends.
  app.setQuitOnLastWindowClosed(false);
  platform::relayKeyboardToModal();
  platform::useStandardFontForApplication();
  platform::translateQt();
  platform::QtServices services;
  Program program(services);
  if (playFolder.heldElsewhere()) {
    program.desktop.msgBox(i18n::format(i18n::tr("Vellumora is already running in the folder "
                                                 "\"%1\". Only one copy plays in a folder at a "
                                                 "time, so that neither saves over what the "
                                                 "other saved."),
                                        {platform::PlayFolder::path()}),
                           platform::Buttons::Ok, platform::Icon::Exclamation);
    return 0;
  }
  playFolder.onLaterStart([&program]() -> QWidget* {
    platform::Form* front = program.desktop.active();
    return front ? front->window() : nullptr;
  });
  program.start();
  return app.exec();
}
