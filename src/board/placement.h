// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placing a word along one of the eight directions.
#pragma once

#include <string>
#include <vector>

#include "board/cells.h"

namespace board {

// Direction numbers in the word's reading order.
enum Direction : int {
  Up = 1,
  Down = 2,
  Right = 3,
  Left = 4,
  UpRight = 5,
  DownLeft = 6,
  DownRight = 7,
  UpLeft = 8
};

// The longest word a direction takes: 12 for directions 1 to 4, 8 for the diagonals.
int maxLength(int direction);

// The start cell after the fitting rules of the direction have moved it, for a word of
// `length` characters (0 <= length <= maxLength(direction)). The start is moved, never drawn
// again, so every start cell leads to a placement. A length of 0 leaves the start as it is.
// A direction outside 1..8, a start cell outside 0..179 and a length outside
// 0..maxLength(direction) are clamped into those ranges first; the same holds below.
int fitStart(int length, int direction, int startCell);

// The cells of the placement in reading order, first letter first. A length beyond
// maxLength(direction) is cut to it, so every cell lies inside the grid.
std::vector<int> placementCells(int length, int direction, int startCell);

// Writes each character of the word into its cell with the state Unfound; no other cell
// and no colour changes. `characters` holds one character per element (see utf8::characters).
// Characters beyond maxLength(direction) are not placed. Returns the number placed.
int PlaceWord(Cells& cells, const std::vector<std::string>& characters, int direction,
              int startCell);

}  // namespace board
