// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list read for puzzles, split into puzzles in the list's order, and the texts around them.
#include "lists/puzzlesheet.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

// Drops the line numbers so that a test can compare just the texts; the order is kept.
Words writtenOf(const std::vector<puzzlesheet::Word>& words) {
  Words out;
  for (const auto& w : words) out.push_back(w.written);
  return out;
}

std::vector<puzzlesheet::Word> numbered(const Words& words) {
  std::vector<puzzlesheet::Word> out;
  for (std::size_t i = 0; i < words.size(); ++i) out.push_back({words[i], i + 1});
  return out;
}

TEST(PuzzleSheet, ReadsEveryWordATeacherWrites) {
  const std::string text =
      "\xEF\xBB\xBF"
      "o'clock\r\n"
      "  T-shirt \r\n"
      "\r\n"
      "ice cream\n"
      "école\n"
      "Straße\n"
      "1999\n"
      "a\n"
      "tab\there\x01\n"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE\n"
      "CAT\n"
      "cat\n"
      "C-A-T\n"
      "CAT\n";
  const puzzlesheet::Words read = puzzlesheet::fromText(text);
  EXPECT_EQ(writtenOf(read.words),
            (Words{"o'clock", "T-shirt", "ice cream", "école", "Straße", "CAT"}));
  EXPECT_EQ(read.words[5].line, 11u);
  // A refused word is quoted in a form that can be printed: the tab and the \x01 each show as "?",
  // and the word of 31 letters is cut after 30 and ends in dots. Digits are no letters, so "1999"
  // has none.
  EXPECT_EQ(read.refused.kept,
            (Words{"line 7: \"1999\" has no letters to hide",
                   "line 8: \"a\" has one letter; a word to find needs two or more",
                   "line 9: \"tab?here?\" holds a control character",
                   "line 10: \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD...\" has 31 letters; the largest "
                   "grid is 30 across"}));
  // Words count as the same when their letters match, whatever their case or hyphens. Each repeat
  // is a note and not a refusal, and names the first line that held the word, here 11. An exact
  // repeat gets a wording of its own.
  EXPECT_EQ(
      read.notes.kept,
      (Words{"line 12: \"cat\" has the same letters as \"CAT\" on line 11; it is hidden and "
             "listed once",
             "line 13: \"C-A-T\" has the same letters as \"CAT\" on line 11; it is hidden and "
             "listed once",
             "line 14: \"CAT\" is on line 11 too; it is hidden and listed once"}));

  // A list file's words are on the lines after its count.
  const puzzlesheet::Words list = puzzlesheet::fromList({"OWL", "R2", "WREN"});
  EXPECT_EQ(writtenOf(list.words), (Words{"OWL", "WREN"}));
  EXPECT_EQ(list.words[1].line, 4u);
  EXPECT_EQ(list.refused.kept,
            Words{"line 3: \"R2\" has one letter; a word to find needs two or more"});
}

TEST(PuzzleSheet, KeepsAFewRefusalsAndCountsTheRest) {
  std::string text;
  // Each line is refused for having no letters. The count must reach the full 20000 while the
  // messages kept stop at kKept, so they stay few however long the text is.
  for (int i = 0; i < 20000; ++i) text += "42\n";
  const puzzlesheet::Words read = puzzlesheet::fromText(text);
  EXPECT_EQ(read.refused.count, 20000u);
  EXPECT_EQ(read.refused.kept.size(), puzzlesheet::kKept);

  std::string full;
  // One word more than the limit of 32767. The lines all hold the same word, yet the limit is
  // still passed: it counts the words in the text, repeats too. The one refusal names the line
  // where the limit is passed.
  for (int i = 0; i < 32768; ++i) full += "AB\n";
  EXPECT_EQ(puzzlesheet::fromText(full).refused.kept,
            Words{"line 32768: a list can hold at most 32767 words, and the text holds 32768"});
}

// Words with 8 letters each that share no three letters in a row, so none lies inside another.
Words distinctWords(std::size_t n) {
  Words out;
  // The fixed seed gives the same words on every run, so a failing split can be repeated.
  rnd::Generator random(99);
  while (out.size() < n) {
    std::string w(8, 'A');
    for (char& c : w) c = static_cast<char>('A' + rnd::below(random, 26));
    out.push_back(w);
  }
  return out;
}

