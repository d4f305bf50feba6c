// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The letter keys of the grid: a letter goes to the next cell holding it, Shift with a letter to
// a neighbour holding it. Neither clicks; a screen reader hears where the cursor went.
#include <array>

#include "board/jump.h"
#include "common/numtext.h"
#include "common/translate.h"
#include "common/utf8.h"
#include "game/program.h"

namespace {

// Where a neighbour lies and where it is, in the order of board::Compass.
constexpr std::array<const char*, 8> kNeighbourPlaces{
    N_("up. Row %1, column %2"),    N_("up and right. Row %1, column %2"),
    N_("right. Row %1, column %2"), N_("down and right. Row %1, column %2"),
    N_("down. Row %1, column %2"),  N_("down and left. Row %1, column %2"),
    N_("left. Row %1, column %2"),  N_("up and left. Row %1, column %2"),
};

std::string rowOf(int cell) {
  return numtext::write(board::rowOf(cell) + 1);
}
std::string columnOf(int cell) {
  return numtext::write(board::columnOf(cell) + 1);
}

}  // namespace

void Form1::Label1_LetterKey(const std::string& letter, bool shift) {
  platform::LetterGrid& grid = controls().Label1;
  const int from = grid.cursor();
  if (!shift) {
    neighbours_.reset();
    const std::optional<int> cell = board::nextWithLetter(cells(), from, letter);
    if (!cell) {
      announce(i18n::format(i18n::tr("No %1 on the board."), {utf8::toUpper(letter)}));
      return;
    }
    grid.setCursor(*cell,
                   i18n::format(i18n::tr("row %1, column %2"), {rowOf(*cell), columnOf(*cell)}));
    return;
  }
  const std::optional<board::NeighbourStep> step = neighbours_.next(cells(), from, letter);
  if (!step) {
    announce(i18n::format(i18n::tr("No %1 next to this cell."), {utf8::toUpper(letter)}));
    return;
  }
  const char* place = kNeighbourPlaces[static_cast<std::size_t>(step->direction)];
  grid.setCursor(step->cell,
                 i18n::format(i18n::tr(place), {rowOf(step->cell), columnOf(step->cell)}));
}
