// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/translate.h"
#include "game/program.h"
#include "help/helpfile.h"

void Form1::mnucontents_Click() {
  setDealFlag(false);  // returning to the main window deals no board
  const std::string path = help::helpFile(desktop().services().executableFolder());
  // The viewer runs in a window of its own and reports a file it cannot open itself.
  desktop().services().showHelp(this, path, platform::kHelpContents, 100);
}

void Form1::mnuabout_Click() {
  setDealFlag(false);
  desktop().msgBox(i18n::tr("Vellumora\nA word-search game by the Vellumora team\nVersion 1.00"));
}
