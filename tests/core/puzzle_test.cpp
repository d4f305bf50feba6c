// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Many words in one grid: each reads exactly once, where the puzzle says, in a direction it
// allows; the fill is the words' own letters; and what cannot be hidden is said, not dropped.
#include "lists/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/placement.h"
#include "common/utf8.h"

namespace {

using Words = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

// Two places are compared as sets of cells, because a palindrome such as LEVEL can be reported
// from either end and would otherwise list the same cells in reverse order.
Cells sorted(Cells cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// Every property a pupil and a teacher rely on, checked from the grid itself.
void expectEachWordOnce(const puzzle::Puzzle& p, const puzzle::Directions& directions,
                        const std::string& what) {
  // The cell lookups below rely on a full grid, so a wrong size ends the check here. A failed
  // ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(p.grid.size(), static_cast<std::size_t>(p.size.cells())) << what;
  // Letters are held as strings because one cell may hold several code points, such as a consonant
  // with its mark.
  std::set<std::string> wordLetters;
  for (const auto& w : p.words) wordLetters.insert(w.letters.begin(), w.letters.end());
  for (const std::string& cell : p.grid) {
    EXPECT_TRUE(wordLetters.contains(cell)) << what << ": a fill letter no word has: " << cell;
    const auto codes = utf8::codePoints(cell);
    ASSERT_FALSE(codes.empty()) << what;
    // Only the first code point has to be a letter, since the marks that follow it in a cell are
    // not letters themselves.
    EXPECT_TRUE(utf8::isLetter(codes.front())) << what << ": not a letter: " << cell;
  }
  const std::vector<int> allowed = puzzle::allowedDirections(directions);
  for (const auto& w : p.words) {
    // The whole grid is searched afresh instead of trusting the recorded place, so a copy made by
    // chance through fill letters or crossing words is caught as a second reading.
    const std::vector<puzzle::Place> found = puzzle::findAll(p.grid, p.size, w.letters);
    ASSERT_EQ(found.size(), 1u) << what << ": " << w.written << " reads " << found.size()
                                << " times";
    EXPECT_EQ(sorted(puzzle::cellsOf(found[0])), sorted(puzzle::cellsOf(w.place)))
        << what << ": " << w.written << " is not where the key says";
    std::string spelled;
    for (const auto& [r, c] : puzzle::cellsOf(w.place)) spelled += p.at(r, c);
    std::string letters;
    for (const auto& l : w.letters) letters += l;
    // The letters are joined in the order of the recorded place, so this also fails when the right
    // cells are recorded with the wrong direction, which the sorted comparison above cannot see.
    EXPECT_EQ(spelled, letters) << what << ": the key's place spells something else";
    // A negative value means the word has a line of its own, and only then must its direction be
    // an allowed one. A word inside another follows its host and may run backwards even when the
    // chosen directions have no backwards.
    if (w.inside < 0) {
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), w.place.direction), allowed.end())
          << what << ": " << w.written << " runs " << w.place.direction;
    } else {
      // The value of inside is the host's index in the same word list, and each cell of the inner
      // word must be among the host's cells.
      const Cells host = puzzle::cellsOf(p.words[static_cast<std::size_t>(w.inside)].place);
      for (const auto& cell : puzzle::cellsOf(w.place))
        EXPECT_NE(std::find(host.begin(), host.end(), cell), host.end())
            << what << ": " << w.written << " is not inside its host";
    }
  }
}

// A new generator is made for each call, so a result depends only on the arguments; the default
// seed keeps the tables below repeatable.
puzzle::Result hidden(const Words& words, puzzle::Size size, puzzle::Directions directions,
                      std::uint64_t seed = 1) {
  rnd::Generator random(seed);
  return puzzle::place(words, size, directions, random);
}

