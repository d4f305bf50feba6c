// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plain-text word lists, one word a line, in and out of list files. Every maker of list files
// from text (the companion command, the build's sample lists, a file dropped on the word-list
// dialog) reads text with readText, so all of them keep and refuse the same words.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textlist {

// Why a line was refused. A line may be too long and hold unkept characters at once.
struct Refusal {
  std::size_t line = 0;             // counted from 1
  std::string word;                 // the line as read, trimmed
  bool tooLong = false;             // more than listfile::kLongestWord characters
  std::vector<std::string> unkept;  // characters a list file cannot keep
  std::size_t wordsInText = 0;      // set when the line is the first beyond a full list
};

// At most this many refused lines are kept with their reasons; the rest are only counted, so a
// file that is no list at all (a million lines) costs no more than a few.
constexpr std::size_t kKeptRefusals = 100;

struct Read {
  std::vector<std::string> words;  // in the text's order, duplicates kept
  std::vector<Refusal> refused;    // the first kKeptRefusals, in line order
  std::size_t refusedLines = 0;    // how many lines were refused in all
  bool ok() const { return refusedLines == 0; }
};

// Calls line(number, text) for each line that is not blank, counted from 1, with its line end
// and the spaces and tabs around it removed; a byte-order mark at the start is skipped, and
// lines end with LF or CR LF.
template <class Line>
void forEachLine(std::string_view text, Line line);

// Empty for UTF-8 text; otherwise a sentence that names the file as `name`, saying what the text
// is and to save it as UTF-8 text.
std::string encodingProblem(std::string_view text, std::string_view name);

// The bytes of a text file, where they are UTF-16 with a byte-order mark ("Unicode" to some
// editors), as the UTF-8 text they are; other bytes as they are. Nothing where the mark begins
// bytes that are no UTF-16, with `problem` the sentence that says so, naming the file as `name`.
std::optional<std::string> withoutUtf16Mark(std::string bytes, std::string_view name,
                                            std::string& problem);

// The same, then nothing where the text is not UTF-8, with `problem` its encodingProblem: the
// UTF-8 text readText takes.
std::optional<std::string> decodedText(std::string bytes, std::string_view name,
                                       std::string& problem);

// Reads UTF-8 text with or without a byte-order mark, lines ended by LF or CR LF. Blank lines are
// skipped and spaces and tabs around a word trimmed; every other word is kept as written. Refused:
// a word longer than listfile::kLongestWord characters, a word holding characters a list file
// cannot keep, and, once, the first word beyond the most a list can hold.
Read readText(std::string_view text);

// A line as a message quotes it: in double quotes, its first 30 characters, a control character
// or a stray byte as "?", so that a stray long line keeps the message short and nothing reaches
// the terminal that would act on it.
std::string quotedLine(std::string_view line);

// One sentence for a refused line, beginning with its line number.
std::string describe(const Refusal& refusal);

// The bytes of the list file for these words: sorted as the word-list dialog's list holds them,
// so loading and saving the list in the game keeps the file as it is.
std::string listFileBytes(std::vector<std::string> words);

// The words as UTF-8 text, each ended by LF.
std::string writeText(const std::vector<std::string>& words);

template <class Line>
void forEachLine(std::string_view text, Line line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view one = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    if (one.ends_with('\r')) one.remove_suffix(1);
    while (!one.empty() && blank(one.front())) one.remove_prefix(1);
    while (!one.empty() && blank(one.back())) one.remove_suffix(1);
    if (!one.empty()) line(number, one);
  }
}

}  // namespace textlist
