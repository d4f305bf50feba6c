// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/puzzlesheet.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <map>
#include <memory>

#include "lists/worksheet.h"
#include "wordlists/listfile.h"
#include "wordlists/textlist.h"

namespace puzzlesheet {

namespace {

// Letters a puzzle of automatically chosen length may hold, in tenths of its cells: enough for
// the words to cross and leave room for fill letters between them.
constexpr int kLetterTenths = 7;

std::string quoted(const std::string& written) {
  return textlist::quotedLine(written);
}

// The cast matters where char is signed: the bytes of a UTF-8 letter beyond ASCII would be
// negative there and count as below 32.
bool holdsControl(std::string_view line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
}

// Reads words one at a time, refusing those that cannot be hidden and merging repeats.
class Reader {
 public:
  // A word beyond the most a list holds is checked but not kept.
  void take(std::size_t line, std::string_view written, bool keep = true) {
    const std::string word(written);
    // Every sentence about the word begins with its line and the word as written; most words
    // need none.
    const auto said = [&] { return "line " + std::to_string(line) + ": " + quoted(word); };
    if (holdsControl(written)) {
      out.refused.add(said() + " holds a control character");
      return;
    }
    // Length is judged by grid cells, not bytes or characters as written, so spaces and hyphens do
    // not count towards the limits below.
    const std::vector<std::string> letters = puzzle::gridLetters(written);
    if (letters.empty()) {
      out.refused.add(said() + " has no letters to hide");
      return;
    }
    if (letters.size() == 1) {
      out.refused.add(said() + " has one letter; a word to find needs two or more");
      return;
    }
    // A word may pass this and still be too long for the size chosen; that shows up when plan
    // tries to place it.
    if (letters.size() > static_cast<std::size_t>(puzzle::kLargestSide)) {
      out.refused.add(said() + " has " + std::to_string(letters.size()) +
                      " letters; the largest grid is " + std::to_string(puzzle::kLargestSide) +
                      " across");
      return;
    }
    // This comes after the refusals, so that words past the limit still have their errors
    // reported, but they are neither stored nor compared with earlier ones.
    if (!keep) return;
    std::string key;
    // Two words are the same if their grid letters are, however they are written: "ice cream" and
    // "Icecream" merge. The separator keeps the bounds between cells in the key.
    for (const auto& l : letters) key += l + '\n';
    // The value is the index the word will get if it is new, taken before push_back. For a repeat,
    // try_emplace leaves the first entry alone, so the note points back to the first line that had
    // these letters.
    const auto [at, added] = seen_.try_emplace(std::move(key), out.words.size());
    if (!added) {
      const Word& first = out.words[at->second];
      const std::string also = first.written == word
                                   ? " is on line " + std::to_string(first.line) + " too"
                                   : " has the same letters as " + quoted(first.written) +
                                         " on line " + std::to_string(first.line);
      out.notes.add(said() + also + "; it is hidden and listed once");
      return;
    }
    out.words.push_back({word, line});
  }

  Words out;

 private:
  std::map<std::string, std::size_t> seen_;
};

std::string named(const std::vector<Word>& words, std::size_t w) {
  return quoted(words[w].written) + " (line " + std::to_string(words[w].line) + ")";
}

// "A", "A and B", "A, B and C", at most ten named.
std::string namesOf(const std::vector<Word>& words, const std::vector<int>& which) {
  constexpr std::size_t kNamed = 10;
  std::string out;
  // Twelve words come out as ten separated by commas and then "and 2 more"; with ten or fewer,
  // "and" goes before the last one instead.
  const std::size_t shown = std::min(which.size(), kNamed);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) out += (i + 1 == shown && which.size() <= kNamed) ? " and " : ", ";
    out += named(words, static_cast<std::size_t>(which[i]));
  }
  if (which.size() > shown) out += " and " + std::to_string(which.size() - shown) + " more";
  return out;
}

std::string sizeText(puzzle::Size size) {
  return std::to_string(size.columns) + " x " + std::to_string(size.rows);
}

