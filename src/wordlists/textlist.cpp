// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/textlist.h"

#include <algorithm>

#include "common/collation.h"
#include "common/translate.h"
#include "common/utf8.h"
#include "wordlists/listfile.h"
#include "wordlists/textbytes.h"

namespace textlist {

namespace {

// At most this many characters of a refused line are quoted, so a stray long line (a paragraph, a
// file that is not a list) keeps the message short.
constexpr std::size_t kQuoted = 30;

// A byte that begins no UTF-8 character here, as in text saved in another encoding.
bool strayByte(const std::string& ch) {
  return ch.size() == 1 && static_cast<unsigned char>(ch[0]) >= 128;
}

// A control character or a stray byte: printed as it is, it would not show, or would act on the
// terminal or break the message's text.
bool unshowable(const std::string& ch) {
  const auto c = static_cast<unsigned char>(ch[0]);
  return strayByte(ch) || (ch.size() == 1 && (c < 32 || c == 127));
}

std::string joined(const std::vector<std::string>& characters) {
  std::string out;
  for (const auto& ch : characters) {
    if (!out.empty()) out += ' ';
    // Blanks, control characters and stray bytes are named, since they would not show.
    if (ch == " ") {
      out += i18n::tr("space");
    } else if (strayByte(ch)) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto c = static_cast<unsigned char>(ch[0]);
      out += i18n::format(i18n::tr("byte 0x%1"), {std::string{kHex[c >> 4], kHex[c & 15]}});
    } else if (unshowable(ch)) {
      out += i18n::format(i18n::tr("code %1"), {std::to_string(static_cast<unsigned char>(ch[0]))});
    } else {
      out += ch;
    }
  }
  return out;
}

// Lines of the text, the last one counted also without its line end.
std::size_t linesOf(std::string_view text) {
  const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return ends + (text.empty() || text.back() != '\n' ? 1 : 0);
}

// Text in another encoding has zero bytes all through it, at least one a line (UTF-16 gives one
// to each line end); text with fewer holds a stray zero byte or two.
bool zerosThroughout(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0')) >= linesOf(text);
}

// A byte-order mark of UTF-16, or, without one, zero bytes throughout, all on the same side of
// their pairs, as UTF-16 gives each character of ASCII; other files with zero bytes have them on
// both sides.
bool looksLikeUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  std::size_t zeros[2] = {0, 0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\0') ++zeros[i % 2];
  }
  return (zeros[0] == 0) != (zeros[1] == 0) && zerosThroughout(text);
}

}  // namespace

std::string quotedLine(std::string_view line) {
  std::string out = "\"";
  std::size_t count = 0;
  for (const auto& ch : utf8::characters(line)) {
    if (++count > kQuoted) {
      out += "...";
      break;
    }
    out += unshowable(ch) ? "?" : ch;
  }
  return out + "\"";
}

