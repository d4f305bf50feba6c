// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/puzzlesheet.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <map>
#include <memory>

#include "common/translate.h"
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
  explicit Reader(const casing::Rules& rules) : rules_(rules) {}

  // A word beyond the most a list holds is checked but not kept.
  void take(std::size_t line, std::string_view written, bool keep = true) {
    const std::string word(written);
    // Every sentence about the word begins with its line and the word as written; most words
    // need none, so both are made only for a sentence.
    const auto lineText = [line] { return std::to_string(line); };
    const auto quotedWord = [&word] { return quoted(word); };
    const auto said = [&](const char* pattern) {
      return i18n::format(pattern, {lineText(), quotedWord()});
    };
    if (holdsControl(written)) {
      out.refused.add(said(i18n::tr("line %1: %2 holds a control character")));
      return;
    }
    const std::vector<std::string> letters = puzzle::gridLetters(written, rules_);
    if (letters.empty()) {
      out.refused.add(said(i18n::tr("line %1: %2 has no letters to hide")));
      return;
    }
    if (letters.size() == 1) {
      out.refused.add(
          said(i18n::tr("line %1: %2 has one letter; a word to find needs two or more")));
      return;
    }
    if (letters.size() > static_cast<std::size_t>(puzzle::kLargestSide)) {
      out.refused.add(
          i18n::format(i18n::tr("line %1: %2 has %3 letters; the largest grid is %4 across"),
                       {lineText(), quotedWord(), std::to_string(letters.size()),
                        std::to_string(puzzle::kLargestSide)}));
      return;
    }
    if (!keep) return;
    std::string key;
    for (const auto& l : letters) key += l + '\n';
    const auto [at, added] = seen_.try_emplace(std::move(key), out.words.size());
    if (!added) {
      const Word& first = out.words[at->second];
      const std::string firstLine = std::to_string(first.line);
      out.notes.add(
          first.written == word
              ? i18n::format(
                    i18n::tr("line %1: %2 is on line %3 too; it is hidden and listed once"),
                    {lineText(), quotedWord(), firstLine})
              : i18n::format(i18n::tr("line %1: %2 has the same letters as %3 on line %4; it is "
                                      "hidden and listed once"),
                             {lineText(), quotedWord(), quoted(first.written), firstLine}));
      return;
    }
    out.words.push_back({word, line});
  }

  Words out;

 private:
  casing::Rules rules_;
  std::map<std::string, std::size_t> seen_;
};

std::string named(const std::vector<Word>& words, std::size_t w) {
  return i18n::format(i18n::tr("%1 (line %2)"),
                      {quoted(words[w].written), std::to_string(words[w].line)});
}

// "A", "A and B", "A, B and C", at most ten named.
std::string namesOf(const std::vector<Word>& words, const std::vector<int>& which) {
  constexpr std::size_t kNamed = 10;
  const std::size_t shown = std::min(which.size(), kNamed);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < shown; ++i)
    names.push_back(named(words, static_cast<std::size_t>(which[i])));
  if (which.size() > shown) {
    names.push_back(i18n::format(i18n::trn("%1 more", "%1 more", which.size() - shown),
                                 {std::to_string(which.size() - shown)}));
  }
  return i18n::joined(names);
}

std::string sizeOption(puzzle::Size size) {
  return "--size " + std::to_string(size.columns) + "x" + std::to_string(size.rows);
}

std::string largestText() {
  return sizeText({puzzle::kLargestSide, puzzle::kLargestSide});
}

