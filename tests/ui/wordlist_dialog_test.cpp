// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list dialog as a whole: how it opens, loads a list, and is left by OK and Exit.
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <map>

#include "wordlist_test.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;

using WordListDialog = WordListTest;

TEST_F(WordListDialog, StartsWithTheListFilesAndNothingChosen) {
  copyData("Fruit.vlm");
  copyData("Animals.vlm");
  writeFile("notes.txt", "not a list");
  EXPECT_EQ(fileNames(), (Words{"Animals.vlm", "Fruit.vlm"}));
  EXPECT_EQ(c().File1.selected(), -1);
  EXPECT_EQ(c().List1.count(), 0);
  EXPECT_FALSE(c().Command1.enabled());
  EXPECT_TRUE(c().Command2.enabled() && c().Command3.enabled() && c().Command4.enabled());
  EXPECT_EQ(c().Command3.caption(), "OK");
  EXPECT_EQ(c().Command2.caption(), "Exit");
  EXPECT_EQ(c().Command4.caption(), "New Word List");
  EXPECT_EQ(c().Command1.caption(), "Add Word");
  EXPECT_EQ(c().Label1.caption(), "Word Lists");
  EXPECT_EQ(c().Label2.caption(), "Words In Current List");
  EXPECT_EQ(dialog().window()->windowTitle().toStdString(), "Word Lists");
  EXPECT_FALSE(dialog().visible());
}

TEST_F(WordListDialog, ClickingAListLoadsItsWordsSortedAndEnablesAddWord) {
  copyData("Animals.vlm");
  c().File1.clickFile("Animals.vlm");
  EXPECT_TRUE(c().Command1.enabled());
  ASSERT_EQ(c().List1.count(), 24);
  EXPECT_EQ(c().List1.item(0), "BADGER");
  EXPECT_EQ(c().List1.item(23), "ZEBRA");

  // A file made elsewhere, out of order, in mixed case and with a word longer than 12
  // characters: sorted by the list, ASCII case ignored, the long word kept whole.
  writeList("Mixed.vlm", {"pear", "RHINOCEROSES-AND-MORE", "Apple", "banana", "apple"});
  c().File1.refresh();
  c().File1.clickFile("Mixed.vlm");
  EXPECT_EQ(c().List1.items(),
            (Words{"Apple", "apple", "banana", "pear", "RHINOCEROSES-AND-MORE"}));
  EXPECT_EQ(readFile("Mixed.vlm"),
            bytesOf({"pear", "RHINOCEROSES-AND-MORE", "Apple", "banana", "apple"}));
}

TEST_F(WordListDialog, ChoosingAListWithTheKeyboardLoadsItAsAClickDoes) {
  copyData("Animals.vlm");
  copyData("Fruit.vlm");
  c().File1.clickFile("Animals.vlm");
  QTest::keyClick(c().File1.widget(), Qt::Key_Down);
  EXPECT_EQ(c().File1.fileName(), "Fruit.vlm");
  EXPECT_EQ(c().List1.count(), 30);
  EXPECT_EQ(c().List1.item(0), "APPLE");
}