// The cases are those where a second reading is easiest to create: short words, palindromes,
// crowded grids and words within words. CAT and cat have the same grid letters, so both can read
// exactly once only by sharing one place. The same holds for T-shirt and TSHIRT.
TEST(Puzzle, HidesEveryWordExactlyOnce) {
  const struct {
    const char* what;
    Words words;
    puzzle::Size size;
    puzzle::Directions directions;
  } cases[] = {
      {"a class list",
       {"BADGER",  "BEAVER",   "CAMEL",     "CHEETAH", "DOLPHIN",  "ELEPHANT", "FERRET",
        "GIRAFFE", "HEDGEHOG", "KANGAROO",  "LEOPARD", "LLAMA",    "MEERKAT",  "MOLE",
        "OTTER",   "PANDA",    "PORCUPINE", "RACCOON", "SQUIRREL", "TIGER"},
       {15, 15},
       puzzle::kMedium},
      {"crowded: words must cross",
       {"CAT", "ACT", "TACO", "COAT", "OCTA", "TAO", "COT"},
       {6, 6},
       puzzle::kHard},
      {"two-letter words, which fill letters easily repeat",
       {"AT", "IN", "ON", "UP", "TO", "IT", "IS", "AN", "AS", "GO", "NO", "SO"},
       {6, 6},
       puzzle::kEasy},
      {"inside another word", {"ELEPHANT", "ANT", "PHAN", "LEPH"}, {10, 10}, puzzle::kEasy},
      {"inside another, only backwards", {"STAR", "RAT", "RATS"}, {8, 8}, puzzle::kMedium},
      {"palindromes", {"LEVEL", "NOON", "ANNA", "RACECAR"}, {8, 8}, puzzle::kHard},
      {"the same letters twice", {"CAT", "cat", "T-shirt", "TSHIRT"}, {8, 8}, puzzle::kEasy},
      {"letters only in the grid",
       {"o'clock", "T-shirt", "ice cream", "R2-D2"},
       {10, 10},
       puzzle::kMedium},
      {"beyond ASCII",
       {"école", "Straße", "привет", "λόγος", "niño", "Müller"},
       {10, 10},
       puzzle::kHard},
      {"a wide grid, one way",
       {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "QUIZ", "JAZZ"},
       {26, 6},
       puzzle::Directions{.right = true}},
  };
  for (const auto& c : cases) {
    const puzzle::Result r = hidden(c.words, c.size, c.directions);
    ASSERT_TRUE(r.puzzle) << c.what;
    // The result keeps one entry per input word in input order, also for equal or contained words,
    // so a caller can match them by index.
    ASSERT_EQ(r.puzzle->words.size(), c.words.size()) << c.what;
    for (std::size_t i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(r.puzzle->words[i].written, c.words[i]) << c.what << ": kept as written";
    expectEachWordOnce(*r.puzzle, c.directions, c.what);
  }
}

// ANT reads forwards in ELEPHANT and must share its direction. RAT reads only backwards in STAR,
// so it must run the opposite way although the medium level has no backwards directions.
TEST(Puzzle, WordsInsideOthersAreHiddenThereAndSaySo) {
  const puzzle::Result r = hidden({"ELEPHANT", "ANT", "STAR", "RAT"}, {10, 10}, puzzle::kMedium);
  ASSERT_TRUE(r.puzzle);
  const auto& w = r.puzzle->words;
  EXPECT_EQ(w[0].inside, -1);
  EXPECT_EQ(w[1].inside, 0);
  EXPECT_EQ(w[1].place.direction, w[0].place.direction) << "ANT reads along ELEPHANT";
  EXPECT_EQ(w[3].inside, 2);
  // Opposite directions are numbered in pairs, 1 with 2, 3 with 4 and so on, so an odd number goes
  // up by one and an even one down by one. If STAR runs right, 3, RAT runs left, 4, and 4 - 1
  // gives 3 again.
  EXPECT_EQ(w[3].place.direction % 2 == 1 ? w[3].place.direction + 1 : w[3].place.direction - 1,
            w[2].place.direction)
      << "RAT reads back along STAR";
}

// A bulk check of random class-sized lists: every seed hides every word once.
TEST(Puzzle, TwentyWordListsFitFifteenByFifteen) {
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    // The word list has its own generator, so drawing the words does not shift the random stream
    // used for placing them.
    rnd::Generator words(seed + 100);
    Words list(20);
    for (auto& word : list) {
      // Lengths run from 3 to 12, so each word fits a line of the 15 by 15 grid.
      word.resize(static_cast<std::size_t>(3 + rnd::below(words, 10)));
      for (char& ch : word) ch = static_cast<char>('A' + rnd::below(words, 26));
    }
    const puzzle::Result r = hidden(list, {15, 15}, puzzle::kHard, seed);
    // A short random word may happen to occur in two others, and no grid can then show it once.
    // That answer is accepted for such a seed, while any other failure stops the test below.
    if (!r.puzzle && r.failure.why == puzzle::Failure::Why::ReadsTwice) continue;
    ASSERT_TRUE(r.puzzle) << "seed " << seed;
    expectEachWordOnce(*r.puzzle, puzzle::kHard, "seed " + std::to_string(seed));
  }
}