// Turns a failure into a sentence for the user. The failure holds indexes into the words that were
// placed together, so words must be that part alone and not the whole list. canSplit adds the
// advice to use fewer words per puzzle.
std::string describe(const puzzle::Failure& failure, const std::vector<Word>& words,
                     puzzle::Size size, bool canSplit) {
  switch (failure.why) {
    case puzzle::Failure::Why::ReadsTwice: {
      const std::string word = named(words, static_cast<std::size_t>(failure.words.front()));
      const std::string where = failure.hosts.size() == 1
                                    ? " reads twice inside " + namesOf(words, failure.hosts)
                                    : " reads inside both " + namesOf(words, failure.hosts);
      return word + where + ", so it cannot be found in one place: leave one of them out";
    }
    case puzzle::Failure::Why::CannotFill:
      return "the grid cannot be filled with the words' own letters without making another copy "
             "of a word: add words with other letters";
    case puzzle::Failure::Why::DoesNotFit:
      break;
  }
  const bool one = failure.words.size() == 1;
  std::string out = namesOf(words, failure.words) + (one ? " does" : " do") + " not fit in a " +
                    sizeText(size) + " grid" + (words.size() > 1 ? " with the other words" : "");
  if (failure.grow) {
    out += "; a " + sizeText(*failure.grow) + " grid takes them all (--size " +
           std::to_string(failure.grow->columns) + "x" + std::to_string(failure.grow->rows) + ")";
    if (canSplit && words.size() > 1) out += ", or give a puzzle fewer words (--words)";
  } else {
    out += "; no grid up to " + sizeText({puzzle::kLargestSide, puzzle::kLargestSide}) +
           " takes them all";
    if (canSplit && words.size() > 1) out += ": give a puzzle fewer words (--words)";
  }
  return out;
}

std::vector<std::string> writtenOf(const std::vector<Word>& words, const Part& part) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < part.count; ++i) out.push_back(words[part.first + i].written);
  return out;
}

// The generator is made afresh from the part's seed on each call, so the same words, part and
// options give the same puzzle. This lets plan test a part and drop the puzzle, and hide make it
// again later.
puzzle::Result hidePart(const std::vector<Word>& words, const Part& part, const Options& options,
                        bool findGrowth) {
  rnd::Generator random(part.seed);
  return puzzle::place(writtenOf(words, part), options.size, options.directions, random,
                       findGrowth);
}

// The order a reader looks words up in, from ICU's root collation: the same on every machine.
class ReaderOrder {
 public:
  ReaderOrder() {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open("", &status));
    // Without a collator the comparison falls back to byte order, so sorting works in either case.
    if (U_FAILURE(status)) collator_.reset();
  }
  bool operator()(const std::string& a, const std::string& b) const {
    if (!collator_) return a < b;
    // ICU functions return at once if the status passed in already holds an error, so it starts at
    // zero for each call.
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        ucol_strcollUTF8(collator_.get(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                         static_cast<int32_t>(b.size()), &status);
    // Words that collate as equal are ordered by their bytes, so the result does not depend on
    // their order in the list.
    if (U_FAILURE(status) || r == UCOL_EQUAL) return a < b;
    return r == UCOL_LESS;
  }

 private:
  struct Close {
    void operator()(UCollator* c) const { ucol_close(c); }
  };
  std::unique_ptr<UCollator, Close> collator_;
};

}  // namespace

void Messages::add(std::string sentence) {
  // The count goes up for each sentence while only the first kKept are stored, so a caller can
  // tell how many were left out.
  if (++count <= kKept) kept.push_back(std::move(sentence));
}

Words fromText(std::string_view text) {
  Reader reader;
  std::size_t inText = 0;
  std::size_t firstBeyondFull = 0;
  textlist::forEachLine(text, [&](std::size_t line, std::string_view written) {
    // Each line handed over counts towards the limit, including those that are refused or merged,
    // so the limit applies to the text and not to the words kept.
    const bool beyond = ++inText > static_cast<std::size_t>(listfile::kMaxWords);
    if (beyond && firstBeyondFull == 0) firstBeyondFull = line;
    reader.take(line, written, !beyond);
  });
  if (firstBeyondFull > 0) {
    textlist::Refusal full;
    // The refusal names the first line past the limit, but is added after the loop because it also
    // gives the total, which is known only then.
    full.line = firstBeyondFull;
    full.wordsInText = inText;
    reader.out.refused.add(textlist::describe(full));
  }
  // The explicit move is needed: out is a member of a local object, which a plain return would
  // copy.
  return std::move(reader.out);
}

