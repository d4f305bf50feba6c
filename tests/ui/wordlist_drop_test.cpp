// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain-text file dropped on the word-list dialog becomes a list, named and checked as New Word
// List names a list; refused lines are listed and nothing is written.
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "wordlist_test.h"
#include "wordlists/textlist.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Starts each test with Animals.vlm loaded, so that a drop has a chosen list to replace, or to
// leave alone when it is refused.
class WordListDrop : public WordListTest {
 protected:
  void SetUp() override {
    copyData("Animals.vlm");
    animals = readFile("Animals.vlm");
    c().File1.clickFile("Animals.vlm");
  }

  // Calls the handler directly with a full path, so the boxes it raises must be expected before
  // this call. The last test goes through the window instead.
  void drop(const std::string& name) { dialog().Form_DropFiles({(folder / name).string()}); }
  // The question shows the file's bare name, without its folder. An empty answer stands for a
  // cancelled box too.
  void expectName(const std::string& file, const std::string& answer) {
    services.expectInput("Enter Name For List\n(from \"" + file + "\")", "New List", answer);
  }

  // The bytes of Animals.vlm before any drop, to compare with afterwards.
  std::string animals;
};

TEST_F(WordListDrop, MakesTheListChoosesItAndShowsItsWords) {
  // The leading bytes are the UTF-8 byte order mark, which must not become part of "wren". The
  // blanks around OWL and the empty line go as well, while the second OWL stays.
  writeFile("birds.txt", "\xEF\xBB\xBFwren\r\n  OWL \r\n\r\nHERON\r\nOWL\r\n");
  expectName("birds.txt", "My Birds");
  drop("birds.txt");
  // The file keeps the order and case of the text; only List1 sorts the words.
  EXPECT_EQ(readFile("My Birds.vlm"), textlist::listFileBytes({"wren", "OWL", "HERON", "OWL"}));
  EXPECT_EQ(c().File1.fileName(), "My Birds.vlm");
  EXPECT_EQ(c().List1.items(), (Words{"HERON", "OWL", "OWL", "wren"}));
  EXPECT_TRUE(c().Command1.enabled());
  EXPECT_EQ(readFile("Animals.vlm"), animals);
}

TEST_F(WordListDrop, TextSavedAsUtf16WithItsMarkIsReadAsItsText) {
  using namespace std::string_literals;
  // "ZEBU\r\nEMU\r\n", little-endian and big-endian, as editors save "Unicode" text.
  writeFile("le.txt", "\xFF\xFEZ\0E\0B\0U\0\r\0\n\0E\0M\0U\0\r\0\n\0"s);
  writeFile("be.txt", "\xFE\xFF\0Z\0E\0B\0U\0\r\0\n\0E\0M\0U\0\r\0\n"s);
  for (const char* name : {"le.txt", "be.txt"}) {
    expectName(name, name == std::string("le.txt") ? "Little" : "Big");
    drop(name);
  }
  const std::string bytes = textlist::listFileBytes({"ZEBU", "EMU"});
  EXPECT_EQ(readFile("Little.vlm"), bytes);
  EXPECT_EQ(readFile("Big.vlm"), bytes);
  // A lone surrogate after the mark is no text at all.
  writeFile("broken.txt", "\xFF\xFEZ\0\x00\xD8\r\0\n\0"s);
  expectWarning(
      "\"broken.txt\" begins as UTF-16 text but is not well-formed UTF-16: save it as "
      "UTF-8 text and try again");
  drop("broken.txt");
  EXPECT_FALSE(std::filesystem::exists(folder / "broken.vlm"));
}

