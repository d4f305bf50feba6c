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
  return i18n::format(i18n::trn("%1 letter", "%1 letters", i18n::pluralCount(count)),
                      {numtext::write(count)});
}

}  // namespace

std::string Form1::wordToFind() {
  Form1Controls& c = controls();
  // The picture shows the word's direction while the option is on: say it too.
  if (c.MAIN.visible()) {
    return i18n::format(i18n::tr("%1, %2, %3"), {c.THEWORD.caption(), letters(lettersLeft()),
                                                 c.MAIN.accessibleDescription()});
  }
  return i18n::format(i18n::tr("%1, %2"), {c.THEWORD.caption(), letters(lettersLeft())});
}

void Form1::sayWordToFind() {
  announce(i18n::format(i18n::tr("Find %1"), {wordToFind()}));
}

void Form1::sayClick(platform::GridCell& cell, bool hit) {
  if (lettersLeft() == 0) return;  // the word is complete: the next deal says so
  if (hit) {
    // Said after every hit, so it is kept short: the player has just heard the letter, and
    // "not in the word" is what a miss says.
    const std::int64_t left = lettersLeft();
    // TRANSLATORS: said after a letter of the hidden word is found: how many are still to find.
    announce(i18n::format(i18n::trn("%1 left", "%1 left", i18n::pluralCount(left)),
                          {numtext::write(left)}));
  } else {
    announce(cell.checked() ? i18n::tr("already found") : i18n::tr("not in the word"));
  }
}

void Form1::sayWordFound(const std::string& word) {
  // Every word is dealt on a board of its own, so "Next word" says the board is new.
  announce(i18n::format(i18n::tr("%1 found. Score %2. Next word %3"),
                        {word, numtext::write(score()), wordToFind()}));
}

void Form1::sayListFinished() {
  announce(i18n::format(i18n::tr("List finished. Score %1"), {numtext::write(score())}));
}

void Form1::sayOwnWordHidden() {
  announce(i18n::format(i18n::tr("Your word is hidden, %1"), {letters(lettersLeft())}));
}

void Form1::sayStatus() {
  Form1Controls& c = controls();
  // Before the first list is chosen there is no word and there are no counts to tell.
  if (c.THEWORD.caption().empty() && c.wordlength.caption().empty()) {
    announce(i18n::tr("No word list is chosen yet."));
    return;
  }
  const std::string score = c.lblscore.caption().empty() ? "0" : c.lblscore.caption();
  if (c.MAIN.visible()) {
    announce(i18n::format(
        i18n::tr("Current word %1. Letters left %2. Words left %3. Score %4. Direction %5"),
        {c.THEWORD.caption(), c.wordlength.caption(), c.lettersfound.caption(), score,
         c.MAIN.accessibleDescription()}));
    return;
  }
  announce(
      i18n::format(i18n::tr("Current word %1. Letters left %2. Words left %3. Score %4"),
                   {c.THEWORD.caption(), c.wordlength.caption(), c.lettersfound.caption(), score}));
}
