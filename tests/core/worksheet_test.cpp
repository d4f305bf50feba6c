// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's boards and key: dealt by the game's deal, told truly, the same for one seed.
#include "lists/worksheet.h"

#include <gtest/gtest.h>

#include <set>

#include "board/deal.h"
#include "board/placement.h"
#include "common/utf8.h"

namespace {

using Words = std::vector<std::string>;

// Indexed by direction, 1 to 8; entry 0 is never a direction. The order must match that of the
// names: up, down, right, left, up-right, down-left, down-right, up-left.
constexpr int kSteps[9][2] = {{0, 0},  {-1, 0}, {1, 0}, {0, 1},  {0, -1},
                              {-1, 1}, {1, -1}, {1, 1}, {-1, -1}};  // row, column

// Follows a key line on the board's letters: reads as many letters as the word has.
std::string spelled(const worksheet::Board& b, std::size_t length) {
  const std::string line = worksheet::keyLine(b);
  int row = 0, column = 0;
  char direction[16] = {};
  // The search runs from the end, so a word that itself held ": row " would not mislead it.
  const auto colon = line.rfind(": row ");
  EXPECT_EQ(
      std::sscanf(line.c_str() + colon, ": row %d, column %d, %15s", &row, &column, direction), 3)
      << line;
  // d ends at 9 when no name matches. The check then fails, and the loop below reads nothing, so
  // kSteps is not read past its end.
  int d = 1;
  while (d <= 8 && worksheet::directionName(d) != direction) ++d;
  EXPECT_LE(d, 8) << line;
  std::string out;
  for (std::size_t k = 0; k < length && d <= 8; ++k) {
    // The key line counts rows and columns from 1, the board from 0.
    const int r = row - 1 + kSteps[d][0] * static_cast<int>(k);
    const int c = column - 1 + kSteps[d][1] * static_cast<int>(k);
    if (r < 0 || r >= board::kRows || c < 0 || c >= board::kColumns) return out + "<off the board>";
    out += b.letters[static_cast<std::size_t>(r * board::kColumns + c)];
  }
  return out;
}

TEST(Worksheet, KeyLeadsToTheWordOnItsBoard) {
  const Words words = {"cat", "HEDGEHOG", "ABCDEFGHIJKL", "X", "R2-D2", "OWL", "OWL"};
  for (int level = 1; level <= 4; ++level) {
    const worksheet::Sheet sheet = worksheet::deal("Mixed", words, level, 99);
    ASSERT_EQ(sheet.boards.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      const worksheet::Board& b = sheet.boards[i];
      EXPECT_EQ(b.word, words[i]) << "printed as the list holds it";
      const std::string upper = utf8::toUpper(words[i]);
      // The key shows the word as written, but the board holds it in upper case. The words here
      // are plain ASCII, so the size in bytes is also the number of letters.
      EXPECT_EQ(spelled(b, upper.size()), upper) << worksheet::keyLine(b);
      EXPECT_EQ(b.cells.size(), upper.size());
      for (const std::string& letter : b.letters) {
        ASSERT_EQ(letter.size(), 1u);
      }
    }
  }
}

TEST(Worksheet, KeyLineNamesRowColumnAndDirection) {
  worksheet::Board b;
  b.word = "LYNX";
  b.direction = board::DownLeft;
  // Each step down-left adds 14, one row of 15 cells less one column. Cell 6 is in the first row
  // at index 6, which is printed as row 1, column 7.
  b.cells = board::placementCells(4, board::DownLeft, 3);  // cells 6, 20, 34, 48
  EXPECT_EQ(worksheet::keyLine(b), "LYNX: row 1, column 7, down-left");
  b.cells.clear();
  EXPECT_EQ(worksheet::keyLine(b), "LYNX: no letters to find");
  const char* names[] = {"up",       "down",      "right",      "left",
                         "up-right", "down-left", "down-right", "up-left"};
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(worksheet::directionName(d), names[d - 1]);
}

TEST(Worksheet, DirectionsFollowTheLevelAsInTheGame) {
  Words words(200, "OTTER");
  // Adds 60 long words after the 200 short ones. So many deals let every allowed direction turn
  // up, and the fixed seed keeps the result the same on each run.
  words.resize(260, "NIGHTINGALE");  // more than 8 letters: rows and columns at every level
  for (int level = 1; level <= 4; ++level) {
    std::set<int> shortWays, longWays;
    for (const auto& b : worksheet::deal("L", words, level, 5).boards)
      (b.word.size() > 8 ? longWays : shortWays).insert(b.direction);
    EXPECT_EQ(static_cast<int>(shortWays.size()), board::directionsForLevel(level)) << level;
    // With the count above, this shows that the short words use exactly the directions from 1 up
    // to the level's number: as many different ones as the highest of them.
    EXPECT_EQ(*shortWays.rbegin(), board::directionsForLevel(level)) << level;
    EXPECT_EQ(longWays, (std::set<int>{1, 2, 3, 4})) << level;
  }
}

TEST(Worksheet, SameSeedSameSheet) {
  const Words words = {"ANT", "BEE", "CAT", "DOG"};
  // Joins the letters of all boards in order, so one comparison covers the whole sheet.
  const auto letters = [](const worksheet::Sheet& s) {
    std::vector<std::string> all;
    for (const auto& b : s.boards) all.insert(all.end(), b.letters.begin(), b.letters.end());
    return all;
  };
  const auto a = worksheet::deal("L", words, 4, 123);
  EXPECT_EQ(letters(a), letters(worksheet::deal("L", words, 4, 123)));
  // A change of the seed alone, or of the level alone, must change the letters.
  EXPECT_NE(letters(a), letters(worksheet::deal("L", words, 4, 124)));
  EXPECT_NE(letters(a), letters(worksheet::deal("L", words, 3, 123)));
  // The boards differ from one another: each has a seed of its own.
  EXPECT_NE(worksheet::deal("L", {"ANT", "ANT"}, 4, 1).boards[0].letters,
            worksheet::deal("L", {"ANT", "ANT"}, 4, 1).boards[1].letters);
}

}  // namespace
