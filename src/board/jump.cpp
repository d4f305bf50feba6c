// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/jump.h"

#include <array>

#include "common/utf8.h"

namespace board {

namespace {

struct Offset {
  int row, column;
};
// In the order of Compass.
constexpr std::array<Offset, 8> kOffsets{{
    {-1, 0},
    {-1, 1},
    {0, 1},
    {1, 1},
    {1, 0},
    {1, -1},
    {0, -1},
    {-1, -1},
}};

bool inside(int cell) {
  return cell >= 0 && cell < kCells;
}

}  // namespace

std::optional<int> nextWithLetter(const Cells& cells, int from, std::string_view letter) {
  if (!inside(from) || letter.empty()) return std::nullopt;
  const std::string wanted = utf8::toUpper(letter);
  for (int step = 1; step <= kCells; ++step) {
    const int cell = (from + step) % kCells;
    if (cells.letter(cell) == wanted) return cell;
  }
  return std::nullopt;
}

std::optional<NeighbourStep> neighbourWithLetter(const Cells& cells, int around,
                                                 std::string_view letter,
                                                 std::optional<Compass> after) {
  if (!inside(around) || letter.empty()) return std::nullopt;
  const std::string wanted = utf8::toUpper(letter);
  const int first = after ? static_cast<int>(*after) + 1 : 0;
  for (int n = 0; n < 8; ++n) {
    const int d = (first + n) % 8;
    const int row = rowOf(around) + kOffsets[d].row;
    const int column = columnOf(around) + kOffsets[d].column;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) continue;
    const int cell = row * kColumns + column;
    if (cells.letter(cell) == wanted) return NeighbourStep{cell, static_cast<Compass>(d)};
  }
  return std::nullopt;
}

std::optional<NeighbourStep> NeighbourRound::next(const Cells& cells, int cursor,
                                                  std::string_view letter) {
  const std::string wanted = utf8::toUpper(letter);
  const bool goingOn = last_ && last_->letter == wanted && last_->step.cell == cursor;
  const int around = goingOn ? last_->around : cursor;
  const std::optional<NeighbourStep> step = neighbourWithLetter(
      cells, around, wanted, goingOn ? std::optional(last_->step.direction) : std::nullopt);
  if (step) {
    last_ = Last{around, wanted, *step};
  } else {
    last_.reset();
  }
  return step;
}

}  // namespace board
