// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plain-text lists: which lines become words, which are refused and why, and the way back out.
#include "wordlists/textlist.h"

#include <gtest/gtest.h>

#include "wordlists/listfile.h"

namespace {

using Words = std::vector<std::string>;

// One text and what reading it must give. The refused lines are numbered from 1, with blank lines
// counted; an empty list means that the whole text is accepted.
struct Case {
  const char* what;
  std::string text;
  Words words;
  std::vector<std::size_t> refusedLines;
};

// A text holding one word more than a list can hold, after `before` blank lines.
std::string fullPlusOne(int before) {
  std::string text(static_cast<std::size_t>(before), '\n');
  // The <= makes kMaxWords + 1 rounds, so the word too many is on line before + kMaxWords + 1.
  for (int i = 0; i <= listfile::kMaxWords; ++i) text += "W\n";
  return text;
}

TEST(TextList, ReadsOneWordALineAndRefusesWhatAListCannotKeep) {
  // The byte-order mark is a string of its own because a hex escape takes in every hex digit after
  // it: "\xBFCAT" would read the C and the A as part of the escape.
  const Case cases[] = {
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "CAT\nDOG\n",
       {"CAT", "DOG"},
       {}},
      {"CR LF and no final line end", "CAT\r\nDOG\r\nEMU", {"CAT", "DOG", "EMU"}, {}},
      {"blank lines, also of blanks", "\n\nCAT\n \t \r\n\nDOG\n\n", {"CAT", "DOG"}, {}},
      {"padding trimmed", "  CAT\t\r\n\tDOG  \n", {"CAT", "DOG"}, {}},
      {"kept as written", "cat\nMixed\nR2-D2\n", {"cat", "Mixed", "R2-D2"}, {}},
      {"duplicates kept", "CAT\nCAT\n", {"CAT", "CAT"}, {}},
      {"twelve characters", "ABCDEFGHIJKL\n", {"ABCDEFGHIJKL"}, {}},
      {"thirteen characters", "CAT\nABCDEFGHIJKLM\n", {"CAT"}, {2}},
      {"inner space", "ICE CREAM\n", {}, {1}},
      {"quote and exclamation mark", "SAY\"HI\"\nWOW!\n", {}, {1, 2}},
      {"accented letter", "CAFÉ\nNAÏVE\n", {}, {1, 2}},
      {"malformed UTF-8", "AB\xFF\n", {}, {1}},
      {"line numbers count blank lines", "\n\nCAT\n\nA B\n", {"CAT"}, {5}},
      {"nothing", "", {}, {}},
      {"only a byte-order mark", "\xEF\xBB\xBF", {}, {}},
  };
  for (const Case& c : cases) {
    const textlist::Read read = textlist::readText(c.text);
    EXPECT_EQ(read.words, c.words) << c.what;
    std::vector<std::size_t> lines;
    for (const auto& r : read.refused) lines.push_back(r.line);
    EXPECT_EQ(lines, c.refusedLines) << c.what;
    // ok() must agree with the refusals: it is true just when no line was refused.
    EXPECT_EQ(read.ok(), c.refusedLines.empty()) << c.what;
  }
}

TEST(TextList, SaysWhyEachLineIsRefused) {
  using namespace std::string_literals;
  const std::string paragraph(100000, 'A');
  // The expected text is what follows "line N: ". Each character that cannot be kept is named
  // once, in the order it first appears: "ÉCOLE D'ÉTÉ WINTER" has three É and two spaces but lists
  // "É space". The s suffix keeps the zero bytes, where a plain literal would end at the first of
  // them.
  const struct {
    std::string line, says;
  } cases[] = {
      {"ABCDEFGHIJKLM", "\"ABCDEFGHIJKLM\" is longer than 12 characters"},
      {"ICE CREAM", "\"ICE CREAM\" holds a character a list file cannot keep: space"},
      {"ÉCOLE D'ÉTÉ WINTER",
       "\"ÉCOLE D'ÉTÉ WINTER\" is longer than 12 characters and holds characters a list file "
       "cannot keep: É space"},
      // Control characters and the bytes of another encoding are named, and quoted as "?", so
      // they reach neither the terminal nor a message box.
      {"A\x01", "\"A?\" holds a character a list file cannot keep: code 1"},
      {"\x1B[2J", "\"?[2J\" holds a character a list file cannot keep: code 27"},
      {"caf\xE9",
       "\"caf?\" holds a character a list file cannot keep: byte 0xE9 (the text is not UTF-8)"},
      {"\xFF\xFE"s + "c\0a\0t\0"s,
       "\"??c?a?t?\" holds characters a list file cannot keep: byte 0xFF byte 0xFE code 0 (the "
       "text is not UTF-8)"},
      // A stray long line is quoted short.
      {paragraph, "\"" + paragraph.substr(0, 30) + "...\" is longer than 12 characters"},
  };
  std::string text;
  // One case a line, so case i is on line i + 1 and its refusal is at index i.
  for (const auto& c : cases) text += c.line + "\n";
  const textlist::Read read = textlist::readText(text);
  // The loop below uses the same index for both lists, so the sizes must match first. Every case
  // has to be refused, and there may be no more cases than the refusals that readText keeps.
  ASSERT_EQ(read.refused.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(textlist::describe(read.refused[i]),
              "line " + std::to_string(i + 1) + ": " + cases[i].says);
  }
}