TEST_F(WordListDrop, RefusedLinesAreListedAndNothingIsWritten) {
  std::string text = "CAT\nICE CREAM\n\nABCDEFGHIJKLM\n";
  for (int i = 0; i < 10; ++i) text += "NO!\n";
  writeFile("bad.txt", text);
  expectWarning(
      "No list was made from \"bad.txt\", because a list cannot keep these lines:\n\n"
      "line 2: \"ICE CREAM\" holds a character a list file cannot keep: space\n"
      "line 4: \"ABCDEFGHIJKLM\" is longer than 12 characters\n"
      "line 5: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 6: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 7: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 8: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 9: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 10: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 11: \"NO!\" holds a character a list file cannot keep: !\n"
      "line 12: \"NO!\" holds a character a list file cannot keep: !\n"
      "... and 2 more.");
  // No name is expected, because the lines are checked before the question. CAT alone would be
  // fine, but one refused line stops the whole list.
  drop("bad.txt");
  EXPECT_EQ(fileNames(), (Words{"Animals.vlm"}));
  EXPECT_EQ(c().File1.fileName(), "Animals.vlm") << "the dialog is left as it was";
}

TEST_F(WordListDrop, FilesThatGiveNoWordsAreReported) {
  writeFile("blank.txt", "\r\n  \r\n");
  // Ten bytes, with the length given so that the two NULs at the end are kept.
  writeFile("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  expectWarning("No list was made from \"blank.txt\", because it holds no words.");
  expectWarning("\"picture.png\" is not a plain-text file with one word a line.");
  expectWarning("The file \"gone.txt\" cannot be read: there is no file of that name any more.");
  // One drop of three files: each gets its own message, in the order given, and a refused one does
  // not stop the next.
  dialog().Form_DropFiles({(folder / "blank.txt").string(), (folder / "picture.png").string(),
                           (folder / "gone.txt").string()});
  EXPECT_EQ(fileNames(), (Words{"Animals.vlm"}));
}

TEST_F(WordListDrop, TheNameIsCheckedAsANewListsName) {
  writeFile("birds.txt", "OWL\n");
  // The dot makes the name invalid. The drop ends with the message and does not ask again, so one
  // answer is enough.
  expectName("birds.txt", "Birds.old");
  services.expectMessage("Not A Valid File Name", "lumenquill");
  drop("birds.txt");
  expectName("birds.txt", "");  // also a cancelled box: nothing made, nothing said
  drop("birds.txt");
  EXPECT_EQ(fileNames(), (Words{"Animals.vlm"}));
}

TEST_F(WordListDrop, AnExistingListIsReplacedOnlyWhenThePlayerSaysSo) {
  writeFile("animals.txt", "YAK\n");
  // No comes first, while the file still holds its delivered words; Yes then replaces them all
  // with YAK rather than adding to them.
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    expectName("animals.txt", "Animals");
    services.expectMessage(
        "A word list named \"Animals.vlm\" already exists. Replace its words with those of "
        "\"animals.txt\"?",
        "New List", Buttons::YesNoDefaultNo, Icon::Exclamation, answer);
    drop("animals.txt");
  }
  EXPECT_EQ(readFile("Animals.vlm"), textlist::listFileBytes({"YAK"}));
  EXPECT_EQ(c().List1.items(), (Words{"YAK"})) << "the replaced list is shown anew";
}

// The window takes the drop from the window system and runs the handler once the drop is over.
TEST_F(WordListDrop, ADropOnTheWindowReachesTheHandler) {
  writeFile("birds.txt", "OWL\n");
  QWidget* window = dialog().window();
  // The events only point to this data and do not own it, so it has to outlive them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "birds.txt").string()))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &dropped);
  EXPECT_TRUE(dropped.isAccepted());
  // Expected only after the drop event has returned: the handler waits for the event loop, so the
  // question comes in processEvents below. Were it run inside the drop, the box would appear
  // before its answer was set.
  expectName("birds.txt", "Birds");
  QCoreApplication::processEvents();
  EXPECT_EQ(readFile("Birds.vlm"), textlist::listFileBytes({"OWL"}));

  QMimeData words;
  words.setText("OWL");
  QDragEnterEvent text(QPoint(10, 10), Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
  // Starts the event as refused, so that only the window could turn it into an accepted one.
  text.setAccepted(false);
  QCoreApplication::sendEvent(window, &text);
  EXPECT_FALSE(text.isAccepted()) << "only files are taken";
}
