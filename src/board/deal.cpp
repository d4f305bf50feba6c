// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/deal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/placement.h"
#include "common/utf8.h"

namespace board {

namespace {

constexpr std::string_view kFillLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kLongestDiagonal = 8;

}  // namespace

Deal dealBoard(Cells& cells, std::string_view word, int directionsAllowed, std::int32_t fontColour,
               rnd::RandomSource& random, std::uint64_t seed) {
  for (int i = 0; i < kCells; ++i) {
    cells.setLetter(i, "X");
    cells.setState(i, CellState::Free);
    cells.setColour(i, fontColour);
  }

  random.seed(seed);

  std::vector<std::string> characters = utf8::characters(utf8::toUpper(word));
  if (characters.size() > static_cast<std::size_t>(kLongestPlayed)) {
    characters.resize(kLongestPlayed);
  }
  const int length = static_cast<int>(characters.size());
  const int allowed = std::clamp(directionsAllowed, 1, 8);

  // Long words only run along rows and columns, whatever the level allows.
  const int direction = rnd::below(random, length > kLongestDiagonal ? 4 : allowed) + 1;
  const int start = rnd::below(random, kCells);
  const int placed = PlaceWord(cells, characters, direction, start);

  // One draw per cell, also for the word's cells, so the draws do not depend on the placement.
  for (int i = 0; i < kCells; ++i) {
    const int k = rnd::below(random, static_cast<int>(kFillLetters.size()));
    if (cells.state(i) == CellState::Free)
      cells.setLetter(i, kFillLetters.substr(static_cast<std::size_t>(k), 1));
  }
  return {placed, direction, start};
}

std::uint64_t clockSeed(double secondsSinceMidnight) {
  if (!(secondsSinceMidnight > 0.0)) return 0;  // also NaN
  secondsSinceMidnight = std::min(secondsSinceMidnight, 1e12);
  // Whole microseconds: two deals within one second still get different seeds.
  return static_cast<std::uint64_t>(std::llround(secondsSinceMidnight * 1e6));
}

}  // namespace board
