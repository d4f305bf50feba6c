// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Add Word and Edit Word with characters a list file cannot keep: the player is told which, and
// nothing is dropped without their word.
#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include "platform/qtservices.h"
#include "wordlist_test.h"
#include "wordlists/keptword.h"

using platform::Answer;

class WordListUnkept : public WordListTest {
 protected:
  void SetUp() override {
    writeList("Small.vlm", {"CAT", "DOG"});
    c().File1.refresh();
    ASSERT_TRUE(c().File1.clickFile("Small.vlm"));
  }
  // Loads the file again, as the next click on it does.
  Words reloaded() {
    c().File1.clickFile("Small.vlm");
    return c().List1.items();
  }
};

TEST_F(WordListUnkept, AddWordAsksAndNoAsksForTheWordAgain) {
  expectAddWord("caf\xC3\xA9");
  expectUnkept(keptword::question("CAF\xC3\x89"), Answer::No);
  expectAddWord("cafe");
  c().Command1.click();
  EXPECT_EQ(c().List1.items(), (Words{"CAFE", "CAT", "DOG"}));
  EXPECT_EQ(readFile("Small.vlm"), bytesOf({"CAFE", "CAT", "DOG"}));

  // Yes: the list holds the word as typed until it is loaded again; the file holds what it can.
  expectAddWord("na\xC3\xAFve");
  expectUnkept(keptword::question("NA\xC3\x8FVE"), Answer::Yes);
  c().Command1.click();
  EXPECT_EQ(c().List1.items(), (Words{"CAFE", "CAT", "DOG", "NA\xC3\x8FVE"}));
  EXPECT_EQ(reloaded(), (Words{"CAFE", "CAT", "DOG", "NAVE"}));
}

TEST_F(WordListUnkept, EditWordAsksAndNoAsksForTheWordAgain) {
  expectEditWord(Answer::Yes);
  expectNewWord("\xC3\xA9t\xC3\xA9");
  expectUnkept(keptword::question("\xC3\x89T\xC3\x89"), Answer::No);
  expectNewWord("");  // then left blank: the word is deleted, as ever
  c().List1.clickItem(0);
  EXPECT_EQ(c().List1.items(), (Words{"DOG"}));
  EXPECT_EQ(readFile("Small.vlm"), bytesOf({"DOG"}));

  expectEditWord(Answer::Yes);
  expectNewWord("\xE6\x97\xA5");
  expectUnkept(keptword::question("\xE6\x97\xA5"), Answer::Yes);
  c().List1.clickItem(0);
  EXPECT_EQ(c().List1.items(), (Words{"\xE6\x97\xA5"}));
  EXPECT_EQ(reloaded(), (Words{""}));
}

TEST(InputBox, TheAnswerIsComposed) {
  platform::QtServices services;
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue(QString::fromUcs4(U"cafe\u0301"));
    dialog->accept();
  });
  EXPECT_EQ(services.inputBox("Enter Word", "New Word"), "caf\xC3\xA9");
}
