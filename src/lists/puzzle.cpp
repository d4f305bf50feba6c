// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/puzzle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "board/placement.h"
#include "common/utf8.h"

namespace puzzle {

namespace {

// Placements tried at one size before the words are said not to fit, and fills tried for one
// placement before another placement is tried.
constexpr int kAttempts = 60;
constexpr int kFills = 3;

struct Step {
  int rows = 0;
  int columns = 0;
};

// Indexed by board::Direction: 1 up, 2 down, 3 right, 4 left, 5 up-right, 6 down-left,
// 7 down-right, 8 up-left.
constexpr std::array<Step, 9> kSteps = {
    {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}}};

int reverseOf(int direction) {
  return direction % 2 == 1 ? direction + 1 : direction - 1;
}

// The line a direction runs along, one bit for each of the four.
std::uint8_t axisBit(int direction) {
  return static_cast<std::uint8_t>(1u << ((direction - 1) / 2));
}

using Letters = std::vector<int>;  // letter numbers from 1; 0 is an empty cell

// Where a word's letters lie inside a longer word: from which letter, and whether backwards.
struct Inside {
  int host = -1;
  int offset = 0;
  bool reversed = false;
};

std::vector<int> positionsOf(const Letters& part, const Letters& whole) {
  std::vector<int> at;
  if (part.size() > whole.size()) return at;
  for (std::size_t p = 0; p + part.size() <= whole.size(); ++p) {
    if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(p)))
      at.push_back(static_cast<int>(p));
  }
  return at;
}

// A place as its two end cells, in either order, so that a word and its reverse share one.
struct Segment {
  int from = -1;
  int to = -1;
  bool operator==(const Segment&) const = default;
};
Segment segment(int first, int last) {
  return {std::min(first, last), std::max(first, last)};
}

