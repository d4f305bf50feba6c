// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/jump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Direction = board::Compass;
using board::kCells;
using board::kColumns;
using board::MemoryCells;

int at(int row, int column) {
  return row * kColumns + column;
}

// A board of dots with the given letters placed.
MemoryCells board(std::initializer_list<std::pair<int, const char*>> letters) {
  MemoryCells cells;
  for (int i = 0; i < kCells; ++i) cells.setLetter(i, ".");
  for (const auto& [cell, letter] : letters) cells.setLetter(cell, letter);
  return cells;
}

TEST(LetterJump, GoesOnInReadingOrderAndWrapsFromTheLastCellToTheFirst) {
  const MemoryCells cells = board({{at(0, 3), "A"}, {at(5, 1), "A"}, {at(11, 14), "A"}});
  struct Case {
    int from;
    int to;
  };
  const Case cases[] = {
      {at(0, 0), at(0, 3)},   {at(0, 3), at(5, 1)},     {at(5, 1), at(11, 14)},
      {at(11, 14), at(0, 3)}, {at(11, 13), at(11, 14)}, {at(6, 0), at(11, 14)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board::nextWithLetter(cells, c.from, "A"), c.to) << "from " << c.from;
    EXPECT_EQ(board::nextWithLetter(cells, c.from, "a"), c.to) << "lower case, from " << c.from;
  }
}

TEST(LetterJump, ALetterOnTheBoardOnceStaysAndOneNotOnItGivesNothing) {
  const MemoryCells cells = board({{at(4, 4), "Q"}});
  EXPECT_EQ(board::nextWithLetter(cells, at(4, 4), "Q"), at(4, 4));
  EXPECT_EQ(board::nextWithLetter(cells, at(4, 4), "Z"), std::nullopt);
  EXPECT_EQ(board::nextWithLetter(cells, at(4, 4), ""), std::nullopt);
  EXPECT_EQ(board::nextWithLetter(cells, -1, "Q"), std::nullopt);
  EXPECT_EQ(board::nextWithLetter(cells, kCells, "Q"), std::nullopt);
}

TEST(LetterJump, LettersBeyondAToZAreFoundAsTheBoardShowsThem) {
  const MemoryCells cells = board({{at(2, 2), "É"}, {at(3, 3), "Ж"}, {at(7, 7), "ß"}});
  EXPECT_EQ(board::nextWithLetter(cells, 0, "é"), at(2, 2));
  EXPECT_EQ(board::nextWithLetter(cells, 0, "ж"), at(3, 3));
  EXPECT_EQ(board::nextWithLetter(cells, 0, "ß"), at(7, 7));
  EXPECT_EQ(board::nextWithLetter(cells, 0, "E"), std::nullopt);
}

TEST(NeighbourJump, FindsEachOfTheEightDirections) {
  struct Case {
    int cell;
    Direction direction;
  };
  const Case cases[] = {
      {at(4, 5), Direction::Up},    {at(4, 6), Direction::UpRight},
      {at(5, 6), Direction::Right}, {at(6, 6), Direction::DownRight},
      {at(6, 5), Direction::Down},  {at(6, 4), Direction::DownLeft},
      {at(5, 4), Direction::Left},  {at(4, 4), Direction::UpLeft},
  };
  for (const Case& c : cases) {
    const MemoryCells cells = board({{c.cell, "P"}, {at(3, 5), "P"}, {at(5, 7), "P"}});
    const auto step = board::neighbourWithLetter(cells, at(5, 5), "p");
    ASSERT_TRUE(step) << c.cell;
    EXPECT_EQ(step->cell, c.cell);
    EXPECT_EQ(step->direction, c.direction);
  }
  EXPECT_EQ(board::neighbourWithLetter(board({{at(3, 5), "P"}}), at(5, 5), "P"), std::nullopt);
}

// Cells past an edge are no neighbours: the board does not wrap from one row's end to the next.
TEST(NeighbourJump, CornersAndEdgesHaveNoNeighboursBeyondThem) {
  struct Case {
    int around;
    int letter;  // the only P, in the row before or after, across the edge
  };
  const Case cases[] = {
      {at(0, 0), at(11, 14)}, {at(0, 0), at(1, 14)}, {at(0, 14), at(1, 0)}, {at(11, 0), at(10, 14)},
      {at(11, 14), at(0, 0)}, {at(5, 0), at(4, 14)}, {at(5, 14), at(6, 0)}, {at(0, 7), at(11, 7)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board::neighbourWithLetter(board({{c.letter, "P"}}), c.around, "P"), std::nullopt)
        << c.around << " " << c.letter;
  }
  const MemoryCells corner = board({{at(0, 1), "P"}, {at(1, 1), "P"}, {at(1, 0), "P"}});
  board::NeighbourRound round;
  EXPECT_EQ(round.next(corner, at(0, 0), "P")->direction, Direction::Right);
  EXPECT_EQ(round.next(corner, at(0, 1), "P")->direction, Direction::DownRight);
  EXPECT_EQ(round.next(corner, at(1, 1), "P")->direction, Direction::Down);
  EXPECT_EQ(round.next(corner, at(1, 0), "P")->direction, Direction::Right);
}

TEST(NeighbourRound, PressedAgainGoesClockwiseFromUpRoundTheCellItStartedFrom) {
  const MemoryCells cells = board({{at(4, 5), "P"}, {at(5, 6), "P"}, {at(6, 4), "P"}});
  board::NeighbourRound round;
  int cursor = at(5, 5);
  const int expected[] = {at(4, 5), at(5, 6), at(6, 4), at(4, 5)};
  for (const int cell : expected) {
    const auto step = round.next(cells, cursor, "P");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->cell, cell);
    cursor = step->cell;
  }
  // Another letter, or the cursor moved elsewhere, starts round the cursor.
  EXPECT_EQ(round.next(cells, cursor, "Z"), std::nullopt);
  EXPECT_EQ(round.next(cells, at(5, 5), "P")->cell, at(4, 5));
  round.reset();
  // Gone on round (5, 5) this would be Right; round the cursor it is DownRight.
  EXPECT_EQ(round.next(cells, at(4, 5), "P")->direction, Direction::DownRight);
}

// A found cell keeps its letter, so it is a place to go as any other.
TEST(NeighbourRound, ASingleNeighbourIsFoundOnEveryPress) {
  const MemoryCells cells = board({{at(8, 8), "Ö"}});
  board::NeighbourRound round;
  for (int press = 0; press < 3; ++press) {
    const auto step = round.next(cells, press == 0 ? at(7, 7) : at(8, 8), "ö");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->cell, at(8, 8));
    EXPECT_EQ(step->direction, Direction::DownRight);
  }
}

}  // namespace