std::string describe(const puzzle::Failure& failure, const std::vector<Word>& words,
                     puzzle::Size size, bool canSplit) {
  switch (failure.why) {
    case puzzle::Failure::Why::ReadsTwice: {
      const std::string word = named(words, static_cast<std::size_t>(failure.words.front()));
      const char* pattern =
          failure.hosts.size() == 1
              ? i18n::tr(
                    "%1 reads twice inside %2, so it cannot be found in one place: leave one "
                    "of them out")
              : i18n::tr(
                    "%1 reads inside both %2, so it cannot be found in one place: leave one "
                    "of them out");
      return i18n::format(pattern, {word, namesOf(words, failure.hosts)});
    }
    case puzzle::Failure::Why::CannotFill:
      return i18n::tr(
          "the grid cannot be filled with the words' own letters without making another copy of a "
          "word: add words with other letters");
    case puzzle::Failure::Why::DoesNotFit:
      break;
  }
  const std::size_t count = failure.words.size();
  const std::string names = namesOf(words, failure.words);
  const bool an = takesAn(size);
  std::string out =
      words.size() > 1
          ? i18n::format(an ? i18n::trn("%1 does not fit in an %2 grid with the other words",
                                        "%1 do not fit in an %2 grid with the other words", count)
                            : i18n::trn("%1 does not fit in a %2 grid with the other words",
                                        "%1 do not fit in a %2 grid with the other words", count),
                         {names, sizeText(size)})
          : i18n::format(
                an ? i18n::trn("%1 does not fit in an %2 grid", "%1 do not fit in an %2 grid",
                               count)
                   : i18n::trn("%1 does not fit in a %2 grid", "%1 do not fit in a %2 grid", count),
                {names, sizeText(size)});
  const bool split = canSplit && words.size() > 1;
  if (failure.grow) {
    const char* pattern =
        takesAn(*failure.grow)
            ? (split ? i18n::tr("%1; an %2 grid takes them all (%3), or give a puzzle fewer words "
                                "(--words)")
                     : i18n::tr("%1; an %2 grid takes them all (%3)"))
            : (split ? i18n::tr("%1; a %2 grid takes them all (%3), or give a puzzle fewer words "
                                "(--words)")
                     : i18n::tr("%1; a %2 grid takes them all (%3)"));
    return i18n::format(pattern, {out, sizeText(*failure.grow), sizeOption(*failure.grow)});
  }
  const char* pattern = split ? i18n::tr(
                                    "%1; no grid up to %2 takes them all: give a puzzle "
                                    "fewer words (--words)")
                              : i18n::tr("%1; no grid up to %2 takes them all");
  return i18n::format(pattern, {out, largestText()});
}

Plan planParts(const std::vector<Word>& words, const Options& options,
               const std::function<void(std::size_t, std::size_t)>& progress, bool advise);

// Where a split left to plan() meets a word too long for any puzzle of the size: every word of
// the list that does not fit alone (`failed`, the one met, whatever a placement of it alone
// does), and the smallest larger size at which the whole list is planned, words per puzzle as
// the sheet would take them there, so that the advice works.
std::string describeUnfit(const std::vector<Word>& words, const Options& options,
                          std::size_t failed) {
  puzzle::Failure failure;
  for (std::size_t w = 0; w < words.size(); ++w) {
    rnd::Generator random(options.seed);
    const puzzle::Result alone = puzzle::place({words[w].written}, options.size, options.directions,
                                               random, false, options.casing);
    if (!alone.puzzle || w == failed) failure.words.push_back(static_cast<int>(w));
  }
  for (int more = 1;; ++more) {
    Options larger = options;
    larger.size = {std::min(options.size.columns + more, puzzle::kLargestSide),
                   std::min(options.size.rows + more, puzzle::kLargestSide)};
    if (options.wordsAt) larger.wordsPerPuzzle = options.wordsAt(larger.size);
    if (larger.wordsPerPuzzle <= 0) break;
    larger.wordsAt = nullptr;
    if (!planParts(words, larger, {}, false).parts.empty()) {
      failure.grow = larger.size;
      break;
    }
    if (larger.size == puzzle::Size{puzzle::kLargestSide, puzzle::kLargestSide}) break;
  }
  const std::size_t count = failure.words.size();
  const std::string names = namesOf(words, failure.words);
  const std::string size = sizeText(options.size);
  std::string out =
      takesAn(options.size)
          ? i18n::format(
                i18n::trn("%1 does not fit in an %2 grid", "%1 do not fit in an %2 grid", count),
                {names, size})
          : i18n::format(
                i18n::trn("%1 does not fit in a %2 grid", "%1 do not fit in a %2 grid", count),
                {names, size});
  if (!failure.grow) {
    return i18n::format(i18n::tr("%1; no grid up to %2 takes the whole list"),
                        {out, largestText()});
  }
  const std::string advice =
      sizeOption(*failure.grow) +
      (options.seedFromClock ? " --seed " + std::to_string(options.seed) : std::string());
  return i18n::format(takesAn(*failure.grow) ? i18n::tr("%1; an %2 grid takes the whole list (%3)")
                                             : i18n::tr("%1; a %2 grid takes the whole list (%3)"),
                      {out, sizeText(*failure.grow), advice});
}

std::vector<std::string> writtenOf(const std::vector<Word>& words, const Part& part) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < part.count; ++i) out.push_back(words[part.first + i].written);
  return out;
}

