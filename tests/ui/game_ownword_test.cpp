// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's own word: "Hide Word".
#include "game_play.h"

namespace {

using play::dealValues;
using play::unfound;

using OwnWord = play::PlayTest;

// The letters of the unfound cells in reading order along the direction.
std::string hidden(Form1& form, const std::vector<int>& cells) {
  std::string word;
  for (const int i : cells) word += form->Label1(i).caption();
  return word;
}

TEST_F(OwnWord, IsHiddenInCapitalsAndCountsAsOneWordMore) {
  // The last of eight directions (up-left) even at the level that allows two.
  std::vector<std::uint32_t> values = dealValues(8, 8, 179);
  useValues(values);
  program->start();
  form()->mnulevel1.click();
  form()->Text1.setText("horse");
  form()->Command2.click();

  EXPECT_EQ(form()->THEWORD.caption(), "HORSE");
  EXPECT_EQ(form()->wordlength.caption(), "5");
  EXPECT_EQ(form()->lettersfound.caption(), "1");  // empty before any list: 0, plus one
  EXPECT_FALSE(form()->Command2.enabled());
  EXPECT_EQ(form()->MAIN.picture(), form()->Image8.picture());
  // Up-left: each letter one row up and one column left of the one before.
  const std::vector<int> cells = unfound(form());
  ASSERT_EQ(cells.size(), 5u);
  for (std::size_t k = 1; k < cells.size(); ++k) EXPECT_EQ(cells[k] - cells[k - 1], 16);
  EXPECT_EQ(hidden(form(), {cells.rbegin(), cells.rend()}), "HORSE");
  EXPECT_EQ(random->drawn(), 182u);
  EXPECT_EQ(random->seeds().size(), 1u);

  // Disabled, the button hides no second word.
  form()->Command2.click();
  EXPECT_EQ(random->seeds().size(), 1u);
}

TEST_F(OwnWord, LongTextsRunAlongRowsAndColumnsOnly) {
  struct Case {
    std::string text;
    std::string word;
  };
  const Case cases[] = {
      {"XXXXXXXXXXXX", "XXXXXXXXXXXX"},  // the initial text, left as it is
      {"blueberries", "BLUEBERRIES"},
      {"   ", "   "},  // blanks are characters too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The last direction of the draw: 4 (left) for a long word, 8 (up-left) for a short one.
    const bool longWord = c.word.size() > 8;
    useValues(dealValues(longWord ? 4 : 8, longWord ? 4 : 8, 179));
    if (c.text != "XXXXXXXXXXXX") form()->Text1.setText(c.text);
    form()->Command2.click();
    EXPECT_EQ(form()->THEWORD.caption(), c.word);
    EXPECT_EQ(form()->wordlength.caption(), std::to_string(c.word.size()));
    const std::vector<int> cells = unfound(form());
    ASSERT_EQ(cells.size(), c.word.size());
    if (longWord) {
      // Running left along the last row, ending at its last cell.
      EXPECT_EQ(form()->MAIN.picture(), form()->Image4.picture());
      EXPECT_EQ(cells.back(), 179);
      EXPECT_EQ(cells.front(), 180 - static_cast<int>(c.word.size()));
      EXPECT_EQ(hidden(form(), {cells.rbegin(), cells.rend()}), c.word);
    } else {
      EXPECT_EQ(hidden(form(), cells), c.word);
    }
  }
}

TEST_F(OwnWord, AnEmptyTextIsRefusedAndChangesNothing) {
  useValues(play::manyDeals(2));
  play::startList(*program, {"cat", "dog"});
  const std::string board = play::letters(form());
  form()->Text1.setText("");
  services.expectMessage("Where's Your Word?", "lumenquill");
  form()->Command2.click();
  EXPECT_EQ(play::letters(form()), board);
  EXPECT_EQ(unfound(form()).size(), 3u);
  EXPECT_EQ(form()->wordlength.caption(), "3");
  EXPECT_EQ(form()->lettersfound.caption(), "2");
  EXPECT_EQ(form()->THEWORD.caption(), "cat");
  EXPECT_TRUE(form()->Command2.enabled());
  EXPECT_EQ(random->seeds().size(), 1u);
}

TEST_F(OwnWord, TheInterruptedListWordComesBackOnceItIsFound) {
  useValues(play::manyDeals(4));
  play::startList(*program, {"ant", "bee", "cow"});
  play::findWord(form());
  ASSERT_EQ(form()->THEWORD.caption(), "bee");
  ASSERT_EQ(form()->lettersfound.caption(), "2");

  form()->Text1.setText("zebra");
  form()->Command2.click();
  EXPECT_EQ(form()->lettersfound.caption(), "3");
  play::findWord(form());
  EXPECT_EQ(form()->lblscore.caption(), "2");
  EXPECT_EQ(form()->THEWORD.caption(), "bee");  // not cow
  EXPECT_EQ(form()->lettersfound.caption(), "2");
  EXPECT_TRUE(form()->Command2.enabled());
}

TEST_F(OwnWord, FoundBeforeAnyListItOpensTheWordListDialog) {
  useValues(play::manyDeals(3));
  program->start();
  form()->Text1.setText("moth");
  form()->Command2.click();
  services.whenModal([&](platform::Form& dialog) {
    program->formwordlist->List1.setItems({"ape"});
    play::pressOk(*program, dialog);
  });
  play::findWord(form());
  EXPECT_EQ(services.modalForms(), std::vector<std::string>{"formwordlist"});
  EXPECT_EQ(form()->lblscore.caption(), "1");
  EXPECT_EQ(form()->THEWORD.caption(), "ape");
  EXPECT_EQ(form()->lettersfound.caption(), "1");
}

TEST_F(OwnWord, GettingTheFocusSelectsTheWholeText) {
  program->start();
  form()->Text1.select(3, 0);
  form()->Text1.focus();
  EXPECT_EQ(form()->Text1.selectionStart(), 0);
  EXPECT_EQ(form()->Text1.selectionLength(), 12);
}

}  // namespace
