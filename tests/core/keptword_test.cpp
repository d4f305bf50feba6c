// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a list file keeps of a word, and how the player is told about the rest.
#include "wordlists/keptword.h"

#include <gtest/gtest.h>

namespace {

// Each question must match character for character. An unkept character is listed once, in order
// of first appearance, with words for the space and the double quote and a code such as U+0009 for
// the tab. One unkept character gives "this character" and "without it", several give the plural
// forms. A word that keeps everything, or is empty, needs no question and gives an empty string.
TEST(KeptWord, TheQuestionNamesEachUnkeptCharacterOnceAndWhatTheFileAndTheListWillHold) {
  struct Case {
    const char *word, *question;
  } cases[] = {
      {"CAT", ""},
      {"", ""},
      {"A#~Z{}", ""},  // the alphabet's ends, 35 and 126
      {"CAF\xC3\x89",
       "A word list cannot keep this character of \"CAF\xC3\x89\": \"\xC3\x89\".\n"
       "Its file will hold \"CAF\" instead; the list shows and plays \"CAF\xC3\x89\" until it is "
       "loaded again. Save the word without it?"},
      {"ICE CREAM 9!",
       "A word list cannot keep these characters of \"ICE CREAM 9!\": the space and \"!\".\n"
       "Its file will hold \"ICECREAM9\" instead; the list shows and plays \"ICE CREAM 9!\" until "
       "it is loaded again. Save the word without them?"},
      {"\xC3\x89T\xC3\x89 \"X\"\t",
       "A word list cannot keep these characters of \"\xC3\x89T\xC3\x89 \"X\"\t\": \"\xC3\x89\", "
       "the space, the double quote and U+0009.\n"
       "Its file will hold \"TX\" instead; the list shows and plays \"\xC3\x89T\xC3\x89 \"X\"\t\" "
       "until it is loaded again. Save the word without them?"},
      {"\xE6\x97\xA5\xE6\x9C\xAC",
       "A word list cannot keep these characters of \"\xE6\x97\xA5\xE6\x9C\xAC\": \"\xE6\x97\xA5\" "
       "and \"\xE6\x9C\xAC\".\nIts file will hold an empty word instead; the list shows and plays "
       "\"\xE6\x97\xA5\xE6\x9C\xAC\" until it is loaded again. Save the word without them?"},
  };
  for (const Case& c : cases) EXPECT_EQ(keptword::question(c.word), c.question) << c.word;
  // É is two bytes in UTF-8 and both must go, so CAFÉS keeps the four letters CAFS with no stray
  // byte between F and S.
  EXPECT_EQ(keptword::kept("CAF\xC3\x89S"), "CAFS");
}

}  // namespace