class Placer {
 public:
  Placer(std::vector<Letters> words, Size size, std::vector<int> directions,
         rnd::RandomSource& random)
      : words_(std::move(words)), size_(size), directions_(std::move(directions)), random_(random) {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (std::size_t k = 0; k < words_[w].size(); ++k) {
        const int letter = words_[w][k];
        if (static_cast<std::size_t>(letter) >= byLetter_.size()) byLetter_.resize(letter + 1u);
        byLetter_[static_cast<std::size_t>(letter)].push_back(
            {static_cast<int>(w), static_cast<int>(k)});
        if (static_cast<std::size_t>(letter) >= frequency_.size()) frequency_.resize(letter + 1u);
        ++frequency_[static_cast<std::size_t>(letter)];
      }
    }
  }

  // Finds which words lie inside others; false, with the failure, where one cannot be hidden in
  // one place only.
  bool analyse(Failure& failure) {
    const int n = static_cast<int>(words_.size());
    inside_.assign(static_cast<std::size_t>(n), Inside{});
    // A word inside another that is longer, or of the same letters (or the same reversed) and
    // earlier in the list; the words inside no other are the hosts.
    const auto liesIn = [&](int w, int v) {
      const Letters& a = words_[static_cast<std::size_t>(w)];
      const Letters& b = words_[static_cast<std::size_t>(v)];
      if (w == v || a.size() > b.size()) return false;
      if (a.size() == b.size() && v > w) return false;
      const Letters reversed(a.rbegin(), a.rend());
      return !positionsOf(a, b).empty() || !positionsOf(reversed, b).empty();
    };
    std::vector<bool> host(static_cast<std::size_t>(n), true);
    for (int w = 0; w < n; ++w) {
      for (int v = 0; v < n && host[static_cast<std::size_t>(w)]; ++v)
        if (liesIn(w, v)) host[static_cast<std::size_t>(w)] = false;
    }
    for (int w = 0; w < n; ++w) {
      if (host[static_cast<std::size_t>(w)]) {
        hosts_.push_back(w);
        continue;
      }
      const Letters& a = words_[static_cast<std::size_t>(w)];
      const Letters reversed(a.rbegin(), a.rend());
      const bool palindrome = a == reversed;
      std::vector<Inside> found;
      for (int v = 0; v < n; ++v) {
        if (!host[static_cast<std::size_t>(v)]) continue;
        const Letters& b = words_[static_cast<std::size_t>(v)];
        for (const int p : positionsOf(a, b)) found.push_back({v, p, false});
        if (palindrome) continue;
        for (const int p : positionsOf(reversed, b)) found.push_back({v, p, true});
      }
      if (found.size() != 1) {
        failure.why = Failure::Why::ReadsTwice;
        failure.words = {w};
        for (const Inside& f : found)
          if (std::find(failure.hosts.begin(), failure.hosts.end(), f.host) == failure.hosts.end())
            failure.hosts.push_back(f.host);
        return false;
      }
      inside_[static_cast<std::size_t>(w)] = found[0];
    }
    contained_.assign(static_cast<std::size_t>(n), {});
    for (int w = 0; w < n; ++w) {
      const int h = inside_[static_cast<std::size_t>(w)].host;
      if (h >= 0) contained_[static_cast<std::size_t>(h)].push_back(w);
    }
    // Longest first: they have the fewest places, and the short ones fill the gaps.
    std::stable_sort(hosts_.begin(), hosts_.end(), [&](int a, int b) {
      return words_[static_cast<std::size_t>(a)].size() >
             words_[static_cast<std::size_t>(b)].size();
    });
    return true;
  }

  // Tries placements at the size; true with the grid filled and every word's place set. Else
  // `unplaced` holds the words of the placement that came nearest, and is empty where every
  // placement took every word but none could be filled.
  bool attempt(std::vector<int>& unplaced) {
    unplaced.clear();
    std::size_t fewest = words_.size() + 1;
    for (int a = 0; a < kAttempts; ++a) {
      std::vector<int> missed;
      if (!placeHosts(missed)) {
        if (missed.size() < fewest) {
          fewest = missed.size();
          unplaced = missed;
        }
        continue;
      }
      for (int f = 0; f < kFills; ++f) {
        if (fill() && verified()) return true;
      }
    }
    return false;
  }

  Puzzle result(const std::vector<std::string>& names, std::vector<std::string> written,
                std::vector<std::vector<std::string>> letters) const {
    Puzzle p;
    p.size = size_;
    p.grid.reserve(grid_.size());
    for (const int letter : grid_) p.grid.push_back(names[static_cast<std::size_t>(letter)]);
    for (std::size_t w = 0; w < words_.size(); ++w) {
      Hidden h;
      h.written = std::move(written[w]);
      h.letters = std::move(letters[w]);
      h.place = placeOf(w);
      h.inside = inside_[w].host;
      p.words.push_back(std::move(h));
    }
    return p;
  }

 private:
  struct Candidate {
    int direction = 0;
    int start = 0;
    int crossings = 0;
  };

  int cellAt(int row, int column) const { return row * size_.columns + column; }

  // The reading place of each word: its host's place, or its own part of it.
  Place placeOf(std::size_t w) const {
    const Inside& in = inside_[w];
    const int h = in.host >= 0 ? in.host : static_cast<int>(w);
    const int direction = directionOf_[static_cast<std::size_t>(h)];
    const int length = static_cast<int>(words_[w].size());
    int first = stepped(startOf_[static_cast<std::size_t>(h)], direction, in.offset);
    int way = direction;
    if (in.reversed) {
      first = stepped(first, direction, length - 1);
      way = reverseOf(direction);
    }
    return {first / size_.columns, first % size_.columns, way, length};
  }

  // The cell k steps from `start` in the direction, or -1 off the grid.
  int stepped(int start, int direction, int k) const {
    const Step s = kSteps[static_cast<std::size_t>(direction)];
    const int row = start / size_.columns + s.rows * k;
    const int column = start % size_.columns + s.columns * k;
    if (row < 0 || row >= size_.rows || column < 0 || column >= size_.columns) return -1;
    return cellAt(row, column);
  }

  // Whether the word reads from `start` in the direction, every cell filled.
  bool readsAt(const Letters& word, int start, int direction) const {
    for (std::size_t k = 0; k < word.size(); ++k) {
      const int cell = stepped(start, direction, static_cast<int>(k));
      if (cell < 0 || grid_[static_cast<std::size_t>(cell)] != word[k]) return false;
    }
    return true;
  }

  // Whether every word that reads through the cell reads where it was hidden.
  bool onlyExpectedThrough(int cell) const {
    const int letter = grid_[static_cast<std::size_t>(cell)];
    for (const auto& [w, k] : byLetter_[static_cast<std::size_t>(letter)]) {
      const Letters& word = words_[static_cast<std::size_t>(w)];
      for (int d = 1; d <= 8; ++d) {
        const int start = stepped(cell, reverseOf(d), k);
        if (start < 0 || !readsAt(word, start, d)) continue;
        const Segment at = segment(start, stepped(start, d, static_cast<int>(word.size()) - 1));
        if (!(segments_[static_cast<std::size_t>(w)] == at)) return false;
      }
    }
    return true;
  }

  std::vector<Candidate> candidates(int w) const {
    const Letters& word = words_[static_cast<std::size_t>(w)];
    const int length = static_cast<int>(word.size());
    std::vector<Candidate> out;
    for (const int d : directions_) {
      for (int start = 0; start < size_.cells(); ++start) {
        if (stepped(start, d, length - 1) < 0) continue;
        int crossings = 0;
        bool fits = true;
        for (int k = 0; k < length && fits; ++k) {
          const auto cell = static_cast<std::size_t>(stepped(start, d, k));
          if (grid_[cell] == 0) continue;
          // Crossing only: no two words share a cell along the same line.
          fits = grid_[cell] == word[static_cast<std::size_t>(k)] && !(axes_[cell] & axisBit(d));
          ++crossings;
        }
        if (fits && crossings < length) out.push_back({d, start, crossings});
      }
    }
    return out;
  }

  // Takes one candidate: a direction first, each as likely, then a place in it, those that
  // cross more words much likelier, so that the words pack tightly.
  std::size_t pick(const std::vector<Candidate>& from) {
    std::vector<int> ways;
    for (const Candidate& c : from)
      if (std::find(ways.begin(), ways.end(), c.direction) == ways.end())
        ways.push_back(c.direction);
    std::sort(ways.begin(), ways.end());
    const int way =
        ways[static_cast<std::size_t>(rnd::below(random_, static_cast<int>(ways.size())))];
    std::vector<int> weights;
    int total = 0;
    for (const Candidate& c : from) {
      const int weight = c.direction == way ? (1 + c.crossings) * (1 + c.crossings) : 0;
      weights.push_back(weight);
      total += weight;
    }
    int r = rnd::below(random_, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (r < weights[i]) return i;
      r -= weights[i];
    }
    return weights.size() - 1;
  }

  void setSegments(int host, int direction, int start, bool on) {
    const auto reg = [&](int w, Segment s) {
      segments_[static_cast<std::size_t>(w)] = on ? s : Segment{};
    };
    const int length = static_cast<int>(words_[static_cast<std::size_t>(host)].size());
    reg(host, segment(start, stepped(start, direction, length - 1)));
    for (const int w : contained_[static_cast<std::size_t>(host)]) {
      const Inside& in = inside_[static_cast<std::size_t>(w)];
      const int first = stepped(start, direction, in.offset);
      const int last = stepped(first, direction,
                               static_cast<int>(words_[static_cast<std::size_t>(w)].size()) - 1);
      reg(w, segment(first, last));
    }
  }

  bool placeHosts(std::vector<int>& missed) {
    grid_.assign(static_cast<std::size_t>(size_.cells()), 0);
    axes_.assign(grid_.size(), 0);
    segments_.assign(words_.size(), Segment{});
    directionOf_.assign(words_.size(), 0);
    startOf_.assign(words_.size(), 0);
    for (const int h : hosts_) {
      const Letters& word = words_[static_cast<std::size_t>(h)];
      std::vector<Candidate> options = candidates(h);
      bool placed = false;
      while (!options.empty() && !placed) {
        const std::size_t i = pick(options);
        const Candidate c = options[i];
        options[i] = options.back();
        options.pop_back();
        std::vector<int> written;
        for (int k = 0; k < static_cast<int>(word.size()); ++k) {
          const auto cell = static_cast<std::size_t>(stepped(c.start, c.direction, k));
          if (grid_[cell] == 0) {
            grid_[cell] = word[static_cast<std::size_t>(k)];
            written.push_back(static_cast<int>(cell));
          }
          axes_[cell] |= axisBit(c.direction);
        }
        setSegments(h, c.direction, c.start, true);
        placed = std::all_of(written.begin(), written.end(),
                             [&](int cell) { return onlyExpectedThrough(cell); });
        if (placed) {
          directionOf_[static_cast<std::size_t>(h)] = c.direction;
          startOf_[static_cast<std::size_t>(h)] = c.start;
          break;
        }
        setSegments(h, c.direction, c.start, false);
        for (int k = 0; k < static_cast<int>(word.size()); ++k)
          axes_[static_cast<std::size_t>(stepped(c.start, c.direction, k))] &=
              static_cast<std::uint8_t>(~axisBit(c.direction));
        for (const int cell : written) grid_[static_cast<std::size_t>(cell)] = 0;
      }
      if (!placed) missed.push_back(h);
    }
    std::sort(missed.begin(), missed.end());
    placed_ = grid_;
    return missed.empty();
  }

  // Fills the free cells in a random order, each with a letter drawn by the words' letter
  // frequencies among those that make no word read through it. A cell that no letter suits has
  // the fill letters near it taken out again and goes first, so that it chooses before them.
  bool fill() {
    grid_ = placed_;
    std::vector<int> free;
    for (int cell = 0; cell < size_.cells(); ++cell)
      if (grid_[static_cast<std::size_t>(cell)] == 0) free.push_back(cell);
    for (std::size_t i = free.size(); i > 1; --i)
      std::swap(free[i - 1],
                free[static_cast<std::size_t>(rnd::below(random_, static_cast<int>(i)))]);
    std::deque<int> waiting(free.begin(), free.end());
    std::size_t repairs = 0;
    while (!waiting.empty()) {
      const int cell = waiting.front();
      waiting.pop_front();
      if (fillOne(cell)) continue;
      if (++repairs > free.size()) return false;
      const int row = cell / size_.columns;
      const int column = cell % size_.columns;
      for (int r = std::max(0, row - 2); r <= std::min(size_.rows - 1, row + 2); ++r) {
        for (int c = std::max(0, column - 2); c <= std::min(size_.columns - 1, column + 2); ++c) {
          const auto near = static_cast<std::size_t>(cellAt(r, c));
          if (placed_[near] != 0 || grid_[near] == 0) continue;
          grid_[near] = 0;
          waiting.push_back(static_cast<int>(near));
        }
      }
      waiting.push_front(cell);
    }
    return true;
  }

  bool fillOne(int cell) {
    const auto at = static_cast<std::size_t>(cell);
    std::vector<int> weights = frequency_;
    int total = 0;
    for (const int w : weights) total += w;
    while (total > 0) {
      int r = rnd::below(random_, total);
      std::size_t letter = 0;
      while (r >= weights[letter]) r -= weights[letter++];
      grid_[at] = static_cast<int>(letter);
      if (onlyExpectedThrough(cell)) return true;
      total -= weights[letter];
      weights[letter] = 0;
    }
    grid_[at] = 0;
    return false;
  }

  // Every word reads in exactly one place, where it was hidden.
  bool verified() const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      const Letters& word = words_[w];
      int places = 0;
      for (int start = 0; start < size_.cells(); ++start) {
        if (grid_[static_cast<std::size_t>(start)] != word.front()) continue;
        for (int d = 1; d <= 8; ++d) {
          if (!readsAt(word, start, d)) continue;
          const Segment at = segment(start, stepped(start, d, static_cast<int>(word.size()) - 1));
          if (!(at == segments_[w])) return false;
          ++places;
        }
      }
      if (places == 0) return false;
    }
    return true;
  }

 private:
  std::vector<Letters> words_;
  Size size_;
  std::vector<int> directions_;
  rnd::RandomSource& random_;
  std::vector<std::vector<std::pair<int, int>>> byLetter_;  // (word, letter index) for a letter
  std::vector<int> frequency_;                              // how often each letter occurs
  std::vector<Inside> inside_;
  std::vector<std::vector<int>> contained_;
  std::vector<int> hosts_;
  std::vector<int> grid_, placed_;
  std::vector<std::uint8_t> axes_;  // the lines along which words run through each cell
  std::vector<Segment> segments_;   // where each word was hidden
  std::vector<int> directionOf_, startOf_;
};

}  // namespace

