// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/translate.h"
#include "common/utf8.h"
#include "game/program.h"

namespace {

constexpr int kAllDirections = 8;
constexpr int kLongestOwnWord = 12;

}  // namespace

void Form1::Command2_Click() {
  Form1Controls& c = controls();
  const std::string word = utf8::toUpper(c.Text1.text());
  if (word.empty()) {
    // Nothing is touched: the board and the words-left count stay as they were.
    desktop().msgBox(i18n::tr("Where's Your Word?"));
    return;
  }
  // One word more to play: once the own word is found, the list word it interrupted comes back.
  setWordsLeft(wordsLeft() + 1);
  c.Command2.setEnabled(false);
  c.THEWORD.setCaption(word);
  // The player's own word may run in any direction, whatever the skill level.
  dealWord(word, kAllDirections);
  sayOwnWordHidden();
}

void Form1::Text1_GotFocus() {
  // The whole text is selected, so typing replaces it.
  controls().Text1.select(0, kLongestOwnWord);
}