TEST(PuzzleSheet, SplitsALongListInItsOrderIntoEvenPuzzles) {
  // With asked false, perPuzzle is the most a puzzle gets: 51 words at 25 need three puzzles, and
  // these share the words evenly as 17 each, not 25, 25 and 1. With asked true, 20 words at 7 give
  // 7, 7 and 6.
  const struct {
    const char* what;
    std::size_t words;
    int perPuzzle;
    bool asked;
    std::vector<std::size_t> counts;
  } cases[] = {
      {"one puzzle", 20, 25, false, {20}},
      {"as even as may be", 51, 25, false, {17, 17, 17}},
      {"as asked", 20, 7, true, {7, 7, 6}},
  };
  for (const auto& c : cases) {
    const puzzlesheet::Options options{
        .size = {15, 15}, .wordsPerPuzzle = c.perPuzzle, .asked = c.asked, .seed = 3};
    const auto words = numbered(distinctWords(c.words));
    const puzzlesheet::Plan plan = puzzlesheet::plan(words, options);
    ASSERT_TRUE(plan.problem.empty()) << c.what << ": " << plan.problem;
    std::vector<std::size_t> counts;
    // Where the next part has to start. For 51 words the parts start at 0, 17 and 34, so a gap, an
    // overlap or a changed order fails the check on first.
    std::size_t next = 0;
    for (const auto& part : plan.parts) {
      EXPECT_EQ(part.first, next) << c.what;
      next += part.count;
      counts.push_back(part.count);
      // hide takes the whole word list and picks its share by the part's first and count, so the
      // same list must go to plan and hide.
      const puzzle::Puzzle p = puzzlesheet::hide(words, part, options);
      ASSERT_EQ(p.words.size(), part.count) << c.what;
      EXPECT_EQ(p.words.front().written, words[part.first].written) << c.what;
    }
    EXPECT_EQ(counts, c.counts) << c.what;
  }
}

TEST(PuzzleSheet, AListSplitOnItsOwnPassesOnWhatCannotShareAPuzzle) {
  // BANANA and ANA cannot share a grid; long words overfill one.
  Words list = distinctWords(30);
  // ANA reads in BANANA from its second and from its fourth letter, so it would have no single
  // place to be found. The two stand at indexes 3 and 5, near enough to fall into one part of 16
  // words.
  list[3] = "BANANA";
  list[5] = "ANA";
  // These words grow to 10 letters. Sixteen of them bring 160 letters to a 12 x 12 grid of 144
  // cells.
  for (std::size_t i = 10; i < 30; ++i) list[i] = list[i] + "QZ";
  const auto words = numbered(list);
  const puzzlesheet::Options options{.size = {12, 12}, .wordsPerPuzzle = 16, .seed = 5};
  const puzzlesheet::Plan plan = puzzlesheet::plan(words, options);
  ASSERT_TRUE(plan.problem.empty()) << plan.problem;
  std::size_t covered = 0;
  for (const auto& part : plan.parts) {
    // A part covers the indexes from first up to, but not including, first + count. It holds both
    // words when it starts at 3 or before and ends past 5; a part of 0 to 4 passes, since 5 < 5 is
    // false.
    EXPECT_FALSE(part.first <= 3 && 5 < part.first + part.count) << "BANANA and ANA together";
    covered += part.count;
  }
  // Smaller parts must not lose words: the counts still add up to the whole list.
  EXPECT_EQ(covered, list.size());
}