// A press on one list and a release on another move the highlight as they go: whichever list is
// highlighted when the button comes up is the one loaded.
TEST_F(WordListDialog, ChoosingAListWithTheMouseLoadsTheListLeftHighlighted) {
  const std::map<std::string, Words> lists = {{"One.vlm", {"EMU"}}, {"Two.vlm", {"ANT", "BEE"}}};
  for (const auto& [name, words] : lists) writeList(name, words);
  c().File1.refresh();
  dialog().show();  // on screen, where the highlight follows the pointer
  auto* box = qobject_cast<QListWidget*>(c().File1.widget());
  ASSERT_NE(box, nullptr);
  QWidget* view = box->viewport();
  const auto at = [&](const std::string& name) {
    const auto found = box->findItems(QString::fromStdString(name), Qt::MatchExactly);
    return box->visualItemRect(found.value(0)).center();
  };
  const QPoint belowTheItems(at("Two.vlm").x(), view->height() - 2);
  struct Case {
    const char* loaded;  // before the press
    QPoint press, via, release;
    Qt::KeyboardModifiers modifiers;
    const char* chosen;
  } cases[] = {
      {"Two.vlm", at("One.vlm"), at("One.vlm"), at("One.vlm"), Qt::NoModifier, "One.vlm"},
      {"Two.vlm", at("Two.vlm"), at("Two.vlm"), at("One.vlm"), Qt::NoModifier, "One.vlm"},
      {"One.vlm", at("One.vlm"), at("One.vlm"), at("Two.vlm"), Qt::NoModifier, "Two.vlm"},
      {"One.vlm", at("Two.vlm"), at("Two.vlm"), at("One.vlm"), Qt::NoModifier, "One.vlm"},
      // Off the lists, or Control on the highlighted one, leaves it highlighted.
      {"One.vlm", at("One.vlm"), at("Two.vlm"), belowTheItems, Qt::NoModifier, "Two.vlm"},
      {"One.vlm", belowTheItems, belowTheItems, belowTheItems, Qt::NoModifier, "One.vlm"},
      {"One.vlm", at("One.vlm"), at("One.vlm"), at("One.vlm"), Qt::ControlModifier, "One.vlm"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.loaded) + " loaded, to " + k.chosen);
    c().File1.clickFile(k.loaded);
    QTest::mousePress(view, Qt::LeftButton, k.modifiers, k.press);
    QTest::mouseMove(view, k.via);
    QTest::mouseMove(view, k.release);
    QTest::mouseRelease(view, Qt::LeftButton, k.modifiers, k.release);
    EXPECT_EQ(c().File1.fileName(), k.chosen);
    EXPECT_EQ(c().List1.items(), lists.at(k.chosen));
  }
  // The next save goes to the highlighted list, with its own words.
  expectAddWord("fox");
  c().Command1.click();
  EXPECT_EQ(readFile("One.vlm"), bytesOf({"EMU", "FOX"}));
  EXPECT_EQ(readFile("Two.vlm"), bytesOf({"ANT", "BEE"}));
}

TEST_F(WordListDialog, OpensFromTheMenuAndOkHandsTheListToTheMainWindow) {
  copyData("Animals.vlm");
  copyData("color.cfg");
  program->start();
  services.whenModal([&](platform::Form& form) {
    EXPECT_EQ(&form, &dialog());
    EXPECT_TRUE(dialog().visible());
    EXPECT_EQ(program->form1->Label4.caption(), "True");
    program->form1->Label4.setCaption("False");  // so that OK is seen to set it again
    c().File1.clickFile("Animals.vlm");
    c().Command3.click();
  });
  program->form1->mnuwordlist.click();
  EXPECT_EQ(services.modalForms(), Words{"formwordlist"});
  EXPECT_FALSE(dialog().visible());
  EXPECT_TRUE(program->form1.visible());
  EXPECT_EQ(program->form1->Label4.caption(), "True");
  // The list stays with the hidden dialog for the main window to play.
  EXPECT_EQ(c().List1.count(), 24);
  EXPECT_FALSE(services.ended());
}

TEST_F(WordListDialog, OkWithoutWordsWarnsAndChangesNothing) {
  writeFile("Empty.vlm", "0\r\n");
  for (const bool clickEmptyList : {false, true}) {
    SCOPED_TRACE(clickEmptyList ? "an empty list file clicked" : "no list clicked");
    if (clickEmptyList) {
      c().File1.clickFile("Empty.vlm");
      EXPECT_TRUE(c().Command1.enabled());  // an empty list can still take words
    }
    services.expectMessage("Please Select A Word List", "WordList", Buttons::Ok, Icon::Exclamation);
    c().Command3.click();
    EXPECT_EQ(program->form1->Label4.caption(), "False");
    EXPECT_FALSE(program->form1.visible());
  }
}

TEST_F(WordListDialog, OkWithoutWordsKeepsTheModalDialogOpen) {
  copyData("Animals.vlm");
  copyData("color.cfg");
  program->start();
  services.whenModal([&](platform::Form&) {
    services.expectMessage("Please Select A Word List", "WordList", Buttons::Ok, Icon::Exclamation);
    c().Command3.click();
    EXPECT_TRUE(dialog().visible());
    c().File1.clickFile("Animals.vlm");
    c().Command3.click();
  });
  program->form1->mnuwordlist.click();
  EXPECT_FALSE(dialog().visible());
}

TEST_F(WordListDialog, ExitRunsTheEndOfGame) {
  copyData("scores.dat");
  copyData("Animals.vlm");
  const std::string scores = readFile("scores.dat");
  program->start();
  // A run without a found word earns no place in the delivered table: the program ends at once.
  services.whenModal([&](platform::Form&) { c().Command2.click(); });
  program->form1->mnuwordlist.click();
  EXPECT_TRUE(services.ended());
  EXPECT_EQ(readFile("scores.dat"), scores);
}
