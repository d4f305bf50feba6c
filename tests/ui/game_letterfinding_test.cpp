// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicking letters: finding a word, moving through the list, the end of a list.
#include "game_play.h"

namespace {

using play::findWord;
using play::unfound;

constexpr std::int32_t kGreen = 0x0000FF00;

class LetterFinding : public play::PlayTest {
 protected:
  LetterFinding() { useValues(play::manyDeals(20)); }
};

TEST_F(LetterFinding, EachLetterOfTheWordTurnsGreenAndCountsDown) {
  play::startList(*program, {"gnu"});
  const std::vector<int> cells = unfound(form());
  ASSERT_EQ(cells.size(), 3u);
  // Any order will do.
  form()->Label1(cells[2]).click();
  EXPECT_EQ(form()->Label1(cells[2]).foreColour(), kGreen);
  EXPECT_EQ(form()->Label1(cells[2]).tag(), "1");
  EXPECT_EQ(form()->wordlength.caption(), "2");
  form()->Label1(cells[0]).click();
  EXPECT_EQ(form()->wordlength.caption(), "1");
  EXPECT_EQ(services.sounds(), (std::vector<std::string>{"click.wav", "click.wav"}));
  EXPECT_EQ(form()->lblscore.caption(), "");  // no word complete yet
}

TEST_F(LetterFinding, ClicksOffTheWordChangeNothing) {
  play::startList(*program, {"yak"});
  const std::vector<int> cells = unfound(form());
  form()->Label1(cells[0]).click();
  const std::string board = play::letters(form());
  const std::size_t deals = random->seeds().size();

  // A found letter, and every free cell, including ones that show a letter of the word.
  for (int i = 0; i < board::kCells; ++i) {
    if (i != cells[1] && i != cells[2]) form()->Label1(i).click();
  }
  EXPECT_EQ(form()->wordlength.caption(), "2");
  EXPECT_EQ(form()->Label1(cells[0]).foreColour(), kGreen);
  for (int i = 0; i < board::kCells; ++i) {
    if (i != cells[0]) {
      ASSERT_NE(form()->Label1(i).foreColour(), kGreen) << i;
    }
  }
  EXPECT_EQ(services.sounds().size(), 1u);
  EXPECT_EQ(play::letters(form()), board);
  EXPECT_EQ(random->seeds().size(), deals);
}

TEST_F(LetterFinding, ClicksBeforeTheFirstDealDoNothing) {
  program->start();
  // The layout tags "0,0", "0,1", "0,2" and "" are no states: no letter found, no word scored,
  // no dialog opened (an unexpected modal display would fail the test).
  for (const int i : {0, 1, 2, 3, 13, 14, 100}) form()->Label1(i).click();
  EXPECT_EQ(form()->lblscore.caption(), "");
  EXPECT_EQ(form()->wordlength.caption(), "");
  EXPECT_EQ(form()->lettersfound.caption(), "");
  EXPECT_EQ(form()->Label1(0).caption(), "X");
  EXPECT_NE(form()->Label1(0).foreColour(), kGreen);
  EXPECT_TRUE(services.sounds().empty());
  EXPECT_TRUE(services.modalForms().empty());
}

TEST_F(LetterFinding, AListIsPlayedInItsSortedOrder) {
  // Sorted: ant, bee, cow.
  play::startList(*program, {"cow", "ant", "bee"});
  const char* words[] = {"ant", "bee", "cow"};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(form()->THEWORD.caption(), words[k]);
    EXPECT_EQ(form()->lettersfound.caption(), std::to_string(3 - k));
    const std::size_t deals = random->seeds().size();
    findWord(form());
    EXPECT_EQ(form()->lblscore.caption(), std::to_string(k + 1));
    EXPECT_EQ(random->seeds().size(), deals + 1);  // a fresh board for the next word
    EXPECT_EQ(form()->wordlength.caption(), "3");
    EXPECT_EQ(unfound(form()).size(), 3u);
  }
  EXPECT_EQ(form()->THEWORD.caption(), "cow");
  EXPECT_EQ(form()->lettersfound.caption(), "1");

  // The last word ends the list: the dialog opens; OK without another choice replays it.
  services.whenModal([&](platform::Form& dialog) {
    EXPECT_EQ(&dialog, &program->formwordlist);
    EXPECT_EQ(form()->lettersfound.caption(), "0");
    play::pressOk(*program, dialog);
  });
  findWord(form());
  EXPECT_EQ(services.modalForms(), std::vector<std::string>{"formwordlist"});
  EXPECT_EQ(form()->lblscore.caption(), "3");  // the score keeps counting
  EXPECT_EQ(form()->THEWORD.caption(), "ant");
  EXPECT_EQ(form()->lettersfound.caption(), "3");
}

