// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

void Form1::mnucontents_Click() {
  setDealFlag(false);  // returning to the main window deals no board
  // The separator is always added, so the root folder "/" gives "//Help.Hlp", which names the
  // same file.
  const std::string path = desktop().services().executableFolder() + "/" + "Help.Hlp";
  // The viewer runs in a window of its own and reports a file it cannot open itself.
  desktop().services().showHelp(this, path, platform::kHelpContents, 100);
}

void Form1::mnuabout_Click() {
  setDealFlag(false);
  desktop().msgBox("Vellumora\nA word-search game by the Vellumora team\nVersion 1.00");
}
