// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/deal.h"

#include "game/program.h"

board::Deal Form1::dealWord(std::string_view word, int directionsAllowed) {
  Form1Controls& c = controls();
  const std::uint64_t seed = board::clockSeed(desktop().services().secondsSinceMidnight());
  const board::Deal deal = board::dealBoard(
      cells(), word, directionsAllowed, program_.formfont.heldFontColour(), program_.random, seed);
  setLettersLeft(deal.length);
  neighbours_.reset();  // a round of neighbour keys is about the board that went
  // The direction box shows the word's direction whenever it is turned on.
  c.MAIN.setPicture(c.directionImage(deal.direction).picture());
  c.MAIN.setAccessibleDescription(c.directionImage(deal.direction).accessibleDescription());
  return deal;
}

void Form1::DealBoard() {
  Form1Controls& c = controls();
  // The word is placed in capitals; THEWORD keeps showing it as it was.
  const std::string word = c.THEWORD.caption();
  dealWord(word, directionsAllowed());
}
