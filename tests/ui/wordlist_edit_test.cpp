// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Adding, changing and deleting words: List1 and the exact bytes of the list file after each step.
#include <algorithm>

#include "common/collation.h"
#include "wordlist_test.h"
#include "wordlists/keptword.h"

using platform::Answer;

namespace {

const Words kSmall = {"CAT", "DOG", "EMU"};

}  // namespace

class WordListEdit : public WordListTest {
 protected:
  void loadSmall() {
    writeList("Small.vlm", kSmall);
    c().File1.refresh();
    ASSERT_TRUE(c().File1.clickFile("Small.vlm"));
    ASSERT_EQ(c().List1.items(), kSmall);
  }
};

TEST_F(WordListEdit, AddWordStoresUpperCaseAndRefusesMoreThanTwelveCharacters) {
  struct Case {
    std::vector<std::string> typed;  // every answer given; all but the last are too long
    std::string stored;              // empty: nothing added
  };
  const Case cases[] = {
      {{"hippopotamus"}, "HIPPOPOTAMUS"},                     // exactly 12
      {{"hippopotamuss", "gnu"}, "GNU"},                      // 13, then asked again
      {{"abcdefghijklmnop", "abcdefghijklm", "yak"}, "YAK"},  // as often as it takes
      {{"ice cream 9!"}, "ICE CREAM 9!"},                     // not trimmed, kept once agreed
      {{"éléphanteaux"}, "ÉLÉPHANTEAUX"},                     // 12 characters in 14 bytes
      {{"ééééééééééééé", ""}, ""},                            // 13 characters; then cancelled
      {{"cat"}, "CAT"},                                       // a list may hold a word twice
      {{""}, ""},                                             // cancelled: nothing added
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.front());
    loadSmall();
    for (std::size_t i = 0; i < k.typed.size(); ++i) {
      expectAddWord(k.typed[i]);
      if (i + 1 < k.typed.size()) expectTooLong();
    }
    // A word the file cannot keep whole is stored once the player agrees (see WordListUnkept).
    if (const std::string asked = keptword::question(k.stored); !asked.empty())
      expectUnkept(asked, Answer::Yes);
    c().Command1.click();
    Words expected = kSmall;
    if (!k.stored.empty()) {
      expected.push_back(k.stored);
      std::stable_sort(expected.begin(), expected.end(), collation::less);
    }
    EXPECT_EQ(c().List1.items(), expected);
    EXPECT_EQ(readFile("Small.vlm"), bytesOf(expected));
  }
}

TEST_F(WordListEdit, EveryAddAndEveryClickOnAWordRewritesTheFile) {
  // Lines ended by line feeds alone load whole, and a rewrite shows as the CR LF the dialog writes.
  const std::string rewritten = bytesOf({"ANT", "BEE"});
  std::string loose;
  for (const char ch : rewritten)
    if (ch != '\r') loose += ch;
  writeFile("Loose.vlm", loose);
  ASSERT_NE(readFile("Loose.vlm"), rewritten);

  c().File1.clickFile("Loose.vlm");
  ASSERT_EQ(c().List1.items(), (Words{"ANT", "BEE"}));
  expectAddWord("");  // cancelled: nothing added, still saved
  c().Command1.click();
  EXPECT_EQ(readFile("Loose.vlm"), rewritten);

  writeFile("Loose.vlm", loose);
  expectEditWord(Answer::No);
  c().List1.clickItem(1);
  EXPECT_EQ(c().List1.items(), (Words{"ANT", "BEE"}));
  EXPECT_EQ(readFile("Loose.vlm"), rewritten);
}

TEST_F(WordListEdit, NoToEditWordRewritesTheSameBytes) {
  copyData("Animals.vlm");
  const std::string delivered = readFile("Animals.vlm");
  c().File1.clickFile("Animals.vlm");
  expectEditWord(Answer::No);
  c().List1.clickItem(5);
  EXPECT_EQ(c().List1.count(), 24);
  EXPECT_EQ(readFile("Animals.vlm"), delivered);
}

TEST_F(WordListEdit, ChangingAWordMovesItToItsPlace) {
  loadSmall();
  expectEditWord(Answer::Yes);
  expectNewWord("aardvark-and-more");  // too long: asked again, the old word already gone
  expectTooLong();
  expectNewWord("zebu");
  c().List1.clickItem(0);
  EXPECT_EQ(c().List1.items(), (Words{"DOG", "EMU", "ZEBU"}));
  EXPECT_EQ(readFile("Small.vlm"), bytesOf({"DOG", "EMU", "ZEBU"}));

  expectEditWord(Answer::Yes);
  expectNewWord("ant");
  c().List1.clickItem(2);
  EXPECT_EQ(c().List1.items(), (Words{"ANT", "DOG", "EMU"}));
  EXPECT_EQ(readFile("Small.vlm"), bytesOf({"ANT", "DOG", "EMU"}));
}

TEST_F(WordListEdit, ABlankOrCancelledNewWordDeletesTheWord) {
  loadSmall();
  expectEditWord(Answer::Yes);
  expectNewWord("");
  c().List1.clickItem(1);
  EXPECT_EQ(c().List1.items(), (Words{"CAT", "EMU"}));
  EXPECT_EQ(readFile("Small.vlm"), bytesOf({"CAT", "EMU"}));
}

TEST_F(WordListEdit, AFullListTakesNoMoreWords) {
  Words full(listfile::kMaxWords);
  for (std::size_t i = 0; i < full.size(); ++i) full[i] = "W" + std::to_string(100000 + i);
  writeList("Full.vlm", full);
  const std::string bytes = readFile("Full.vlm");
  c().File1.clickFile("Full.vlm");
  ASSERT_EQ(c().List1.count(), listfile::kMaxWords);

  expectWarning("This list already holds 32767 words, the most a list can hold.");
  c().Command1.click();
  EXPECT_EQ(c().List1.count(), listfile::kMaxWords);
  EXPECT_EQ(readFile("Full.vlm"), bytes);
  EXPECT_TRUE(listfile::decodeListFile(readFile("Full.vlm")).ok());

  // Changing a word keeps the count, so it is still saved.
  expectEditWord(Answer::Yes);
  expectNewWord("last");
  c().List1.clickItem(0);
  const auto decoded = listfile::decodeListFile(readFile("Full.vlm"));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.words.size(), full.size());
  EXPECT_EQ(decoded.words.front(), "LAST");
}
