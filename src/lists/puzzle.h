// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word-search puzzle of many words in one grid. Every word is hidden exactly once: words cross
// where their letters agree, a word that lies inside another is hidden inside it, and the free
// cells are filled with the words' own letters so that no word reads anywhere else, in any of the
// eight directions, forwards or backwards. Pure: the random source is a parameter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/random.h"
#include "lists/casing.h"

namespace puzzle {

constexpr int kSmallestSide = 6;
constexpr int kLargestSide = 30;

struct Size {
  int columns = 15;
  int rows = 15;
  int cells() const { return columns * rows; }
  bool operator==(const Size&) const = default;
};

// The letters a word is hidden with, one grid cell each: its letters alone (spaces, hyphens,
// apostrophes, digits and every other non-letter are left out), composed and in capitals as the
// rules write them (Straße gives S T R A S S E), each with the marks that combine with it.
std::vector<std::string> gridLetters(std::string_view written, const casing::Rules& rules = {});

// The ways words may run, as a teacher names them: right, down, diagonal (down-right and
// up-right), and backwards, which adds the reverse of each of those allowed.
struct Directions {
  bool right = false;
  bool down = false;
  bool diagonal = false;
  bool backwards = false;
  bool operator==(const Directions&) const = default;
};
constexpr Directions kEasy{.right = true, .down = true};
constexpr Directions kMedium{.right = true, .down = true, .diagonal = true};
constexpr Directions kHard{.right = true, .down = true, .diagonal = true, .backwards = true};

// A comma list of right, down, diagonal, backwards, easy, medium and hard, each adding its
// directions; nullopt for an unknown name or a list that allows no direction to run in.
std::optional<Directions> parseDirections(std::string_view text);

// The board::Direction numbers the directions allow.
std::vector<int> allowedDirections(const Directions& directions);

// Where a word reads: its first letter's row and column, counted from 0 at the top left, the
// board::Direction it reads in, and its number of letters.
struct Place {
  int row = 0;
  int column = 0;
  int direction = 0;
  int length = 0;
  bool operator==(const Place&) const = default;
};

// The row and column of each of the place's letters, first letter first.
std::vector<std::pair<int, int>> cellsOf(const Place& place);

struct Hidden {
  std::string written;               // as the list holds it
  std::vector<std::string> letters;  // gridLetters(written)
  Place place;
  int inside = -1;  // the word it is hidden inside, or -1; it may read backwards there, in a
                    // direction not otherwise allowed
};

struct Puzzle {
  Size size;
  std::vector<std::string> grid;  // row by row, one letter a cell
  std::vector<Hidden> words;      // in the order given
  const std::string& at(int row, int column) const {
    return grid[static_cast<std::size_t>(row * size.columns + column)];
  }
};

// Why the words cannot all be hidden, and which of them (indexes into the words given).
struct Failure {
  enum class Why {
    DoesNotFit,  // not all of them fit in the size; grow says what does
    ReadsTwice,  // a word lies more than once inside the others (ANA in BANANA)
    CannotFill,  // no fill letter keeps every word to one place
  };
  Why why = Why::DoesNotFit;
  std::vector<int> words;
  std::vector<int> hosts;    // ReadsTwice: the words it lies inside
  std::optional<Size> grow;  // DoesNotFit: the smallest grid, as large each way, that takes them
};

struct Result {
  std::optional<Puzzle> puzzle;
  Failure failure;  // when there is no puzzle
};

// Hides the words, each of at least two letters, in a grid of the size, in capitals by the rules.
// Words of the same letters are one place: a later one is hidden inside the first. Where they do
// not fit, the grid that would take them is looked for only when asked (it costs placements at
// every larger size).
Result place(const std::vector<std::string>& words, Size size, const Directions& directions,
             rnd::RandomSource& random, bool findGrowth = true, const casing::Rules& rules = {});

// Every place where the letters read in the grid, in any of the eight directions; a place read
// both ways (a palindrome) is given once.
std::vector<Place> findAll(const std::vector<std::string>& grid, Size size,
                           const std::vector<std::string>& letters);

}  // namespace puzzle
