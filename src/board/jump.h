// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving the grid's cursor by letter: to the next cell that holds a letter, in reading order, or
// to a neighbour of the cursor that holds it. Letters are compared as the board shows them, so a
// letter of the player's own word beyond A to Z is found as well as any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/cells.h"

namespace board {

// The eight directions around a cell, clockwise from up.
enum class Compass { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// The next cell after `from` that holds the letter, row by row and from the last cell back to the
// first; `from` itself only when no other cell holds it. Nothing where no cell holds the letter.
// The letter is taken in upper case, as the board shows its letters.
std::optional<int> nextWithLetter(const Cells& cells, int from, std::string_view letter);

struct NeighbourStep {
  int cell;
  Compass direction;
};

// The first neighbour of `around` clockwise after `after` (from up, where `after` is nothing)
// that holds the letter, going round once; nothing where no neighbour holds it.
std::optional<NeighbourStep> neighbourWithLetter(const Cells& cells, int around,
                                                 std::string_view letter,
                                                 std::optional<Compass> after = std::nullopt);

// Repeated presses of one neighbour key: a press that follows a step to the cell the cursor
// still is on, for the same letter, goes on round the cell the step came from; any other press
// starts round the cursor, from up.
class NeighbourRound {
 public:
  std::optional<NeighbourStep> next(const Cells& cells, int cursor, std::string_view letter);
  // Another key moved the cursor or the board changed: the next press starts afresh.
  void reset() { last_.reset(); }

 private:
  struct Last {
    int around;
    std::string letter;
    NeighbourStep step;
  };
  std::optional<Last> last_;
};

}  // namespace board
