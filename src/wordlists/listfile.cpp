// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/listfile.h"

#include <algorithm>

#include "common/records.h"
#include "common/translate.h"
#include "common/utf8.h"

namespace listfile {
namespace {

constexpr int kFirst = 35;      // the alphabet's first code
constexpr int kPositions = 92;  // codes 35 to 126
constexpr int kKeys = 93;       // keys 0 to 92; 0 and 92 give the same shift

}  // namespace

std::vector<std::string> unkeptCharacters(std::string_view word) {
  std::vector<std::string> unkept;
  for (auto& ch : utf8::characters(word)) {
    const bool kept = ch.size() == 1 && inAlphabet(static_cast<unsigned char>(ch[0]));
    if (!kept && std::find(unkept.begin(), unkept.end(), ch) == unkept.end())
      unkept.push_back(std::move(ch));
  }
  return unkept;
}

// Each kept character's offset from 35 moves up by its own key, wrapping at 92: 'A' (65) with key
// 70 gives (30 + 70) % 92 = 8, stored as 43, '+'. The result stays within 35 to 126, so a stored
// word holds no double quote or line end that could break its field.
std::string scramble(std::string_view word, rnd::RandomSource& random) {
  std::string out;
  out.reserve(word.size());
  for (const char ch : word) {
    const auto c = static_cast<unsigned char>(ch);
    // A dropped character must draw no key: the reader draws one for each stored character and
    // would fall out of step.
    if (!inAlphabet(c)) continue;
    const int k = rnd::below(random, kKeys);
    out += static_cast<char>((c - kFirst + k) % kPositions + kFirst);
  }
  return out;
}

std::string unscramble(std::string_view stored, rnd::RandomSource& random) {
  std::string out;
  out.reserve(stored.size());
  for (const char ch : stored) {
    const auto c = static_cast<unsigned char>(ch);
    if (!inAlphabet(c)) continue;
    const int k = rnd::below(random, kKeys);
    // c - 35 - k lies in -92..91; the truncating remainder is negative for a wrapped character.
    int d = (c - kFirst - k) % kPositions;
    // Undoing scramble's example, 43 - 35 - 70 = -62 becomes 30 here, and 65, 'A', on the next
    // line.
    if (d < 0) d += kPositions;
    out += static_cast<char>(d + kFirst);
  }
  return out;
}

// One generator serves the whole list, so a word's keys depend on how many characters were kept in
// the words before it, and decoding must start at the first word and keep the order. A word with
// nothing kept still writes an empty field, so the count holds.
std::string encodeListFile(const std::vector<std::string>& words) {
  rnd::Generator random(kSeed);
  records::Writer out;
  out.number(static_cast<std::int64_t>(words.size())).endLine();
  for (const auto& word : words) out.text(scramble(word, random)).endLine();
  return out.bytes();
}

std::string emptyListFile() {
  return encodeListFile({});
}

Decoded decodeListFile(std::string_view bytes) {
  Decoded result;
  records::Reader in(bytes);
  const auto count = in.strictNumber();
  if (!count) {
    result.error = Error::CountNotANumber;
    return result;
  }
  result.count = *count;
  // Every file written ends each word with its quote: a field without one was cut short.
  if (in.cutShort()) {
    result.error = Error::CutShort;
    return result;
  }
  if (*count > kMaxWords) {
    result.error = Error::CountTooLarge;
    return result;
  }
  // No room is reserved from the count: a damaged count must cost nothing until words turn up.
  rnd::Generator random(kSeed);
  for (std::int64_t i = 0; i < *count; ++i) {
    const auto stored = in.text();
    if (in.cutShort()) {
      result.error = Error::CutShort;
      result.words.clear();
      return result;
    }
    if (!stored) {
      result.error = Error::MissingWords;
      result.found = result.words.size();
      result.words.clear();
      return result;
    }
    result.words.push_back(unscramble(*stored, random));
  }
  if (!in.atEnd()) {
    std::size_t found = result.words.size();
    while (in.text()) ++found;
    result.error = Error::ExtraWords;
    result.found = found;
    result.words.clear();
  }
  return result;
}

std::string describe(const Decoded& decoded) {
  switch (decoded.error) {
    case Error::None:
      return {};
    case Error::CountNotANumber:
      return i18n::tr("The file does not begin with the number of its words.");
    case Error::CountTooLarge:
      return i18n::format(
          i18n::trn("The file says it holds %1 word, but a list can hold at most %2.",
                    "The file says it holds %1 words, but a list can hold at most %2.",
                    i18n::pluralCount(decoded.count)),
          {std::to_string(decoded.count), std::to_string(kMaxWords)});
    case Error::MissingWords:
      if (decoded.found == 0) {
        return i18n::format(i18n::trn("The file says it holds %1 word but holds none.",
                                      "The file says it holds %1 words but holds none.",
                                      i18n::pluralCount(decoded.count)),
                            {std::to_string(decoded.count)});
      }
      return i18n::format(i18n::trn("The file says it holds %1 word but holds only %2.",
                                    "The file says it holds %1 words but holds only %2.",
                                    i18n::pluralCount(decoded.count)),
                          {std::to_string(decoded.count), std::to_string(decoded.found)});
    case Error::ExtraWords:
      if (decoded.count < 0) {
        return i18n::format(i18n::tr("The file gives %1 as its number of words but holds %2."),
                            {std::to_string(decoded.count), std::to_string(decoded.found)});
      }
      return i18n::format(i18n::trn("The file says it holds %1 word but holds %2.",
                                    "The file says it holds %1 words but holds %2.",
                                    i18n::pluralCount(decoded.count)),
                          {std::to_string(decoded.count), std::to_string(decoded.found)});
    case Error::CutShort:
      return i18n::tr(
          "The file ends inside a word, before its closing quote, so the file is not whole.");
  }
  return {};
}

std::string countWarning(const Decoded& decoded) {
  if (!decoded.ok() || decoded.count >= 0) return {};
  return i18n::format(
      i18n::tr("The file gives %1 as its number of words, so its count is damaged."),
      {std::to_string(decoded.count)});
}

}  // namespace listfile
