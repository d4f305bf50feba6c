// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A worksheet: one board for each word of a list, dealt by the game's own deal, and its answer
// key. Pure: the PDF is drawn from this by worksheetpdf.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/cells.h"
#include "common/random.h"

namespace worksheet {

struct Board {
  std::string word;                                // as the list holds it
  std::array<std::string, board::kCells> letters;  // row-major, as the main window shows them
  std::vector<int> cells;                          // the word's cells in reading order
  int direction = 0;                               // 1 to 8
};

struct Sheet {
  std::string name;  // the list's name, for the footer
  int level = 4;     // skill level 1 to 4
  std::uint64_t seed = 0;
  std::vector<Board> boards;  // in the list's order
};

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;

// Deals the boards one at a time, in the list's order, so that a long list's sheet is drawn as it
// is dealt. Board i is dealt from a seed taken from a generator seeded with `seed`, so the same
// list, level and seed give the same boards.
class Dealer {
 public:
  Dealer(const std::vector<std::string>& words, int level, std::uint64_t seed);
  bool done() const { return next_ == words_.size(); }
  Board next();

 private:
  const std::vector<std::string>& words_;
  int directions_;
  rnd::Generator seeds_;
  rnd::Generator random_;
  board::MemoryCells cells_;
  std::size_t next_ = 0;
};

// Deals one board for each word with the skill level's directions.
Sheet deal(std::string name, const std::vector<std::string>& words, int level, std::uint64_t seed);

// "up", "down", "right", "left", "up-right", "down-left", "down-right" or "up-left".
std::string directionName(int direction);

// "WORD: row R, column C, DIRECTION": R and C are the first letter's row and column counted from
// 1 at the top left. A word with no letters placed says so instead.
std::string keyLine(const Board& board);

}  // namespace worksheet