TEST_F(LetterFinding, TheNewListsFirstWordIsDealtOnActivationAndAgainAfterTheDialog) {
  play::startList(*program, {"elk"});
  std::size_t dealsBefore = 0;
  services.whenModal([&](platform::Form& dialog) {
    dealsBefore = random->seeds().size();
    program->formwordlist->List1.setItems({"owl", "hen"});  // another list chosen
    play::pressOk(*program, dialog);
    // The main window became active again and dealt the new list's first word.
    EXPECT_EQ(random->seeds().size(), dealsBefore + 1);
    EXPECT_EQ(form()->THEWORD.caption(), "hen");
    EXPECT_EQ(form()->lettersfound.caption(), "2");
  });
  findWord(form());
  // The click handler resumes and deals the same word once more: that board is played.
  EXPECT_EQ(random->seeds().size(), dealsBefore + 2);
  EXPECT_EQ(form()->THEWORD.caption(), "hen");
  EXPECT_EQ(form()->lettersfound.caption(), "2");
  EXPECT_EQ(form()->wordlength.caption(), "3");
  EXPECT_EQ(unfound(form()).size(), 3u);
  EXPECT_EQ(form()->Label4.caption(), "True");
  EXPECT_EQ(form()->lblscore.caption(), "1");
}

TEST_F(LetterFinding, AnEmptyWordIsCompletedByTheNextClickOnAnyCell) {
  play::startList(*program, {"", "bat"});
  EXPECT_EQ(form()->wordlength.caption(), "0");
  EXPECT_TRUE(unfound(form()).empty());
  form()->Label1(77).click();  // a free cell
  EXPECT_EQ(form()->lblscore.caption(), "1");
  EXPECT_EQ(form()->THEWORD.caption(), "bat");
  EXPECT_EQ(form()->lettersfound.caption(), "1");
  EXPECT_TRUE(services.sounds().empty());  // nothing was found, nothing plays
}

TEST_F(LetterFinding, SoundPlaysOnlyWhileItsEntryIsChecked) {
  play::startList(*program, {"kiwi", "lark"});
  const std::vector<int> cells = unfound(form());
  form()->Label1(cells[0]).click();
  form()->mnusound.click();
  form()->Label1(cells[1]).click();
  form()->Label1(cells[2]).click();
  EXPECT_EQ(services.sounds(), std::vector<std::string>{"click.wav"});
  form()->mnusound.click();
  form()->Label1(cells[3]).click();
  EXPECT_EQ(services.sounds().size(), 2u);
}

TEST_F(LetterFinding, FindingAWordReEnablesHideWord) {
  play::startList(*program, {"ox", "pig"});
  form()->Command2.setEnabled(false);
  findWord(form());
  EXPECT_TRUE(form()->Command2.enabled());
}

TEST_F(LetterFinding, ExitFromTheDialogAtTheEndOfAListLeavesTheHandler) {
  // Exit without a place in the table ends the program at once.
  play::startList(*program, {"rat"});
  services.whenModal([&](platform::Form&) { program->desktop.end(); });
  findWord(form());
  EXPECT_TRUE(services.ended());
  EXPECT_EQ(form()->THEWORD.caption(), "rat");  // nothing more was dealt
}

TEST_F(LetterFinding, AMainWindowClosedFromTheDialogStaysClosed) {
  // Exit with a new high score closes the main window, which hides the dialog.
  play::startList(*program, {"rat"});
  services.whenModal([&](platform::Form&) { program->form1.unload(); });
  findWord(form());
  EXPECT_FALSE(program->form1.loaded());
  EXPECT_TRUE(program->formscore.visible());
  EXPECT_FALSE(services.ended());
}

TEST_F(LetterFinding, AMainWindowClosedWhileTheClickPlaysGoesNoFurther) {
  play::startList(*program, {"ox"});
  const std::vector<int> cells = unfound(form());
  form()->Label1(cells[0]).click();
  services.duringSound = [&] { program->form1.unload(); };
  form()->Label1(cells[1]).click();  // the word's last letter
  // No word is scored and no dialog opens over a window that has gone.
  EXPECT_FALSE(program->form1.loaded());
  EXPECT_TRUE(services.modalForms().empty());
  EXPECT_TRUE(program->formscore.visible());
}

TEST_F(LetterFinding, AWordsLeftCountBeyondTheListTakesTheNearestItem) {
  play::startList(*program, {"asp", "bat"});
  form()->lettersfound.setCaption("9");  // counts and list disagree
  findWord(form());
  EXPECT_EQ(form()->lettersfound.caption(), "8");
  EXPECT_EQ(form()->THEWORD.caption(), "asp");
}

}  // namespace
