// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/placement.h"

#include <algorithm>

namespace board {

namespace {

constexpr int kLastCell = kCells - 1;

int clampDirection(int direction) {
  return std::clamp(direction, static_cast<int>(Up), static_cast<int>(UpLeft));
}

int clampCell(int cell) {
  return std::clamp(cell, 0, kLastCell);
}

// Start cell of the first row from which the word fits, moving the start down by whole rows.
int fitUp(int s, int length) {
  while (s - kColumns * (length - 1) < 0) s += kColumns;
  return s;
}

int fitDown(int s, int length) {
  while (s + kColumns * (length - 1) > kLastCell) s -= kColumns;
  return s;
}

int fitRight(int s, int length) {
  for (;;) {
    const int e = s + length - 1;
    bool moved = false;
    for (int i = kColumns - 1; i <= kLastCell; i += kColumns) {
      if (s < i && e > i) {  // the word runs past the end of row i
        --s;
        moved = true;
        break;
      }
      if (s == i) return s - length + 1;  // started on the last cell of its row
    }
    if (!moved) return s;
  }
}

int fitLeft(int s, int length) {
  for (;;) {
    const int e = s - length + 1;
    bool moved = false;
    for (int i = 0; i <= kLastCell; i += kColumns) {
      if (s == i + kColumns - 1) return s;  // started on the last cell of the row
      if (s > i && e <= i) {
        // The last letter would land on or before the row's first cell: step right. This acts
        // when it would land exactly on the first cell too, so a word running left reaches
        // column 0 only from a start drawn in column 0.
        ++s;
        moved = true;
        break;
      }
      if (s == i) return i + length - 1;  // started on the first cell of the row
      if (s < i + kColumns && e >= i) return s;
    }
    if (!moved) return s;  // unreachable for a start inside the grid: its own row always acts
  }
}

// Shared scan of the diagonals: walks the first cells of the rows from `firstRowStart` to
// `lastRowStart` and moves the start left until L columns fit to its right. Returns true when
// the start moved and the whole fitting has to begin again.
bool diagonalColumnScan(int& s, int length, int firstRowStart, int lastRowStart) {
  for (int i = firstRowStart; i <= lastRowStart; i += kColumns) {
    if (s < i + kColumns && s > i + kColumns - length) {
      --s;
      return true;
    }
    if (s == i) return false;
    if (s >= i && s <= i + kColumns - length) return false;
  }
  return false;
}

// Rising diagonals (5 and 6): the start cell is the lowest one, so it must lie in row L - 1
// or below.
int fitRising(int s, int length) {
  const int firstRowStart = kColumns * (length - 1);
  for (;;) {
    while (s < firstRowStart) s += kColumns;
    if (!diagonalColumnScan(s, length, firstRowStart, kLastCell - kColumns + 1)) return s;
  }
}

// Falling diagonals (7 and 8): the start cell is the highest one. It is compared with the
// first cell of row 12 - L, so a start in that row or below ends there only from column 0 and
// otherwise one row higher.
int fitFalling(int s, int length) {
  const int m = (kRows - 1) * kColumns - kColumns * (length - 1);
  for (;;) {
    while (s > m) s -= kColumns;
    if (!diagonalColumnScan(s, length, 0, m)) return s;
  }
}

// Index change from one letter to the next in reading order.
int readingStep(int direction) {
  switch (direction) {
    case Up:
      return -kColumns;
    case Down:
      return kColumns;
    case Right:
      return 1;
    case Left:
      return -1;
    case UpRight:
      return -(kColumns - 1);
    case DownLeft:
      return kColumns - 1;
    case DownRight:
      return kColumns + 1;
    default:
      return -(kColumns + 1);
  }
}

}  // namespace

int maxLength(int direction) {
  return clampDirection(direction) <= Left ? 12 : 8;
}

int fitStart(int length, int direction, int startCell) {
  direction = clampDirection(direction);
  const int s = clampCell(startCell);
  length = std::clamp(length, 0, maxLength(direction));
  // An empty word has no cells to fit; the rules for running right and left would otherwise
  // move a start on a row end by one cell, off the grid at cells 0 and 179.
  if (length == 0) return s;
  switch (direction) {
    case Up:
      return fitUp(s, length);
    case Down:
      return fitDown(s, length);
    case Right:
      return fitRight(s, length);
    case Left:
      return fitLeft(s, length);
    case UpRight:
    case DownLeft:
      return fitRising(s, length);
    default:
      return fitFalling(s, length);
  }
}

std::vector<int> placementCells(int length, int direction, int startCell) {
  direction = clampDirection(direction);
  length = std::clamp(length, 0, maxLength(direction));
  std::vector<int> cells;
  if (length == 0) return cells;
  const int s = fitStart(length, direction, startCell);
  const int step = readingStep(direction);
  // Directions 6 and 8 hold the last letter in the start cell, the others the first.
  const bool startHoldsLast = direction == DownLeft || direction == UpLeft;
  const int first = startHoldsLast ? s - step * (length - 1) : s;
  cells.reserve(static_cast<std::size_t>(length));
  for (int k = 0; k < length; ++k) cells.push_back(first + step * k);
  return cells;
}

int PlaceWord(Cells& cells, const std::vector<std::string>& characters, int direction,
              int startCell) {
  const int length =
      static_cast<int>(std::min(characters.size(), static_cast<std::size_t>(maxLength(direction))));
  const std::vector<int> targets = placementCells(length, direction, startCell);
  for (std::size_t k = 0; k < targets.size(); ++k) {
    cells.setLetter(targets[k], characters[k]);
    cells.setState(targets[k], CellState::Unfound);
  }
  return length;
}

}  // namespace board