TEST(TextList, RefusesOnceTheWordsBeyondAFullList) {
  // Cutting the first two characters takes away one "W" and its line end, which leaves 32767
  // words, the most a list can hold.
  EXPECT_TRUE(textlist::readText(fullPlusOne(0).substr(2)).ok()) << "exactly full";

  // The last line is refused for its own fault but still counts as a word in the text: 32768 + 1 =
  // 32769.
  const textlist::Read read = textlist::readText(fullPlusOne(3) + "TOO LONG FOR A WORD\n");
  ASSERT_EQ(read.refused.size(), 2u);
  const std::size_t beyond = 3 + listfile::kMaxWords + 1;
  EXPECT_EQ(read.refused[0].line, beyond);
  EXPECT_EQ(textlist::describe(read.refused[0]),
            "line " + std::to_string(beyond) +
                ": a list can hold at most 32767 words, and the text holds 32769");
  EXPECT_EQ(read.refused[1].line, beyond + 1);
}

TEST(TextList, SaysOnceThatTextIsNotUtf8) {
  using namespace std::string_literals;
  const std::string utf16 =
      " is UTF-16 text (what some editors call \"Unicode\"), not UTF-8: save it as UTF-8 text "
      "and try again";
  const struct {
    std::string text, says;
  } cases[] = {
      {"\xFF\xFE"s + "c\0a\0t\0"s, utf16},
      {"\xFE\xFF"s + "\0c\0a\0t"s, utf16},
      {"c\0a\0t\0\n\0"s, utf16},
      {"CAT\ncaf\xE9\nDOG\n",
       " is not UTF-8 text (line 2 holds the byte 0xE9): save it as UTF-8 text and try again"},
      {"\xC0\xAF",
       " is not UTF-8 text (line 1 holds the byte 0xC0): save it as UTF-8 text and try again"},
      {"\xED\xA0\x80",
       " is not UTF-8 text (line 1 holds the byte 0xED): save it as UTF-8 text and try again"},
      // Zero bytes on both sides of their pairs: a word processor's document, UTF-32 text.
      {"PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00\xB7\xA4"s,
       " is not UTF-8 text (line 1 holds the byte 0x00): save it as UTF-8 text and try again"},
      {"c\0\0\0\n\0\0\0"s,
       " is not UTF-8 text (line 1 holds the byte 0x00): save it as UTF-8 text and try again"},
      // UTF-8 text with a stray zero byte or two is no UTF-16.
      {"CAT\nD\0OG\nEMU\n"s,
       " is UTF-8 text, but line 2 holds a zero byte (NUL), which no word can hold: remove it and "
       "try again"},
      {"CAT\0\nDOG\nEMU\0\n"s,
       " is UTF-8 text, but line 1 holds a zero byte (NUL), which no word can hold: remove it and "
       "try again"},
      {"\xEF\xBB\xBF"
       "CAF\xC3\x89\n\xF0\x9F\x98\x80\n",
       ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(textlist::encodingProblem(c.text, "list.txt"),
              c.says.empty() ? c.says : "list.txt" + c.says)
        << c.says;
}

TEST(TextList, KeepsAFewRefusalsAndCountsTheRest) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "A B\n";
  const textlist::Read read = textlist::readText(fullPlusOne(0) + text);
  EXPECT_FALSE(read.ok());
  // One refusal for the full list and one for each "A B" line. The count covers them all, while
  // the kept refusals stop at kKeptRefusals.
  EXPECT_EQ(read.refusedLines, 200001u);
  ASSERT_EQ(read.refused.size(), textlist::kKeptRefusals);
  // The refused lines count as words here too: 32768 + 200000.
  EXPECT_EQ(read.refused[0].wordsInText, listfile::kMaxWords + 1u + 200000u)
      << "the full list first";
  EXPECT_EQ(read.refused[1].line, listfile::kMaxWords + 2u);
}

TEST(TextList, ListFileHoldsTheWordsInTheListBoxOrder) {
  const std::string bytes = textlist::listFileBytes({"dog", "CAT", "Emu", "CAT", "ant"});
  // The order passes over case, and the repeated word stays. encodeListFile gets the words already
  // in that order, so the check covers the order as well as the bytes.
  EXPECT_EQ(bytes, listfile::encodeListFile({"ant", "CAT", "CAT", "dog", "Emu"}));
}

TEST(TextList, ExportAndImportGiveTheListBack) {
  const Words words = {"ANT", "CAT", "CAT", "R2-D2", "cafe", "#1"};
  const auto decoded = listfile::decodeListFile(textlist::listFileBytes(words));
  ASSERT_TRUE(decoded.ok());
  const std::string text = textlist::writeText(decoded.words);
  EXPECT_EQ(text, "#1\nANT\ncafe\nCAT\nCAT\nR2-D2\n");
  const textlist::Read again = textlist::readText(text);
  ASSERT_TRUE(again.ok());
  // The export is in sorted order, so the words read back do not stand as in the first list.
  // Comparing the list files compares them in one order.
  EXPECT_EQ(textlist::listFileBytes(again.words), textlist::listFileBytes(words));
}

}  // namespace
