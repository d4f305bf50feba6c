// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's life from start-up to exit, step by step through the real menus and dialogs.
#include "wordlist_test.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

class GameLifecycle : public WordListTest {
 protected:
  GameLifecycle() {
    countDeals();
    copyData("color.cfg");
    copyData("scores.dat");
    copyData("Animals.vlm");
  }
  Form1& form() { return program->form1; }
};

TEST_F(GameLifecycle, FromStartUpThroughTheDialogToAnExitWithoutAPlace) {
  // Start: nothing dealt, every cell "X".
  program->start();
  EXPECT_EQ(dealCounter.deals, 0);
  for (int i = 0; i < board::kCells; ++i) ASSERT_EQ(form()->Label1(i).caption(), "X");

  // Word Lists: OK with no list refuses and stays; a sample list, then OK, deals its first word
  // once.
  services.whenModal([&](platform::Form&) {
    services.expectMessage("Please Select A Word List", "WordList", Buttons::Ok, Icon::Exclamation);
    c().Command3.click();
    EXPECT_TRUE(dialog().visible());
    ASSERT_TRUE(c().File1.clickFile("Animals.vlm"));
    EXPECT_TRUE(c().Command1.enabled());
    c().Command3.click();
  });
  form()->mnuwordlist.click();
  EXPECT_EQ(dealCounter.deals, 1);
  EXPECT_EQ(form()->THEWORD.caption(), c().List1.item(0));
  EXPECT_EQ(form()->lettersfound.caption(), std::to_string(c().List1.count()));

  // High Scores, then back to the main window: no new board.
  form()->mnuhighscores.click();
  EXPECT_TRUE(program->formscore.visible());
  program->desktop.userActivated(form());
  EXPECT_EQ(dealCounter.deals, 1);
  program->formscore->Command1.click();
  EXPECT_EQ(dealCounter.deals, 1);

  // Word Lists again: a new list, a bad name, then words added, edited and deleted.
  services.whenModal([&](platform::Form&) {
    expectAreYouSure(Answer::Yes);
    expectListName("Birds");
    c().Command4.click();
    EXPECT_EQ(readFile("Birds.vlm"), "0\r\n");
    EXPECT_EQ(c().List1.count(), 0);
    EXPECT_FALSE(c().Command1.enabled());

    expectAreYouSure(Answer::Yes);
    expectListName("Bird.s");
    services.expectMessage("Not A Valid File Name", "lumenquill");
    c().Command4.click();
    EXPECT_FALSE(fileExists("Bird.s.vlm"));

    ASSERT_TRUE(c().File1.clickFile("Birds.vlm"));
    expectAddWord("owl");
    c().Command1.click();
    expectAddWord("wren");
    c().Command1.click();
    EXPECT_EQ(readFile("Birds.vlm"), bytesOf({"OWL", "WREN"}));

    expectEditWord(Answer::Yes);
    expectNewWord("hen");
    c().List1.clickItem(0);  // OWL becomes HEN
    EXPECT_EQ(readFile("Birds.vlm"), bytesOf({"HEN", "WREN"}));

    expectEditWord(Answer::Yes);
    expectNewWord("");
    c().List1.clickItem(1);  // WREN is deleted
    EXPECT_EQ(readFile("Birds.vlm"), bytesOf({"HEN"}));

    c().Command3.click();
  });
  form()->mnuwordlist.click();
  EXPECT_EQ(dealCounter.deals, 2);
  EXPECT_EQ(form()->THEWORD.caption(), "HEN");
  EXPECT_EQ(form()->lettersfound.caption(), "1");

  // Exit with a score of 0 against the delivered table earns no place: the program ends at once
  // and the table keeps its bytes.
  const std::string table = readFile("scores.dat");
  form()->mnuexit.click();
  EXPECT_TRUE(services.ended());
  EXPECT_EQ(readFile("scores.dat"), table);
  EXPECT_TRUE(form().loaded());
}

}  // namespace
