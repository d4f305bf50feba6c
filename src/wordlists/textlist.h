// Plain-text word lists, one word a line, in and out of list files. Every maker of list files
// from text (the companion command, the build's sample lists, a file dropped on the word-list
// dialog) reads text with readText, so all of them keep and refuse the same words.
#pragma once

#include <cstddef>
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

struct Read {
  std::vector<std::string> words;  // in the text's order, duplicates kept
  std::vector<Refusal> refused;    // in line order; when any, no list may be made
  bool ok() const { return refused.empty(); }
};

// Reads UTF-8 text with or without a byte-order mark, lines ended by LF or CR LF. Blank lines are
// skipped and spaces and tabs around a word trimmed; every other word is kept as written. Refused:
// a word longer than listfile::kLongestWord characters, a word holding characters a list file
// cannot keep, and, once, the first word beyond the most a list can hold.
Read readText(std::string_view text);

// One sentence for a refused line, beginning with its line number.
std::string describe(const Refusal& refusal);

// The bytes of the list file for these words: sorted as the word-list dialog's list holds them,
// so loading and saving the list in the game keeps the file as it is.
std::string listFileBytes(std::vector<std::string> words);

// The words as UTF-8 text, each ended by LF.
std::string writeText(const std::vector<std::string>& words);

}  // namespace textlist