Words fromList(const std::vector<std::string>& words) {
  Reader reader;
  for (std::size_t i = 0; i < words.size(); ++i) reader.take(i + 2, words[i]);
  return std::move(reader.out);
}

int defaultWordsPerPuzzle(puzzle::Size size, int pageHolds) {
  // One word for every nine cells, unless the page holds fewer: a 15 x 15 grid gives 225 / 9 = 25.
  // At least 1 is returned, even when the page holds none.
  return std::max(1, std::min(size.cells() / 9, pageHolds));
}

// Splits the list, in order, into parts that have each been shown to place successfully. It is all
// or nothing: if one part fails for good, parts is emptied and problem says why. An empty list
// gives an empty plan without a problem.
Plan plan(const std::vector<Word>& words, const Options& options,
          const std::function<void(std::size_t, std::size_t)>& progress) {
  Plan out;
  rnd::Generator seeds(options.seed);
  const std::size_t n = words.size();
  // At least 1, since the number of puzzles is found by dividing by it.
  const auto most = static_cast<std::size_t>(std::max(1, options.wordsPerPuzzle));
  // A list that fits one puzzle, or one split as asked, is hidden as given or not at all.
  const bool fixed = options.asked || n <= most;
  // A 15 x 15 grid has 225 cells, which allows 225 * 7 / 10 = 157 letters.
  const std::size_t letterBudget =
      static_cast<std::size_t>(options.size.cells()) * kLetterTenths / 10;
  for (std::size_t first = 0; first < n;) {
    const std::size_t remaining = n - first;
    // Both divisions round up, to spread the words evenly instead of leaving a short last puzzle.
    // Fifty words at 20 a puzzle need 3 puzzles and are split 17, 17 and 16. The shares are worked
    // out again for each part, so words dropped from one are spread over those after it.
    const std::size_t puzzles = (remaining + most - 1) / most;
    Part part{first, (remaining + puzzles - 1) / puzzles,
              (std::uint64_t{seeds.next()} << rnd::kBits) | seeds.next()};
    // The budget trims a part before the first attempt, which saves placements that have little
    // chance. It is not applied to a fixed split, where the number of words must stay as asked.
    if (!fixed) {
      std::size_t letters = 0;
      for (std::size_t i = 0; i < part.count; ++i)
        letters += puzzle::gridLetters(words[first + i].written).size();
      // The count is lowered before it is used as an index, so the letters taken off are those of
      // the word just dropped. One word is left even if it exceeds the budget alone.
      while (part.count > 1 && letters > letterBudget)
        letters -= puzzle::gridLetters(words[first + --part.count].written).size();
    }
    while (true) {
      // The search for a larger grid is costly, so it is asked for only where a failure will be
      // reported. In a flexible split a failure usually just means trying again with fewer words.
      const puzzle::Result result = hidePart(words, part, options, fixed);
      if (result.puzzle) break;
      if (fixed || part.count == 1) {
        std::vector<Word> partWords(
            words.begin() + static_cast<std::ptrdiff_t>(first),
            words.begin() + static_cast<std::ptrdiff_t>(first + part.count));
        // A flexible part was tried without the search for a larger size, so the last word left is
        // placed once more, with the same seed, to learn which size would take it.
        const puzzle::Failure failure =
            fixed ? result.failure : hidePart(words, part, options, true).failure;
        out.problem = describe(failure, partWords, options.size, !options.asked);
        // The range is added only when the list has more than one part, and counts words from 1 in
        // the whole list.
        if (n > part.count) {
          out.problem = "in the puzzle of words " + std::to_string(first + 1) + " to " +
                        std::to_string(first + part.count) + ": " + out.problem;
        }
        out.parts.clear();
        return out;
      }
      // Words that cannot share a puzzle go to the next one; so do the last words of a puzzle
      // they do not fit in.
      if (result.failure.why == puzzle::Failure::Why::ReadsTwice) {
        // Indexes count from the start of the part, so a count equal to the highest one involved
        // drops that word and those after it. If word 3 lies inside words 5 and 9, the part keeps
        // 0 to 8, and 9 opens the next one.
        int last = result.failure.words.front();
        for (const int h : result.failure.hosts) last = std::max(last, h);
        part.count = static_cast<std::size_t>(last);
      } else {
        // Takes off an eighth, or one word at least: 40 becomes 35, and 5 becomes 4. Part sizes
        // therefore shrink quickly while large and the loop still reaches 1.
        part.count -= std::max<std::size_t>(1, part.count / 8);
      }
    }
    out.parts.push_back(part);
    // Moves on by the number of words actually placed, so any that were cut off start the next
    // part.
    first += part.count;
    if (progress) progress(first, n);
  }
  return out;
}

