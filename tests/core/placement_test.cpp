// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using board::columnOf;
using board::kCells;
using board::kColumns;
using board::rowOf;

// Row and column steps from one letter to the next in reading order, for directions 1 to 8.
struct Step {
  int row;
  int column;
};
constexpr Step kSteps[9] = {{0, 0},  {-1, 0}, {1, 0}, {0, 1},  {0, -1},
                            {-1, 1}, {1, -1}, {1, 1}, {-1, -1}};

// Where the start cell ends, written from rows and columns rather than from the scans.
int expectedStart(int d, int length, int start) {
  const int r0 = rowOf(start);
  const int c0 = columnOf(start);
  const int L = length;
  int row = r0;
  int column = c0;
  switch (d) {
    case 1:
      row = std::max(r0, L - 1);
      break;
    case 2:
      row = std::min(r0, 12 - L);
      break;
    case 3:
      column = std::min(c0, 15 - L);
      break;
    case 4:
      column = c0 == 0 ? L - 1 : (c0 < L ? L : c0);
      break;
    case 5:
    case 6:
      row = std::max(r0, L - 1);
      column = std::min(c0, 15 - L);
      break;
    default:
      row = r0 < 12 - L ? r0 : (c0 == 0 ? 12 - L : 11 - L);
      column = std::min(c0, 15 - L);
      break;
  }
  return row * kColumns + column;
}

bool startHoldsLastLetter(int d) {
  return d == 6 || d == 8;
}

// Checks that the cells are inside the grid and each follows the one before by the step of d.
void expectStraightLine(const std::vector<int>& cells, int d, const std::string& where) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    ASSERT_GE(cells[k], 0) << where;
    ASSERT_LT(cells[k], kCells) << where;
    if (k == 0) continue;
    EXPECT_EQ(rowOf(cells[k]) - rowOf(cells[k - 1]), kSteps[d].row) << where << " letter " << k;
    EXPECT_EQ(columnOf(cells[k]) - columnOf(cells[k - 1]), kSteps[d].column)
        << where << " letter " << k;
  }
}

std::string label(int d, int length, int start) {
  return "direction " + std::to_string(d) + ", length " + std::to_string(length) + ", start " +
         std::to_string(start);
}

TEST(Placement, MaxLength) {
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(board::maxLength(d), 12) << d;
  for (int d = 5; d <= 8; ++d) EXPECT_EQ(board::maxLength(d), 8) << d;
}

// Every direction, every length it takes and every start cell: the scans land where the
// row and column formulas say, and the word lies on one straight line inside the grid.
TEST(Placement, ScansAgreeWithTheRowAndColumnFormulasEverywhere) {
  for (int d = 1; d <= 8; ++d) {
    for (int length = 1; length <= board::maxLength(d); ++length) {
      for (int start = 0; start < kCells; ++start) {
        const std::string where = label(d, length, start);
        const int fitted = board::fitStart(length, d, start);
        ASSERT_EQ(fitted, expectedStart(d, length, start)) << where;

        const std::vector<int> cells = board::placementCells(length, d, start);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(length)) << where;
        expectStraightLine(cells, d, where);
        EXPECT_EQ(startHoldsLastLetter(d) ? cells.back() : cells.front(), fitted) << where;
      }
    }
  }
}

