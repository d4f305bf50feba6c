// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet of puzzles: a list's words read for puzzles, split in list order into puzzles that
// each fit one page, each hidden from a seed of its own, and the texts its pages and key print.
// Pure: worksheetpdf draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/puzzle.h"

namespace puzzlesheet {

// A word of the list and the line of the file it came from.
struct Word {
  std::string written;
  std::size_t line = 0;
};

// At most this many refusals and notes are kept with their sentences; the rest are counted.
constexpr std::size_t kKept = 100;

struct Messages {
  std::vector<std::string> kept;  // the first kKept sentences, each beginning with its line
  std::size_t count = 0;          // how many there were in all
  void add(std::string sentence);
};

struct Words {
  std::vector<Word> words;  // in the list's order, each set of letters once
  Messages refused;         // lines that cannot be hidden; when any, no sheet may be made
  Messages notes;           // words given twice, hidden and listed once
};

// The words of UTF-8 text, one a line, read by the import's rules (blank lines skipped, spaces and
// tabs around a word trimmed, at most listfile::kMaxWords words), keeping every character a
// word holds. Refused: a line holding a control character, and a word with fewer than two letters
// or more letters than the largest grid is wide, in capitals by the casing rules.
Words fromText(std::string_view text, const casing::Rules& rules = {});

// The words of a list file, the first on line 2 (after the count), by the same rules.
Words fromList(const std::vector<std::string>& words, const casing::Rules& rules = {});

// How the words of a list become puzzles.
struct Options {
  puzzle::Size size;
  puzzle::Directions directions = puzzle::kMedium;
  int wordsPerPuzzle = 25;  // the most one puzzle takes (what its page holds, or as asked)
  // Whether the number was asked for. Where it was not, a puzzle whose words do not fit together
  // passes its last words on to the next puzzle; where it was, that is reported.
  bool asked = false;
  std::uint64_t seed = 0;
  // The seed was taken from the clock: advice names it, so that following it plans the same.
  bool seedFromClock = false;
  casing::Rules casing = {};  // how the words are written in the grid's capitals
  // Where a word does not fit and the number was not asked for: the words per puzzle the sheet
  // would take at a larger size, 0 where that size does not fit its page; none keeps the number.
  std::function<int(puzzle::Size)> wordsAt = {};
};

// The words per puzzle where none is asked for: as many as fill about a ninth of the cells,
// within what a page holds.
int defaultWordsPerPuzzle(puzzle::Size size, int pageHolds);

// One puzzle: words [first, first + count) of the list, hidden from its seed.
struct Part {
  std::size_t first = 0;
  std::size_t count = 0;
  std::uint64_t seed = 0;
};

struct Plan {
  std::vector<Part> parts;
  std::string problem;  // when not empty, why the words cannot all be hidden; there are no parts
};

// Splits the words into puzzles in list order, as even in length as the limit allows, and hides
// each once to see that it can be. progress(wordsDone, words) is called after each puzzle.
// Where a split left to it meets a word that fits in no puzzle of the size, the problem names
// every such word and the smallest size, as large each way, at which the whole list is planned.
Plan plan(const std::vector<Word>& words, const Options& options,
          const std::function<void(std::size_t, std::size_t)>& progress = {});

// The puzzle of one part, as plan() found it.
puzzle::Puzzle hide(const std::vector<Word>& words, const Part& part, const Options& options);

// "Find the 20 words. They run left to right, top to bottom or diagonally.", with a sentence more
// when a word reads backwards inside another although backwards is not allowed.
std::string instructions(const puzzle::Puzzle& puzzle, const puzzle::Directions& directions);

// "WORD: row R, column C, DIRECTION", counted from 1 at the top left; "(inside HOST)" follows for a
// word hidden inside another.
std::string keyLine(const puzzle::Puzzle& puzzle, std::size_t word);

enum class Bank { Sorted, List, None };

// The words of the bank in the order printed: sorted as a reader looks words up (accents and case
// after the plain letter, the same on every machine), in the list's order, or none.
std::vector<std::size_t> bankOrder(const puzzle::Puzzle& puzzle, Bank bank);

// "easy", "medium", "hard", or the comma list of the directions, for the footer.
std::string directionsName(const puzzle::Directions& directions);

// "15 x 15".
std::string sizeText(puzzle::Size size);
// Whether English says "an" before the size ("an 8 x 8", "an 11 x 11").
bool takesAn(puzzle::Size size);

// The title a teacher would give a list of this name: "animals" is "Animals", "farm_animals"
// "Farm animals".
std::string titleOf(std::string_view name, const casing::Rules& rules = {});

}  // namespace puzzlesheet
