// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/placement.h"

namespace {

using board::kCells;

constexpr std::int32_t kFont = 0x00C08040;
constexpr std::int32_t kGreen = 0x0000FF00;

// The raw value that makes below(n) give k.
std::uint32_t pick(int k, int n) {
  return rnd::Scripted::fromUnit((k + 0.5) / n);
}

// A deal's 182 values: direction, start cell, then one letter index for each cell.
std::vector<std::uint32_t> script(std::uint32_t direction, std::uint32_t start,
                                  const std::vector<int>& fill) {
  std::vector<std::uint32_t> values{direction, start};
  for (int i = 0; i < kCells; ++i) values.push_back(pick(fill[i], 26));
  return values;
}

std::vector<int> fillCycle() {
  std::vector<int> fill(kCells);
  for (int i = 0; i < kCells; ++i) fill[i] = i % 26;
  return fill;
}

std::vector<int> unfoundCells(const board::MemoryCells& cells) {
  std::vector<int> out;
  for (int i = 0; i < kCells; ++i) {
    if (cells.state(i) == board::CellState::Unfound) out.push_back(i);
  }
  return out;
}

// Every cell is either one of the placed cells, holding the word's character with state "0",
// or free ("1") with a capital A to Z; every cell has the font colour.
void expectBoard(const board::MemoryCells& cells, const std::vector<int>& placed,
                 const std::vector<std::string>& word) {
  ASSERT_EQ(placed.size(), word.size());
  std::vector<int> sorted = placed;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(unfoundCells(cells), sorted);
  for (std::size_t k = 0; k < placed.size(); ++k) EXPECT_EQ(cells.letter(placed[k]), word[k]);
  for (int i = 0; i < kCells; ++i) {
    EXPECT_EQ(cells.colour(i), kFont) << i;
    if (cells.state(i) == board::CellState::Unfound) continue;
    const std::string letter = cells.letter(i);
    EXPECT_TRUE(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') << i << ": " << letter;
  }
}

TEST(Deal, ScriptedBoardIsFullyDetermined) {
  board::MemoryCells cells;
  // Direction: below(8) = 2, right. Start: cell 13, moved to 12 so that three letters fit.
  rnd::Scripted random(script(pick(2, 8), pick(13, kCells), fillCycle()));
  const board::Deal deal = board::dealBoard(cells, "cat", 8, kFont, random, 4242);

  EXPECT_EQ(deal.length, 3);
  EXPECT_EQ(deal.direction, board::Right);
  EXPECT_EQ(random.drawn(), 182u);
  EXPECT_EQ(random.seeds(), std::vector<std::uint64_t>{4242});
  expectBoard(cells, {12, 13, 14}, {"C", "A", "T"});
  // The word's cells use up their draws too: cell i always gets value i.
  for (int i = 0; i < kCells; ++i) {
    if (i >= 12 && i <= 14) continue;
    EXPECT_EQ(cells.letter(i), std::string(1, static_cast<char>('A' + i % 26))) << i;
  }
}

TEST(Deal, FillTakesTheWholeRangeOfValues) {
  board::MemoryCells cells;
  std::vector<std::uint32_t> values{0, 0};
  for (int i = 0; i < kCells; ++i) values.push_back(i % 2 ? rnd::kScale - 1 : 0);
  rnd::Scripted random(values);
  board::dealBoard(cells, "", 8, kFont, random, 1);
  EXPECT_EQ(cells.letter(0), "A");
  EXPECT_EQ(cells.letter(1), "Z");
}

// The direction is floor(n * r) + 1, with n = 4 for words of more than 8 characters and
// otherwise the level's number of directions, clamped to 1..8.
TEST(Deal, DirectionFollowsLevelAndWordLength) {
  struct Case {
    int length;
    int allowed;
    int n;
  } cases[] = {
      {0, 2, 2}, {5, 2, 2},  {8, 2, 2}, {5, 4, 4},  {5, 6, 6},  {1, 8, 8}, {8, 8, 8},
      {9, 2, 4}, {12, 2, 4}, {9, 6, 4}, {12, 8, 4}, {20, 8, 4}, {5, 0, 1}, {5, 11, 8},
  };
  std::vector<std::uint32_t> rs;
  for (int j = 0; j < 64; ++j) rs.push_back(static_cast<std::uint32_t>(j) << (rnd::kBits - 6));
  rs.push_back(rnd::kScale - 1);

  for (const auto& c : cases) {
    const std::string word(static_cast<std::size_t>(c.length), 'K');
    std::set<int> seen;
    for (std::uint32_t r : rs) {
      SCOPED_TRACE("length " + std::to_string(c.length) + ", allowed " + std::to_string(c.allowed) +
                   ", r " + std::to_string(r));
      board::MemoryCells cells;
      rnd::Scripted random(script(r, pick(97, kCells), fillCycle()));
      const board::Deal deal = board::dealBoard(cells, word, c.allowed, kFont, random, 7);
      const int expected = static_cast<int>((static_cast<std::uint64_t>(c.n) * r) >> rnd::kBits);
      ASSERT_EQ(deal.direction, expected + 1);
      seen.insert(deal.direction);

      // The unfound cells are exactly those the placement gives for that direction.
      const int placed = std::min(c.length, board::kLongestPlayed);
      EXPECT_EQ(deal.length, placed);
      expectBoard(cells, board::placementCells(placed, deal.direction, 97),
                  std::vector<std::string>(static_cast<std::size_t>(placed), "K"));
      EXPECT_EQ(random.drawn(), 182u);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.n));
  }
}

TEST(Deal, EmptyWordLeavesEveryCellFreeAndRandom) {
  board::MemoryCells cells;
  std::vector<int> fill(kCells);
  for (int i = 0; i < kCells; ++i) fill[i] = (i * 7 + 3) % 26;
  rnd::Scripted random(script(pick(1, 2), pick(0, kCells), fill));
  const board::Deal deal = board::dealBoard(cells, "", 2, kFont, random, 9);
  EXPECT_EQ(deal.length, 0);
  EXPECT_EQ(random.drawn(), 182u);
  expectBoard(cells, {}, {});
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(cells.letter(i)[0], 'A' + fill[i]) << i;
}

// Lower case is placed in capitals (Latin-1 letters too); blanks and digits are placed as they
// are, while the fill only writes capitals.
TEST(Deal, WordCharactersArePlacedInUpperCase) {
  struct Case {
    const char* word;
    std::vector<std::string> placed;
  } cases[] = {
      {"cat", {"C", "A", "T"}}, {"Ärger", {"Ä", "R", "G", "E", "R"}},
      {"été", {"É", "T", "É"}}, {"a 1b", {"A", " ", "1", "B"}},
      {"   ", {" ", " ", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    board::MemoryCells cells;
    // Direction 2 of 2, down, from cell 100.
    rnd::Scripted random(script(pick(1, 2), pick(100, kCells), fillCycle()));
    const board::Deal deal = board::dealBoard(cells, c.word, 2, kFont, random, 1);
    ASSERT_EQ(deal.direction, board::Down);
    EXPECT_EQ(deal.length, static_cast<int>(c.placed.size()));
    expectBoard(cells, board::placementCells(deal.length, board::Down, 100), c.placed);
  }
}

// The reset reaches every cell: letters and states of the previous board and green found letters
// are all replaced.
TEST(Deal, EveryCellIsResetToTheFontColour) {
  board::MemoryCells cells;
  for (int i = 0; i < kCells; ++i) {
    cells.setLetter(i, "?");
    cells.setState(i, i % 3 == 0 ? board::CellState::Unfound : board::CellState::Free);
    cells.setColour(i, kGreen);
  }
  rnd::Scripted random(script(pick(0, 4), pick(60, kCells), fillCycle()));
  const board::Deal deal = board::dealBoard(cells, "word", 4, kFont, random, 3);
  expectBoard(cells, board::placementCells(4, board::Up, 60), {"W", "O", "R", "D"});
  EXPECT_EQ(deal.length, 4);
}

TEST(Deal, LongWordPlacesItsFirstTwelveCharacters) {
  board::MemoryCells cells;
  // Direction: below(4) = 3, left, whatever the level.
  rnd::Scripted random(script(pick(3, 4), pick(0, kCells), fillCycle()));
  const board::Deal deal = board::dealBoard(cells, "abcdefghijklmnopqrst", 2, kFont, random, 5);
  EXPECT_EQ(deal.length, 12);
  EXPECT_EQ(deal.direction, board::Left);
  EXPECT_EQ(random.drawn(), 182u);
  expectBoard(cells, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
              {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"});
}

TEST(Deal, GeneratorGivesTheSameBoardForTheSameSeed) {
  auto deal = [](std::uint64_t seed) {
    board::MemoryCells cells;
    rnd::Generator random(seed + 1000);  // reseeded by the deal
    board::dealBoard(cells, "puzzle", 8, kFont, random, seed);
    std::string board;
    for (int i = 0; i < kCells; ++i)
      board += cells.letter(i) + (cells.state(i) == board::CellState::Free ? "1" : "0");
    return board;
  };
  EXPECT_EQ(deal(12345), deal(12345));
  EXPECT_NE(deal(12345), deal(12346));
}

TEST(Deal, ClockSeedKeepsTheFractionOfTheSecond) {
  EXPECT_EQ(board::clockSeed(0.0), 0u);
  EXPECT_EQ(board::clockSeed(1.5), 1500000u);
  EXPECT_NE(board::clockSeed(43200.25), board::clockSeed(43200.5));
  EXPECT_LT(board::clockSeed(86399.998), board::clockSeed(86399.999));
  EXPECT_EQ(board::clockSeed(-3.0), 0u);
  EXPECT_EQ(board::clockSeed(std::nan("")), 0u);
}

}  // namespace