puzzle::Result hidePart(const std::vector<Word>& words, const Part& part, const Options& options,
                        bool findGrowth) {
  rnd::Generator random(part.seed);
  return puzzle::place(writtenOf(words, part), options.size, options.directions, random, findGrowth,
                       options.casing);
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

Words fromText(std::string_view text, const casing::Rules& rules) {
  Reader reader(rules);
  std::size_t inText = 0;
  std::size_t firstBeyondFull = 0;
  textlist::forEachLine(text, [&](std::size_t line, std::string_view written) {
    const bool beyond = ++inText > static_cast<std::size_t>(listfile::kMaxWords);
    if (beyond && firstBeyondFull == 0) firstBeyondFull = line;
    reader.take(line, written, !beyond);
  });
  if (firstBeyondFull > 0) {
    textlist::Refusal full;
    full.line = firstBeyondFull;
    full.wordsInText = inText;
    reader.out.refused.add(textlist::describe(full));
  }
  return std::move(reader.out);
}

Words fromList(const std::vector<std::string>& words, const casing::Rules& rules) {
  Reader reader(rules);
  for (std::size_t i = 0; i < words.size(); ++i) reader.take(i + 2, words[i]);
  return std::move(reader.out);
}

int defaultWordsPerPuzzle(puzzle::Size size, int pageHolds) {
  // One word for every nine cells, unless the page holds fewer: a 15 x 15 grid gives 225 / 9 = 25.
  // At least 1 is returned, even when the page holds none.
  return std::max(1, std::min(size.cells() / 9, pageHolds));
}

namespace {

Plan planParts(const std::vector<Word>& words, const Options& options,
               const std::function<void(std::size_t, std::size_t)>& progress, bool advise) {
  Plan out;
  rnd::Generator seeds(options.seed);
  const std::size_t n = words.size();
  const auto most = static_cast<std::size_t>(std::max(1, options.wordsPerPuzzle));
  // A list that fits one puzzle, or one split as asked, is hidden as given or not at all.
  const bool fixed = options.asked || n <= most;
  const std::size_t letterBudget =
      static_cast<std::size_t>(options.size.cells()) * kLetterTenths / 10;
  for (std::size_t first = 0; first < n;) {
    const std::size_t remaining = n - first;
    const std::size_t puzzles = (remaining + most - 1) / most;
    Part part{first, (remaining + puzzles - 1) / puzzles,
              (std::uint64_t{seeds.next()} << rnd::kBits) | seeds.next()};
    if (!fixed) {
      std::size_t letters = 0;
      for (std::size_t i = 0; i < part.count; ++i)
        letters += puzzle::gridLetters(words[first + i].written, options.casing).size();
      while (part.count > 1 && letters > letterBudget)
        letters -= puzzle::gridLetters(words[first + --part.count].written, options.casing).size();
    }
    while (true) {
      const puzzle::Result result = hidePart(words, part, options, fixed && advise);
      if (result.puzzle) break;
      if (fixed || part.count == 1) {
        out.parts.clear();
        // Asked only whether the list can be planned, for advice: no reason is needed.
        if (!advise) return out;
        std::vector<Word> partWords(
            words.begin() + static_cast<std::ptrdiff_t>(first),
            words.begin() + static_cast<std::ptrdiff_t>(first + part.count));
        const puzzle::Failure failure =
            fixed ? result.failure : hidePart(words, part, options, true).failure;
        if (!fixed && failure.why == puzzle::Failure::Why::DoesNotFit) {
          out.problem = describeUnfit(words, options, first);
          return out;
        }
        out.problem = describe(failure, partWords, options.size, !options.asked);
        if (n > part.count) {
          const std::string from = std::to_string(first + 1);
          out.problem =
              part.count == 1
                  ? i18n::format(i18n::tr("in the puzzle of word %1: %2"), {from, out.problem})
                  : i18n::format(i18n::tr("in the puzzle of words %1 to %2: %3"),
                                 {from, std::to_string(first + part.count), out.problem});
        }
        return out;
      }
      // Words that cannot share a puzzle go to the next one; so do the last words of a puzzle
      // they do not fit in.
      if (result.failure.why == puzzle::Failure::Why::ReadsTwice) {
        int last = result.failure.words.front();
        for (const int h : result.failure.hosts) last = std::max(last, h);
        part.count = static_cast<std::size_t>(last);
      } else {
        part.count -= std::max<std::size_t>(1, part.count / 8);
      }
    }
    out.parts.push_back(part);
    first += part.count;
    if (progress) progress(first, n);
  }
  return out;
}

}  // namespace

Plan plan(const std::vector<Word>& words, const Options& options,
          const std::function<void(std::size_t, std::size_t)>& progress) {
  return planParts(words, options, progress, true);
}

// The part has to come from plan with the same words and options. That run placed it with the same
// seed, so a puzzle is there to take out.
puzzle::Puzzle hide(const std::vector<Word>& words, const Part& part, const Options& options) {
  puzzle::Result result = hidePart(words, part, options, false);
  return std::move(*result.puzzle);
}

namespace {

// "They run …" for the directions, by right + 2 down + 4 diagonal: one whole sentence for each
// set a teacher may choose, in the forms for one word and for more.
std::string runsText(int ways, bool backwards, std::size_t n) {
  if (!backwards) {
    switch (ways) {
      case 1:
        return i18n::trn("It runs left to right.", "They run left to right.", n);
      case 2:
        return i18n::trn("It runs top to bottom.", "They run top to bottom.", n);
      case 3:
        return i18n::trn("It runs left to right or top to bottom.",
                         "They run left to right or top to bottom.", n);
      case 4:
        return i18n::trn("It runs diagonally.", "They run diagonally.", n);
      case 5:
        return i18n::trn("It runs left to right or diagonally.",
                         "They run left to right or diagonally.", n);
      case 6:
        return i18n::trn("It runs top to bottom or diagonally.",
                         "They run top to bottom or diagonally.", n);
      case 7:
        return i18n::trn("It runs left to right, top to bottom or diagonally.",
                         "They run left to right, top to bottom or diagonally.", n);
    }
  } else {
    switch (ways) {
      case 1:
        return i18n::trn("It runs across, forwards or backwards.",
                         "They run across, forwards or backwards.", n);
      case 2:
        return i18n::trn("It runs down, forwards or backwards.",
                         "They run down, forwards or backwards.", n);
      case 3:
        return i18n::trn("It runs across or down, forwards or backwards.",
                         "They run across or down, forwards or backwards.", n);
      case 4:
        return i18n::trn("It runs diagonally, forwards or backwards.",
                         "They run diagonally, forwards or backwards.", n);
      case 5:
        return i18n::trn("It runs across or diagonally, forwards or backwards.",
                         "They run across or diagonally, forwards or backwards.", n);
      case 6:
        return i18n::trn("It runs down or diagonally, forwards or backwards.",
                         "They run down or diagonally, forwards or backwards.", n);
      case 7:
        return i18n::trn("It runs across, down or diagonally, forwards or backwards.",
                         "They run across, down or diagonally, forwards or backwards.", n);
    }
  }
  return {};
}

}  // namespace

std::string instructions(const puzzle::Puzzle& puzzle, const puzzle::Directions& directions) {
  const std::size_t n = puzzle.words.size();
  std::string out = n == 1 ? i18n::tr("Find the word.")
                           : i18n::format(i18n::trn("Find the %1 word.", "Find the %1 words.", n),
                                          {std::to_string(n)});
  const int ways =
      (directions.right ? 1 : 0) + (directions.down ? 2 : 0) + (directions.diagonal ? 4 : 0);
  if (const std::string runs = runsText(ways, directions.backwards, n); !runs.empty())
    out += " " + runs;
  const std::vector<int> allowed = puzzle::allowedDirections(directions);
  const auto backwards = static_cast<std::size_t>(
      std::count_if(puzzle.words.begin(), puzzle.words.end(), [&](const auto& w) {
        return std::find(allowed.begin(), allowed.end(), w.place.direction) == allowed.end();
      }));
  if (backwards > 0) {
    out += " " + i18n::format(i18n::trn("One reads backwards inside another word.",
                                        "%1 read backwards inside other words.", backwards),
                              {std::to_string(backwards)});
  }
  return out;
}

std::string keyLine(const puzzle::Puzzle& puzzle, std::size_t word) {
  const puzzle::Hidden& w = puzzle.words[word];
  const std::string row = std::to_string(w.place.row + 1);
  const std::string column = std::to_string(w.place.column + 1);
  const std::string direction = worksheet::directionName(w.place.direction);
  if (w.inside >= 0) {
    return i18n::format(i18n::tr("%1: row %2, column %3, %4 (inside %5)"),
                        {w.written, row, column, direction,
                         puzzle.words[static_cast<std::size_t>(w.inside)].written});
  }
  return i18n::format(i18n::tr("%1: row %2, column %3, %4"), {w.written, row, column, direction});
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
  if (directions == puzzle::kEasy) return i18n::tr("easy");
  if (directions == puzzle::kMedium) return i18n::tr("medium");
  if (directions == puzzle::kHard) return i18n::tr("hard");
  std::string out;
  const auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!out.empty()) out += ',';
    out += name;
  };
  // "right" and "down" name the ways here, not a direction to go in as elsewhere.
  add(directions.right, i18n::trc("directions", "right"));
  add(directions.down, i18n::trc("directions", "down"));
  add(directions.diagonal, i18n::tr("diagonal"));
  add(directions.backwards, i18n::tr("backwards"));
  return out;
}

std::string sizeText(puzzle::Size size) {
  return i18n::format(i18n::tr("%1 x %2"),
                      {std::to_string(size.columns), std::to_string(size.rows)});
}

bool takesAn(puzzle::Size size) {
  const int n = size.columns;
  return n == 8 || n == 11 || n == 18;
}

std::string titleOf(std::string_view name, const casing::Rules& rules) {
  std::string spaced(name);
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  return casing::capitalised(spaced, rules);
}

}  // namespace puzzlesheet