// Each failure names the words concerned by index, the hosts that cause a double reading, and a
// larger grid if one would help. ANA starts at the second and the fourth letter of BANANA, and AB
// reads from both ends of ABBA. With AA the only fill letter is A, so every fill would spell the
// word again. A word of 17 letters asks for 17 by 17, but one of 31 gets no suggestion.
TEST(Puzzle, SaysWhatCannotBeHiddenAndNeverDropsAWord) {
  using Why = puzzle::Failure::Why;
  const struct {
    const char* what;
    Words words;
    puzzle::Size size;
    puzzle::Directions directions;
    Why why;
    std::vector<int> words_, hosts;
    std::optional<puzzle::Size> grow;
  } cases[] = {
      {"longer than a line",
       {"CAT", "ABCDEFGHIJKLMNOPQ"},
       {15, 15},
       puzzle::kEasy,
       Why::DoesNotFit,
       {1},
       {},
       puzzle::Size{17, 17}},
      {"longer than the largest grid",
       {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"},
       {30, 30},
       puzzle::kEasy,
       Why::DoesNotFit,
       {0},
       {},
       std::nullopt},
      {"twice inside one word",
       {"BANANA", "ANA"},
       {10, 10},
       puzzle::kHard,
       Why::ReadsTwice,
       {1},
       {0},
       std::nullopt},
      {"forwards and backwards inside one word",
       {"ABBA", "AB"},
       {10, 10},
       puzzle::kHard,
       Why::ReadsTwice,
       {1},
       {0},
       std::nullopt},
      {"inside two words",
       {"ELEPHANT", "PLANT", "ANT"},
       {10, 10},
       puzzle::kHard,
       Why::ReadsTwice,
       {2},
       {0, 1},
       std::nullopt},
      {"one letter to fill with",
       {"AA"},
       {6, 6},
       puzzle::kEasy,
       Why::CannotFill,
       {},
       {},
       std::nullopt},
  };
  for (const auto& c : cases) {
    const puzzle::Result r = hidden(c.words, c.size, c.directions);
    ASSERT_FALSE(r.puzzle) << c.what;
    EXPECT_EQ(r.failure.why, c.why) << c.what;
    EXPECT_EQ(r.failure.words, c.words_) << c.what;
    EXPECT_EQ(r.failure.hosts, c.hosts) << c.what;
    EXPECT_EQ(r.failure.grow, c.grow) << c.what;
  }

  // Too many words for the grid: the ones left over are named, and the grid that takes them.
  Words many;
  // Each word, such as AQWERTYA, has eight letters and so fits a line of the grid exactly. It is
  // the number of words that is too much: 26 words have 208 letters for 64 cells, and shared cells
  // cannot make up for that.
  for (char a = 'A'; a <= 'Z'; ++a) many.push_back(std::string(1, a) + "QWERTY" + a);
  const puzzle::Result r = hidden(many, {8, 8}, puzzle::kMedium);
  ASSERT_FALSE(r.puzzle);
  EXPECT_EQ(r.failure.why, Why::DoesNotFit);
  EXPECT_FALSE(r.failure.words.empty());
  ASSERT_TRUE(r.failure.grow);
  EXPECT_GT(r.failure.grow->columns, 8);
  // The suggested size is tried with the same words, directions and seed, so a suggestion that is
  // merely larger is not enough.
  EXPECT_TRUE(hidden(many, *r.failure.grow, puzzle::kMedium).puzzle) << "the grid it names works";
}

TEST(Puzzle, SameSeedSameGrid) {
  const Words words = {"OWL", "WREN", "HERON", "KESTREL", "SWALLOW", "KITE"};
  // The lambda returns the grid by value, so the copy outlives the temporary result it comes from.
  const auto grid = [&](std::uint64_t seed) {
    return hidden(words, {10, 10}, puzzle::kHard, seed).puzzle->grid;
  };
  EXPECT_EQ(grid(7), grid(7));
  // Without this line, a placement that ignored its seed would pass as well.
  EXPECT_NE(grid(7), grid(8));
}

TEST(Puzzle, GridLettersAreTheWordsLettersInUpperCase) {
  using L = std::vector<std::string>;
  const struct {
    const char* written;
    L letters;
  } cases[] = {
      {"o'clock", {"O", "C", "L", "O", "C", "K"}},
      {"T-shirt", {"T", "S", "H", "I", "R", "T"}},
      {"ice cream", {"I", "C", "E", "C", "R", "E", "A", "M"}},
      {"R2-D2", {"R", "D"}},
      {"1999", {}},
      {"école", {"É", "C", "O", "L", "E"}},
      {"e\xCC\x81t\xC3\xA9", {"É", "T", "É"}},  // a combining accent is composed with its letter
      {"Straße", {"S", "T", "R", "A", "S", "S", "E"}},
      {"привет", {"П", "Р", "И", "В", "Е", "Т"}},
      {"λόγος", {"Λ", "Ο", "Γ", "Ο", "Σ"}},
      {"नमस्ते", {"न", "म", "स्", "ते"}},  // marks stay with their letter
  };
  for (const auto& c : cases) EXPECT_EQ(puzzle::gridLetters(c.written), c.letters) << c.written;
}

TEST(Puzzle, GridCapitalsAreWrittenAsTheLanguageWritesThem) {
  using L = std::vector<std::string>;
  const casing::Rules none;
  const casing::Rules turkish{.language = "tr"};
  const casing::Rules azeri{.language = "az_AZ"};
  const casing::Rules sharpS{.capitalSharpS = true};
  const struct {
    const char* written;
    casing::Rules rules;
    L letters;
  } cases[] = {
      {"Straße", none, {"S", "T", "R", "A", "S", "S", "E"}},
      {"Fuß", none, {"F", "U", "S", "S"}},
      {"weiß", none, {"W", "E", "I", "S", "S"}},
      {"weiß", sharpS, {"W", "E", "I", "ẞ"}},
      {"ΓΆΤΑ", none, {"Γ", "Α", "Τ", "Α"}},
      {"ΣΚΎΛΟΣ", none, {"Σ", "Κ", "Υ", "Λ", "Ο", "Σ"}},
      {"σκύλος", turkish, {"Σ", "Κ", "Υ", "Λ", "Ο", "Σ"}},  // Greek by Greek rules in any language
      {"café-ΓΆΤΑ", none, {"C", "A", "F", "É", "Γ", "Α", "Τ", "Α"}},  // and only the Greek letters
      {"istanbul", none, {"I", "S", "T", "A", "N", "B", "U", "L"}},
      {"istanbul", turkish, {"İ", "S", "T", "A", "N", "B", "U", "L"}},
      {"İstanbul", turkish, {"İ", "S", "T", "A", "N", "B", "U", "L"}},
      {"ılık", turkish, {"I", "L", "I", "K"}},
      {"bilim", azeri, {"B", "İ", "L", "İ", "M"}},
      {"ĳs", none, {"Ĳ", "S"}},
      {"ŉo", none, {"N", "O"}},  // ŉ is ʼN: the apostrophe stays out of the grid
  };
  for (const auto& c : cases) {
    EXPECT_EQ(puzzle::gridLetters(c.written, c.rules), c.letters)
        << c.written << " in " << c.rules.language;
  }
}

TEST(Puzzle, TheFillComesOnlyFromTheCasedLetters) {
  const std::vector<std::string> words = {"Straße", "Fuß", "weiß", "ΓΆΤΑ", "ΣΚΎΛΟΣ", "γάτα"};
  std::set<std::string> cased;
  for (const auto& w : words)
    for (const auto& l : puzzle::gridLetters(w)) cased.insert(l);
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    rnd::Generator random(seed);
    const puzzle::Result r = puzzle::place(words, {12, 12}, puzzle::kHard, random);
    ASSERT_TRUE(r.puzzle) << seed;
    for (const auto& cell : r.puzzle->grid) EXPECT_TRUE(cased.contains(cell)) << cell;
    EXPECT_EQ(r.puzzle->words[0].written, "Straße") << "the bank keeps the word as written";
  }
}

