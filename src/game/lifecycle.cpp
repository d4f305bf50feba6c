// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

void Form1::Form_Activate() {
  // Only a window returning from the word-list dialog deals: it restarts the list.
  if (!dealFlag()) return;
  LoadColourSettings(program_);
  if (desktop().ended() || !loaded()) return;
  Form1Controls& c = controls();
  const platform::SortedList& list = program_.formwordlist->List1;
  setWordsLeft(list.count());
  // The dialog refuses an empty list; were it empty, the board would hold no word and the next
  // click would end the list as an empty word does.
  c.THEWORD.setCaption(list.count() > 0 ? list.item(0) : std::string());
  DealBoard();
  // The list starts on the grid, whatever had the focus before the dialog.
  c.Label1.focus();
  sayWordToFind();
}

void Form1::Form_Unload() {
  program_.formwordlist.hide();
  program_.formscore.show();
}

void Form1::mnuexit_Click() {
  EndGame(program_);
}