TEST(PuzzleSheet, SaysWhyTheWordsCannotBeHidden) {
  const struct {
    const char* what;
    Words words;
    puzzlesheet::Options options;
    std::string says;
  } cases[] = {
      {"a word too long for the size",
       {"CAT", "ABCDEFGHIJKLMNOPQ"},
       {.size = {15, 15}, .directions = puzzle::kEasy, .seed = 1},
       "\"ABCDEFGHIJKLMNOPQ\" (line 2) does not fit in a 15 x 15 grid with the other words; a 17 "
       "x 17 grid takes them all (--size 17x17), or give a puzzle fewer words (--words)"},
      {"one word alone, too long for any size",
       {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"},
       {.size = {30, 30}, .seed = 1},
       "\"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD...\" (line 1) does not fit in a 30 x 30 grid; no grid "
       "up to 30 x 30 takes them all"},
      {"a word twice inside another",
       {"BANANA", "ANA"},
       {.size = {15, 15}, .seed = 1},
       "\"ANA\" (line 2) reads twice inside \"BANANA\" (line 1), so it cannot be found in one "
       "place: leave one of them out"},
      {"in one puzzle of several, as asked",
       {"OWL", "WREN", "BANANA", "ANA"},
       {.size = {15, 15}, .wordsPerPuzzle = 2, .asked = true, .seed = 1},
       "in the puzzle of words 3 to 4: \"ANA\" (line 4) reads twice inside \"BANANA\" (line 3)"},
      {"one word of a puzzle of one, as asked",
       {"OWL", "ABCDEFGHIJKLMNOPQ"},
       {.size = {15, 15},
        .directions = puzzle::kEasy,
        .wordsPerPuzzle = 1,
        .asked = true,
        .seed = 1},
       "in the puzzle of word 2: \"ABCDEFGHIJKLMNOPQ\" (line 2) does not fit in a 15 x 15 grid; a "
       "17 x 17 grid takes them all (--size 17x17)"},
      {"a size read with \"an\"",
       {"CAT", "ABCDEFGHIJ"},
       {.size = {8, 8}, .directions = puzzle::kEasy, .seed = 1},
       "\"ABCDEFGHIJ\" (line 2) does not fit in an 8 x 8 grid with the other words; a 10 x 10 grid "
       "takes them all (--size 10x10)"},
      {"a word inside two others",
       {"PLANT", "OWL", "ELEPHANT", "ANT"},
       {.size = {15, 15}, .seed = 1},
       "\"ANT\" (line 4) reads inside both \"PLANT\" (line 1) and \"ELEPHANT\" (line 3)"},
  };
  for (const auto& c : cases) {
    const puzzlesheet::Plan plan = puzzlesheet::plan(numbered(c.words), c.options);
    EXPECT_TRUE(plan.parts.empty()) << c.what;
    EXPECT_EQ(plan.problem.substr(0, c.says.size()), c.says) << c.what;
  }
}

TEST(PuzzleSheet, PrintsInstructionsKeyLinesAndBank) {
  const puzzlesheet::Options options{.size = {8, 8}, .seed = 11};
  const auto words = numbered({"STAR", "RAT", "Éclair", "eagle", "Frog", "zebra", "Apple"});
  const puzzlesheet::Plan plan = puzzlesheet::plan(words, options);
  ASSERT_EQ(plan.parts.size(), 1u) << plan.problem;
  const puzzle::Puzzle p = puzzlesheet::hide(words, plan.parts[0], options);

  EXPECT_EQ(puzzlesheet::instructions(p, puzzle::kMedium),
            "Find the 7 words. They run left to right, top to bottom or diagonally. One reads "
            "backwards inside another word.");
  EXPECT_EQ(puzzlesheet::instructions(p, puzzle::kHard),
            "Find the 7 words. They run across, down or diagonally, forwards or backwards.");
  EXPECT_EQ(puzzlesheet::instructions(p, puzzle::Directions{.down = true}).substr(0, 41),
            "Find the 7 words. They run top to bottom.");

  const std::vector<puzzlesheet::Word> one = numbered({"HEDGEHOG"});
  const puzzlesheet::Options alone{.size = {8, 8}, .directions = puzzle::kEasy, .seed = 1};
  const puzzlesheet::Plan onePlan = puzzlesheet::plan(one, alone);
  ASSERT_EQ(onePlan.parts.size(), 1u) << onePlan.problem;
  EXPECT_EQ(
      puzzlesheet::instructions(puzzlesheet::hide(one, onePlan.parts[0], alone), puzzle::kEasy),
      "Find the word. It runs left to right or top to bottom.");

  const puzzle::Place& rat = p.words[1].place;
  EXPECT_EQ(puzzlesheet::keyLine(p, 1), "RAT: row " + std::to_string(rat.row + 1) + ", column " +
                                            std::to_string(rat.column + 1) + ", " +
                                            (rat.direction == 4   ? "left"
                                             : rat.direction == 1 ? "up"
                                             : rat.direction == 6 ? "down-left"
                                                                  : "up-left") +
                                            " (inside STAR)");

  const auto names = [&](puzzlesheet::Bank bank) {
    Words out;
    for (const std::size_t i : puzzlesheet::bankOrder(p, bank)) out.push_back(p.words[i].written);
    return out;
  };
  EXPECT_EQ(names(puzzlesheet::Bank::Sorted),
            (Words{"Apple", "eagle", "Éclair", "Frog", "RAT", "STAR", "zebra"}));
  EXPECT_EQ(names(puzzlesheet::Bank::List), writtenOf(words));
  EXPECT_TRUE(names(puzzlesheet::Bank::None).empty());

  EXPECT_EQ(puzzlesheet::directionsName(puzzle::kMedium), "medium");
  EXPECT_EQ(puzzlesheet::directionsName({.right = true, .backwards = true}), "right,backwards");
}

}  // namespace
