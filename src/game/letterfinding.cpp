// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "common/numtext.h"
#include "game/program.h"

namespace {

constexpr std::int32_t kFound = 0x0000FF00;  // green

}  // namespace

void Form1::Label1_Click(int i) {
  Form1Controls& c = controls();
  platform::GridCell& cell = c.Label1(i);

  // Until the first deal the cells carry their layout tags ("0,0", "0,1", "0,2" or nothing),
  // which are no states: such a click does nothing, so it can neither score nor end a list.
  const auto state = numtext::strict(cell.tag());
  if (!state) return;

  const bool hit = *state == 0;
  if (hit) {
    cell.setForeColour(kFound);
    setLettersLeft(lettersLeft() - 1);
    cell.setTag("1");
    cell.setChecked(true);  // told to a screen reader as found
    if (c.mnusound.checked()) {
      desktop().services().playSound("click.wav");
      // The window system may have closed the window while the click played.
      if (desktop().ended() || !loaded()) return;
    }
  }

  sayClick(cell, hit);
  // Tested on every click, so a word without letters completes on the first click after its deal.
  if (lettersLeft() != 0) return;

  const std::string found = c.THEWORD.caption();

  setScore(score() + 1);
  c.Command2.setEnabled(true);
  setWordsLeft(wordsLeft() - 1);

  const bool listFinished = wordsLeftStrictly().value_or(0) <= 0;
  if (listFinished) {
    sayListFinished();
    // The list is used up: the player chooses the next one. The dialog's OK makes this window
    // active again, whose activation deals the new list's first word before we resume here.
    program_.formwordlist.showModal();
    // The dialog's Exit may have ended the game or closed this window.
    if (desktop().ended() || !loaded()) return;
    setWordsLeft(program_.formwordlist->List1.count());
  }

  // With N words in the list and k of them found, k = N - words left is the next word's index.
  // The index can only fall outside the list when the count and the list disagree; it is then
  // taken to the nearest item, and an empty list gives an empty word.
  const platform::SortedList& list = program_.formwordlist->List1;
  const std::int64_t count = list.count();
  const std::int64_t index = count - wordsLeft();
  controls().THEWORD.setCaption(
      count == 0 ? std::string()
                 : list.item(static_cast<int>(std::clamp<std::int64_t>(index, 0, count - 1))));
  DealBoard();
  if (listFinished) {
    sayWordToFind();
  } else {
    sayWordFound(found);
  }
}
