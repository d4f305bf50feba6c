// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Word-list files: a count line, then one scrambled word per line as a quoted text field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"

namespace listfile {

// The seed every save and every load starts the key stream from.
constexpr std::uint64_t kSeed = 0x56454C4C554D4F52ull;
// The count is a 16-bit signed number: a list holds at most this many words.
constexpr int kMaxWords = 32767;
// The longest word, in characters, that the word-list dialog and every import from text let a
// list take.
constexpr std::size_t kLongestWord = 12;

// The scrambling alphabet: codes 35 to 126. Every other character is dropped when writing and
// skipped when reading, and draws no key.
constexpr bool inAlphabet(unsigned char c) {
  return c >= 35 && c <= 126;
}

// The characters of a UTF-8 word that a list file cannot keep, each once, in the order they
// first appear: everything outside the alphabet, a character beyond ASCII as one UTF-8 sequence.
std::vector<std::string> unkeptCharacters(std::string_view word);

// Scrambles or unscrambles one word, the key stream running on in `random`.
std::string scramble(std::string_view word, rnd::RandomSource& random);
std::string unscramble(std::string_view stored, rnd::RandomSource& random);

// The file's exact bytes for these words, in the order given. Every word is written; keeping a
// list to kMaxWords is the caller's part, since a longer list does not load again.
std::string encodeListFile(const std::vector<std::string>& words);

// The bytes of a new, empty list file: "0" CR LF.
std::string emptyListFile();

enum class Error {
  None,
  CountNotANumber,  // the first field is missing or is not a whole number
  CountTooLarge,    // the count exceeds kMaxWords
  MissingWords,     // the file holds fewer words than its count
  ExtraWords,       // the file holds more than its count: a save of what loads would lose the rest
  CutShort,         // the count or a word runs to the end of the file without its closing quote
};

struct Decoded {
  std::vector<std::string> words;  // in file order; empty unless error is None
  Error error = Error::None;
  std::int64_t count = 0;  // the count the file gave, where it was a number
  std::size_t found = 0;   // for MissingWords and ExtraWords: how many words the file holds
  bool ok() const { return error == Error::None; }
};

// Reads the words of a list file. A count of 0 or less stands for no words. Any field after the
// count's last word refuses the file, as a word missing does: every save writes the whole list,
// so loading only some of the words would lose the others at the next save.
Decoded decodeListFile(std::string_view bytes);

// A sentence for the player saying what is wrong with the file; empty when nothing is.
std::string describe(const Decoded& decoded);

// For a file that loads with a count below 0 (no list is written so), a sentence saying that the
// count is damaged; empty otherwise.
std::string countWarning(const Decoded& decoded);

}  // namespace listfile
