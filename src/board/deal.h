// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing a board for the current word.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/cells.h"
#include "common/random.h"

namespace board {

struct Deal {
  int length = 0;     // characters placed, the letters-left count
  int direction = 0;  // 1 to 8, whose picture the main window shows
  int start = 0;      // the start cell drawn: placementCells(length, direction, start) are the
                      // word's cells in reading order
};

// The number of directions a skill level (1 to 4) allows a word of up to 8 characters.
constexpr int directionsForLevel(int level) {
  return 2 * level;
}

// The longest word that is played. Of a longer word (only a list file written elsewhere can
// hold one) the first kLongestPlayed characters are placed and Deal::length counts those, so the
// word can still be completed on the board.
constexpr int kLongestPlayed = 12;

// The deal's steps: reset every cell (letter "X", state Free, colour fontColour), reseed the
// random source, take the word in upper case, draw its direction (1 to 4 for more than 8
// characters, else 1 to directionsAllowed), draw the start cell, place it, and fill every free
// cell with a random capital letter, one draw per cell: 182 draws after the reseed. The word's
// cells keep its characters (blanks and digits included) and the state Unfound. directionsAllowed
// is clamped to 1..8. Showing the direction's picture and the letters-left count is the
// caller's part, from the result.
Deal dealBoard(Cells& cells, std::string_view word, int directionsAllowed, std::int32_t fontColour,
               rnd::RandomSource& random, std::uint64_t seed);

// A seed from the clock: seconds since midnight with their fraction, as whole microseconds, so
// two deals within the same second differ. Negative or NaN input gives 0.
std::uint64_t clockSeed(double secondsSinceMidnight);

}  // namespace board