// The part has to come from plan with the same words and options. That run placed it with the same
// seed, so a puzzle is there to take out.
puzzle::Puzzle hide(const std::vector<Word>& words, const Part& part, const Options& options) {
  puzzle::Result result = hidePart(words, part, options, false);
  return std::move(*result.puzzle);
}

std::string instructions(const puzzle::Puzzle& puzzle, const puzzle::Directions& directions) {
  const std::size_t n = puzzle.words.size();
  std::string out = n == 1 ? "Find the word." : "Find the " + std::to_string(n) + " words.";
  std::vector<std::string> ways;
  // With backwards allowed the wording drops the sense of direction, as "left to right" would be
  // untrue. Medium reads "left to right, top to bottom or diagonally", hard "across, down or
  // diagonally, forwards or backwards".
  if (directions.right) ways.emplace_back(directions.backwards ? "across" : "left to right");
  if (directions.down) ways.emplace_back(directions.backwards ? "down" : "top to bottom");
  if (directions.diagonal) ways.emplace_back("diagonally");
  out += " They run ";
  for (std::size_t i = 0; i < ways.size(); ++i) {
    if (i > 0) out += i + 1 == ways.size() ? " or " : ", ";
    out += ways[i];
  }
  out += directions.backwards ? ", forwards or backwards." : ".";
  const std::vector<int> allowed = puzzle::allowedDirections(directions);
  // Counts the words whose direction is not among those allowed, which can happen when a word is
  // hidden inside another. Pupils are told the number, since the sentence before would otherwise
  // mislead them.
  const auto backwards =
      std::count_if(puzzle.words.begin(), puzzle.words.end(), [&](const auto& w) {
        return std::find(allowed.begin(), allowed.end(), w.place.direction) == allowed.end();
      });
  if (backwards == 1) out += " One reads backwards inside another word.";
  if (backwards > 1) out += " " + std::to_string(backwards) + " read backwards inside other words.";
  return out;
}

// Rows and columns are printed from 1, to match the numbers beside the grid on the key page.
std::string keyLine(const puzzle::Puzzle& puzzle, std::size_t word) {
  const puzzle::Hidden& w = puzzle.words[word];
  std::string out = w.written + ": row " + std::to_string(w.place.row + 1) + ", column " +
                    std::to_string(w.place.column + 1) + ", " +
                    worksheet::directionName(w.place.direction);
  if (w.inside >= 0)
    out += " (inside " + puzzle.words[static_cast<std::size_t>(w.inside)].written + ")";
  return out;
}

// Gives indexes into puzzle.words, not the words themselves, so callers can look up places as
// well. For List that is the order given, and for None nothing.
std::vector<std::size_t> bankOrder(const puzzle::Puzzle& puzzle, Bank bank) {
  std::vector<std::size_t> order;
  if (bank == Bank::None) return order;
  for (std::size_t i = 0; i < puzzle.words.size(); ++i) order.push_back(i);
  if (bank == Bank::Sorted) {
    const ReaderOrder less;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return less(puzzle.words[a].written, puzzle.words[b].written);
    });
  }
  return order;
}

std::string directionsName(const puzzle::Directions& directions) {
  // The named sets are tested first, so right and down together give "easy", while right, down and
  // backwards match no set and give "right,down,backwards". The names are those parseDirections
  // knows.
  if (directions == puzzle::kEasy) return "easy";
  if (directions == puzzle::kMedium) return "medium";
  if (directions == puzzle::kHard) return "hard";
  std::string out;
  const auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!out.empty()) out += ',';
    out += name;
  };
  add(directions.right, "right");
  add(directions.down, "down");
  add(directions.diagonal, "diagonal");
  add(directions.backwards, "backwards");
  return out;
}

}  // namespace puzzlesheet
