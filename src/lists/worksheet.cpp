#include "lists/worksheet.h"

#include <algorithm>

#include "board/deal.h"
#include "board/placement.h"
#include "common/random.h"

namespace worksheet {

Sheet deal(std::string name, const std::vector<std::string>& words, int level, std::uint64_t seed) {
  Sheet sheet;
  sheet.name = std::move(name);
  sheet.level = std::clamp(level, kLowestLevel, kHighestLevel);
  sheet.seed = seed;
  sheet.boards.reserve(words.size());
  rnd::Generator seeds(seed);
  rnd::Generator random;
  board::MemoryCells cells;
  for (const auto& word : words) {
    // 48 bits of seed for each board, from two 24-bit values.
    const std::uint64_t boardSeed = (std::uint64_t{seeds.next()} << rnd::kBits) | seeds.next();
    const board::Deal dealt =
        board::dealBoard(cells, word, board::directionsForLevel(sheet.level), 0, random, boardSeed);
    Board b;
    b.word = word;
    b.cells = board::placementCells(dealt.length, dealt.direction, dealt.start);
    b.direction = dealt.direction;
    for (int i = 0; i < board::kCells; ++i)
      b.letters[static_cast<std::size_t>(i)] = cells.letter(i);
    sheet.boards.push_back(std::move(b));
  }
  return sheet;
}

std::string directionName(int direction) {
  switch (direction) {
    case board::Up:
      return "up";
    case board::Down:
      return "down";
    case board::Right:
      return "right";
    case board::Left:
      return "left";
    case board::UpRight:
      return "up-right";
    case board::DownLeft:
      return "down-left";
    case board::DownRight:
      return "down-right";
    case board::UpLeft:
      return "up-left";
    default:
      return {};
  }
}

std::string keyLine(const Board& board) {
  if (board.cells.empty()) return board.word + ": no letters to find";
  const int first = board.cells.front();
  return board.word + ": row " + std::to_string(board::rowOf(first) + 1) + ", column " +
         std::to_string(board::columnOf(first) + 1) + ", " + directionName(board.direction);
}

}  // namespace worksheet
