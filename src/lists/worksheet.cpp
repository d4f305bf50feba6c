// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lists/worksheet.h"

#include <algorithm>

#include "board/deal.h"
#include "board/placement.h"
#include "common/random.h"
#include "common/translate.h"

namespace worksheet {

// Turns a word list into letter boards, one a word, and puts their answers into words for the key.
// deal() runs a Dealer to the end, while a caller that draws as it goes can call next() until
// done(). The Dealer keeps a reference to the list, so the list must outlive it.
Dealer::Dealer(const std::vector<std::string>& words, int level, std::uint64_t seed)
    : words_(words),
      directions_(board::directionsForLevel(std::clamp(level, kLowestLevel, kHighestLevel))),
      seeds_(seed) {}

Board Dealer::next() {
  // There is no bounds check here: the caller must see done() return false before each call.
  const std::string& word = words_[next_++];
  // 48 bits of seed for each board, from two 24-bit values.
  const std::uint64_t boardSeed = (std::uint64_t{seeds_.next()} << rnd::kBits) | seeds_.next();
  const board::Deal dealt = board::dealBoard(cells_, word, directions_, 0, random_, boardSeed);
  Board b;
  b.word = word;
  b.cells = board::placementCells(dealt.length, dealt.direction, dealt.start);
  b.direction = dealt.direction;
  // The letters are copied out because cells_ is used again for the next board.
  for (int i = 0; i < board::kCells; ++i) b.letters[static_cast<std::size_t>(i)] = cells_.letter(i);
  return b;
}

Sheet deal(std::string name, const std::vector<std::string>& words, int level, std::uint64_t seed) {
  Sheet sheet;
  sheet.name = std::move(name);
  // Clamped as in the Dealer, so the sheet names the level really dealt: 9 becomes 4 and 0 becomes
  // 1.
  sheet.level = std::clamp(level, kLowestLevel, kHighestLevel);
  sheet.seed = seed;
  sheet.boards.reserve(words.size());
  for (Dealer dealer(words, level, seed); !dealer.done();) sheet.boards.push_back(dealer.next());
  return sheet;
}

std::string directionName(int direction) {
  switch (direction) {
    case board::Up:
      return i18n::tr("up");
    case board::Down:
      return i18n::tr("down");
    case board::Right:
      return i18n::tr("right");
    case board::Left:
      return i18n::tr("left");
    case board::UpRight:
      return i18n::tr("up-right");
    case board::DownLeft:
      return i18n::tr("down-left");
    case board::DownRight:
      return i18n::tr("down-right");
    case board::UpLeft:
      return i18n::tr("up-left");
    default:
      return {};
  }
}

std::string keyLine(const Board& board) {
  if (board.cells.empty()) return i18n::format(i18n::tr("%1: no letters to find"), {board.word});
  const int first = board.cells.front();
  return i18n::format(i18n::tr("%1: row %2, column %3, %4"),
                      {board.word, std::to_string(board::rowOf(first) + 1),
                       std::to_string(board::columnOf(first) + 1), directionName(board.direction)});
}

}  // namespace worksheet