Read readText(std::string_view text) {
  Read result;
  std::size_t wordsInText = 0;
  std::size_t firstBeyondFull = 0;  // the line of the first word a list has no room for
  const auto refuse = [&result](Refusal refusal) {
    if (++result.refusedLines <= kKeptRefusals) result.refused.push_back(std::move(refusal));
  };
  forEachLine(text, [&](std::size_t lineNo, std::string_view line) {
    if (++wordsInText > static_cast<std::size_t>(listfile::kMaxWords) && firstBeyondFull == 0)
      firstBeyondFull = lineNo;
    const bool tooLong = utf8::length(line) > listfile::kLongestWord;
    std::vector<std::string> unkept = listfile::unkeptCharacters(line);
    if (tooLong || !unkept.empty()) {
      refuse({.line = lineNo, .word = std::string(line), .tooLong = tooLong, .unkept = unkept});
    } else if (firstBeyondFull == 0) {
      result.words.emplace_back(line);
    }
  });
  if (firstBeyondFull > 0) {
    // Reported once, at its line, not once for each of what may be many lines.
    Refusal full;
    full.line = firstBeyondFull;
    full.wordsInText = wordsInText;
    ++result.refusedLines;
    const auto at =
        std::upper_bound(result.refused.begin(), result.refused.end(), full,
                         [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
    if (at != result.refused.end() || result.refused.size() < kKeptRefusals)
      result.refused.insert(at, full);
    if (result.refused.size() > kKeptRefusals) result.refused.pop_back();
  }
  return result;
}

std::string encodingProblem(std::string_view text, std::string_view name) {
  if (looksLikeUtf16(text)) {
    return i18n::format(i18n::tr("%1 is UTF-16 text (what some editors call \"Unicode\"), not "
                                 "UTF-8: save it as UTF-8 text and try again"),
                        {name});
  }
  // No text holds a zero byte (a document of a word processor does, and UTF-32 text), and UTF-8
  // no malformed sequence.
  const std::size_t invalid = utf8::firstInvalid(text);
  const std::size_t at = std::min(text.find('\0'), invalid);
  if (at == std::string_view::npos) return {};
  const std::string line = std::to_string(
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  if (invalid == std::string_view::npos && !zerosThroughout(text)) {
    return i18n::format(i18n::tr("%1 is UTF-8 text, but line %2 holds a zero byte (NUL), which "
                                 "no word can hold: remove it and try again"),
                        {name, line});
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto c = static_cast<unsigned char>(text[at]);
  const std::string byte = {kHex[c >> 4], kHex[c & 15]};
  return i18n::format(i18n::tr("%1 is not UTF-8 text (line %2 holds the byte 0x%3): save it as "
                               "UTF-8 text and try again"),
                      {name, line, byte});
}

std::optional<std::string> withoutUtf16Mark(std::string bytes, std::string_view name,
                                            std::string& problem) {
  textbytes::Utf16 wide = textbytes::fromUtf16(bytes);
  if (!wide.marked) return bytes;
  if (!wide.text) {
    problem = i18n::format(i18n::tr("%1 begins as UTF-16 text but is not well-formed UTF-16: "
                                    "save it as UTF-8 text and try again"),
                           {name});
  }
  return std::move(wide.text);
}

std::optional<std::string> decodedText(std::string bytes, std::string_view name,
                                       std::string& problem) {
  std::optional<std::string> text = withoutUtf16Mark(std::move(bytes), name, problem);
  if (!text) return std::nullopt;
  problem = encodingProblem(*text, name);
  if (!problem.empty()) return std::nullopt;
  return text;
}

std::string describe(const Refusal& refusal) {
  const std::string line = std::to_string(refusal.line);
  if (refusal.wordsInText > 0) {
    return i18n::format(
        i18n::tr("line %1: a list can hold at most %2 words, and the text holds %3"),
        {line, std::to_string(listfile::kMaxWords), std::to_string(refusal.wordsInText)});
  }
  const std::string word = quotedLine(refusal.word);
  const std::string longest = std::to_string(listfile::kLongestWord);
  if (refusal.unkept.empty()) {
    return i18n::format(i18n::tr("line %1: %2 is longer than %3 characters"),
                        {line, word, longest});
  }
  const bool stray = std::any_of(refusal.unkept.begin(), refusal.unkept.end(), strayByte);
  const std::string characters = joined(refusal.unkept);
  const char* pattern;
  if (refusal.tooLong) {
    pattern = stray ? i18n::trn(
                          "line %1: %2 is longer than %3 characters and holds a character a "
                          "list file cannot keep: %4 (the text is not UTF-8)",
                          "line %1: %2 is longer than %3 characters and holds characters a "
                          "list file cannot keep: %4 (the text is not UTF-8)",
                          refusal.unkept.size())
                    : i18n::trn(
                          "line %1: %2 is longer than %3 characters and holds a character a "
                          "list file cannot keep: %4",
                          "line %1: %2 is longer than %3 characters and holds characters a "
                          "list file cannot keep: %4",
                          refusal.unkept.size());
  } else {
    pattern = stray ? i18n::trn(
                          "line %1: %2 holds a character a list file cannot keep: %4 (the "
                          "text is not UTF-8)",
                          "line %1: %2 holds characters a list file cannot keep: %4 (the "
                          "text is not UTF-8)",
                          refusal.unkept.size())
                    : i18n::trn("line %1: %2 holds a character a list file cannot keep: %4",
                                "line %1: %2 holds characters a list file cannot keep: %4",
                                refusal.unkept.size());
  }
  return i18n::format(pattern, {line, word, longest, characters});
}

std::string listFileBytes(std::vector<std::string> words) {
  std::stable_sort(words.begin(), words.end(), collation::less);
  return listfile::encodeListFile(words);
}

std::string writeText(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) {
    out += word;
    out += '\n';
  }
  return out;
}

}  // namespace textlist
