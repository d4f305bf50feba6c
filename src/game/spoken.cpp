// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells a screen reader as the game goes on, and the key that repeats where
// the game stands. None of it shows: the window looks and plays the same with or without a
// screen reader.
#include <string>

#include "common/numtext.h"
#include "common/translate.h"
#include "game/program.h"

namespace {

std::string letters(std::int64_t count) {
  return numtext::write(count) + (count == 1 ? " letter" : " letters");
}

}  // namespace

std::string Form1::wordToFind() {
  Form1Controls& c = controls();
  std::string said = c.THEWORD.caption() + ", " + letters(lettersLeft());
  // The picture shows the word's direction while the option is on: say it too.
  if (c.MAIN.visible()) said += ", " + c.MAIN.accessibleDescription();
  return said;
}

void Form1::sayWordToFind() {
  announce("Find " + wordToFind());
}

void Form1::sayClick(platform::GridCell& cell, bool hit) {
  if (lettersLeft() == 0) return;  // the word is complete: the next deal says so
  if (hit) {
    announce(cell.caption() + " found, " + letters(lettersLeft()) + " left");
  } else {
    announce(cell.checked() ? "already found" : "not in the word");
  }
}

void Form1::sayWordFound(const std::string& word) {
  announce(word + " found. Score " + numtext::write(score()) + ". Next word " + wordToFind() +
           ", new board");
}

void Form1::sayListFinished() {
  announce("List finished. Score " + numtext::write(score()));
}

void Form1::sayOwnWordHidden() {
  announce("Your word is hidden, " + letters(lettersLeft()));
}

void Form1::sayStatus() {
  Form1Controls& c = controls();
  // Before the first list is chosen there is no word and there are no counts to tell.
  if (c.THEWORD.caption().empty() && c.wordlength.caption().empty()) {
    announce(i18n::tr("No word list is chosen yet."));
    return;
  }
  std::string said = "Current word " + c.THEWORD.caption() + ". Letters left " +
                     c.wordlength.caption() + ". Words left " + c.lettersfound.caption() +
                     ". Score " + (c.lblscore.caption().empty() ? "0" : c.lblscore.caption());
  if (c.MAIN.visible()) said += ". Direction " + c.MAIN.accessibleDescription();
  announce(said);
}