std::vector<std::pair<int, int>> cellsOf(const Place& place) {
  std::vector<std::pair<int, int>> cells;
  const Step s = kSteps[static_cast<std::size_t>(std::clamp(place.direction, 0, 8))];
  for (int k = 0; k < place.length; ++k)
    cells.emplace_back(place.row + s.rows * k, place.column + s.columns * k);
  return cells;
}

std::vector<std::string> gridLetters(std::string_view written, const casing::Rules& rules) {
  // The modifier apostrophe is a letter to Unicode, but an apostrophe to a reader (ŉ gives ʼN).
  constexpr char32_t kModifierApostrophe = 0x02BC;
  const std::string text = casing::upper(utf8::composed(written), rules);
  const std::vector<std::string> characters = utf8::characters(text);
  const std::vector<char32_t> codes = utf8::codePoints(text);
  std::vector<std::string> letters;
  bool afterLetter = false;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (utf8::isLetter(codes[i]) && codes[i] != kModifierApostrophe) {
      letters.push_back(characters[i]);
      afterLetter = true;
    } else if (afterLetter && utf8::isMark(codes[i])) {
      letters.back() += characters[i];
    } else {
      afterLetter = false;
    }
  }
  return letters;
}

std::optional<Directions> parseDirections(std::string_view text) {
  Directions d;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    if (name == "right") {
      d.right = true;
    } else if (name == "down") {
      d.down = true;
    } else if (name == "diagonal") {
      d.diagonal = true;
    } else if (name == "backwards") {
      d.backwards = true;
    } else if (name == "easy" || name == "medium" || name == "hard") {
      const Directions preset = name == "easy" ? kEasy : name == "medium" ? kMedium : kHard;
      d.right = true;
      d.down = true;
      d.diagonal |= preset.diagonal;
      d.backwards |= preset.backwards;
    } else {
      return std::nullopt;
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (!d.right && !d.down && !d.diagonal) return std::nullopt;
  return d;
}

std::vector<int> allowedDirections(const Directions& directions) {
  std::vector<int> out;
  const auto add = [&](int direction) {
    out.push_back(direction);
    if (directions.backwards) out.push_back(reverseOf(direction));
  };
  if (directions.right) add(board::Right);
  if (directions.down) add(board::Down);
  if (directions.diagonal) {
    add(board::DownRight);
    add(board::UpRight);
  }
  return out;
}

Result place(const std::vector<std::string>& words, Size size, const Directions& directions,
             rnd::RandomSource& random, bool findGrowth, const casing::Rules& rules) {
  Result result;
  std::vector<std::vector<std::string>> letters;
  std::map<std::string, int> numbers;
  std::vector<std::string> names = {""};
  std::vector<Letters> coded;
  for (std::size_t w = 0; w < words.size(); ++w) {
    letters.push_back(gridLetters(words[w], rules));
    Letters code;
    for (const std::string& letter : letters.back()) {
      const auto [at, added] = numbers.try_emplace(letter, static_cast<int>(names.size()));
      if (added) names.push_back(letter);
      code.push_back(at->second);
    }
    if (code.empty()) {
      result.failure.why = Failure::Why::DoesNotFit;
      result.failure.words = {static_cast<int>(w)};
      return result;
    }
    coded.push_back(std::move(code));
  }

  const std::vector<int> allowed = allowedDirections(directions);
  Placer placer(coded, size, allowed, random);
  if (!placer.analyse(result.failure)) return result;
  std::vector<int> unplaced;
  if (placer.attempt(unplaced)) {
    result.puzzle = placer.result(names, words, std::move(letters));
    return result;
  }
  if (unplaced.empty()) {
    result.failure.why = Failure::Why::CannotFill;
    return result;
  }
  result.failure.why = Failure::Why::DoesNotFit;
  result.failure.words = unplaced;
  if (!findGrowth) return result;
  // The smallest grid, as many cells larger each way, that takes them all.
  for (int more = 1;; ++more) {
    const Size larger{std::min(size.columns + more, kLargestSide),
                      std::min(size.rows + more, kLargestSide)};
    Placer bigger(coded, larger, allowed, random);
    Failure ignored;
    bigger.analyse(ignored);
    std::vector<int> missed;
    if (bigger.attempt(missed)) {
      result.failure.grow = larger;
      break;
    }
    if (larger == Size{kLargestSide, kLargestSide}) break;
  }
  return result;
}

std::vector<Place> findAll(const std::vector<std::string>& grid, Size size,
                           const std::vector<std::string>& letters) {
  std::vector<Place> found;
  if (letters.empty()) return found;
  const int length = static_cast<int>(letters.size());
  const auto at = [&](int row, int column) -> const std::string* {
    if (row < 0 || row >= size.rows || column < 0 || column >= size.columns) return nullptr;
    return &grid[static_cast<std::size_t>(row * size.columns + column)];
  };
  for (int row = 0; row < size.rows; ++row) {
    for (int column = 0; column < size.columns; ++column) {
      for (int d = 1; d <= 8; ++d) {
        const Step s = kSteps[static_cast<std::size_t>(d)];
        bool reads = true;
        for (int k = 0; k < length && reads; ++k) {
          const std::string* cell = at(row + s.rows * k, column + s.columns * k);
          reads = cell && *cell == letters[static_cast<std::size_t>(k)];
        }
        if (!reads) continue;
        // A palindrome read back from its other end is the same place.
        const Place back{row + s.rows * (length - 1), column + s.columns * (length - 1),
                         reverseOf(d), length};
        if (length > 1 && std::find(found.begin(), found.end(), back) != found.end()) continue;
        found.push_back({row, column, d, length});
      }
    }
  }
  return found;
}

}  // namespace puzzle