// Names are joined by commas, and a level can be extended, as in "easy,backwards". Backwards adds
// the opposite of each chosen direction, so alone it has nothing to reverse and is refused, as are
// an unknown name, a trailing comma and an empty text.
TEST(Puzzle, DirectionsInTeachersWords) {
  using D = puzzle::Directions;
  const struct {
    const char* text;
    std::optional<D> directions;
    std::vector<int> allowed;
  } cases[] = {
      {"easy", puzzle::kEasy, {board::Right, board::Down}},
      {"medium", puzzle::kMedium, {board::Right, board::Down, board::DownRight, board::UpRight}},
      {"hard", puzzle::kHard, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"right", D{.right = true}, {board::Right}},
      {"diagonal", D{.diagonal = true}, {board::DownRight, board::UpRight}},
      {"down,backwards", D{.down = true, .backwards = true}, {board::Down, board::Up}},
      {"easy,backwards", D{.right = true, .down = true, .backwards = true}, {3, 4, 2, 1}},
      {"backwards", std::nullopt, {}},
      {"left", std::nullopt, {}},
      {"right,", std::nullopt, {}},
      {"", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const auto parsed = puzzle::parseDirections(c.text);
    EXPECT_EQ(parsed, c.directions) << c.text;
    if (parsed) {
      auto allowed = puzzle::allowedDirections(*parsed);
      auto expected = c.allowed;
      // Both lists are sorted because only the set of directions matters here, not the order in
      // which they are returned.
      std::sort(allowed.begin(), allowed.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(allowed, expected) << c.text;
    }
  }
}

}  // namespace