TEST(Placement, EdgeCases) {
  struct Case {
    int d;
    int length;
    int start;
    std::vector<int> cells;
  } cases[] = {
      {1, 5, 7, {67, 52, 37, 22, 7}},
      {2, 5, 170, {110, 125, 140, 155, 170}},
      {3, 5, 13, {10, 11, 12, 13, 14}},
      {3, 5, 14, {10, 11, 12, 13, 14}},
      {4, 5, 15, {19, 18, 17, 16, 15}},
      {4, 5, 16, {20, 19, 18, 17, 16}},
      {4, 5, 19, {20, 19, 18, 17, 16}},
      {4, 5, 20, {20, 19, 18, 17, 16}},
      {5, 4, 3, {48, 34, 20, 6}},
      {6, 4, 3, {6, 20, 34, 48}},
      {5, 8, 179, {172, 158, 144, 130, 116, 102, 88, 74}},
      {6, 8, 179, {74, 88, 102, 116, 130, 144, 158, 172}},
      {7, 4, 120, {120, 136, 152, 168}},
      {7, 4, 121, {106, 122, 138, 154}},
      {7, 4, 170, {110, 126, 142, 158}},
      {8, 4, 121, {154, 138, 122, 106}},
      // Twelve letters up or down fill the start cell's column.
      {1, 12, 3, {168, 153, 138, 123, 108, 93, 78, 63, 48, 33, 18, 3}},
      {2, 12, 170, {5, 20, 35, 50, 65, 80, 95, 110, 125, 140, 155, 170}},
      {3, 12, 14, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {4, 12, 15, {26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15}},
      {4, 12, 16, {27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16}},
      // One letter stays put, except on the bottom row beyond column 0 for 7 and 8.
      {1, 1, 0, {0}},
      {3, 1, 179, {179}},
      {4, 1, 15, {15}},
      {5, 1, 14, {14}},
      {7, 1, 165, {165}},
      {7, 1, 170, {155}},
      {8, 1, 179, {164}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(board::placementCells(c.length, c.d, c.start), c.cells)
        << label(c.d, c.length, c.start);
  }
}

// How often the edges of the grid are reached over the 180 start cells.
TEST(Placement, EdgeUseOverAllStartCells) {
  auto count = [](int d, int length, auto reaches) {
    int n = 0;
    for (int start = 0; start < kCells; ++start) {
      if (reaches(board::placementCells(length, d, start))) ++n;
    }
    return n;
  };
  for (int length = 1; length <= 12; ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    EXPECT_EQ(count(4, length, [](const auto& c) { return columnOf(c.back()) == 0; }), 12);
    EXPECT_EQ(count(3, length, [](const auto& c) { return columnOf(c.back()) == 14; }),
              12 * length);
    if (length > 8) continue;
    EXPECT_EQ(count(7, length, [](const auto& c) { return rowOf(c.back()) == 11; }), length);
    EXPECT_EQ(count(5, length, [](const auto& c) { return rowOf(c.back()) == 0; }), 15 * length);
  }
}

// Longer words than a direction takes, a start cell off the grid or a direction that does not
// exist never lead to a cell outside the grid.
TEST(Placement, OutOfDomainStaysInsideTheGrid) {
  for (int d = 1; d <= 8; ++d) {
    for (int length = board::maxLength(d) + 1; length <= 40; ++length) {
      for (int start = 0; start < kCells; ++start) {
        const std::string where = label(d, length, start);
        const std::vector<int> cells = board::placementCells(length, d, start);
        ASSERT_EQ(cells, board::placementCells(board::maxLength(d), d, start)) << where;
        expectStraightLine(cells, d, where);
      }
    }
  }
  EXPECT_EQ(board::placementCells(5, 0, -10), board::placementCells(5, 1, 0));
  EXPECT_EQ(board::placementCells(5, 9, 500), board::placementCells(5, 8, 179));
  EXPECT_TRUE(board::placementCells(-3, 3, 50).empty());
  for (int d : {-1, 0, 9, 100}) {
    for (int start : {-200, -1, 180, 1000}) {
      expectStraightLine(board::placementCells(40, d, start), std::clamp(d, 1, 8),
                         label(d, 40, start));
    }
  }
}

class PlacementWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kCells; ++i) {
      cells.setLetter(i, "Q");
      cells.setState(i, board::CellState::Free);
      cells.setColour(i, 0x123456);
    }
  }

  // Cells whose letter, state or colour differ from what SetUp wrote.
  std::vector<int> changed() const {
    std::vector<int> out;
    for (int i = 0; i < kCells; ++i) {
      if (cells.letter(i) != "Q" || cells.state(i) != board::CellState::Free ||
          cells.colour(i) != 0x123456) {
        out.push_back(i);
      }
    }
    return out;
  }

  board::MemoryCells cells;
};

TEST_F(PlacementWrite, WritesCharactersAsUnfoundAndNothingElse) {
  // Direction 6 holds the last letter in the start cell: reading order runs down-left.
  EXPECT_EQ(board::PlaceWord(cells, {"W", "Ö", " ", "7"}, board::DownLeft, 3), 4);
  const int expected[] = {6, 20, 34, 48};
  const char* letters[] = {"W", "Ö", " ", "7"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cells.letter(expected[k]), letters[k]);
    EXPECT_EQ(cells.state(expected[k]), board::CellState::Unfound);
    EXPECT_EQ(cells.colour(expected[k]), 0x123456);
  }
  EXPECT_EQ(changed(), std::vector<int>(std::begin(expected), std::end(expected)));
}

TEST_F(PlacementWrite, EmptyWordWritesNothing) {
  for (int d = 1; d <= 8; ++d) {
    for (int start : {0, 14, 15, 90, 165, 179}) {
      EXPECT_EQ(board::PlaceWord(cells, {}, d, start), 0);
      EXPECT_EQ(board::fitStart(0, d, start), start);
    }
  }
  EXPECT_TRUE(changed().empty());
}

TEST_F(PlacementWrite, LongWordIsCutToTheDirectionsLongest) {
  std::vector<std::string> word;
  for (char c = 'A'; c <= 'Z'; ++c) word.emplace_back(1, c);
  EXPECT_EQ(board::PlaceWord(cells, word, board::UpRight, 179), 8);
  EXPECT_EQ(changed(), (std::vector<int>{74, 88, 102, 116, 130, 144, 158, 172}));
  EXPECT_EQ(cells.letter(172), "A");
  EXPECT_EQ(cells.letter(74), "H");

  SetUp();
  EXPECT_EQ(board::PlaceWord(cells, word, board::Down, 0), 12);
  EXPECT_EQ(changed().size(), 12u);
  EXPECT_EQ(cells.letter(165), "L");
}

}  // namespace
