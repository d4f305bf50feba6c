// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// New Word List: the question, the name check, the empty file and what the dialog shows after.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "wordlist_test.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;

class WordListNewList : public WordListTest {
 protected:
  void SetUp() override {
    copyData("Animals.vlm");
    delivered = readFile("Animals.vlm");
    c().File1.clickFile("Animals.vlm");
  }

  std::set<std::string> filesOnDisk() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

  // Answers Yes, gives the name, expects what `then` expects after it, and checks the dialog's
  // state after any New Word List: nothing loaded, nothing selected, Add Word off, a list file
  // dropped in meanwhile listed.
  void newList(const std::string& name, const std::function<void()>& then = {}) {
    writeList("Dropped.vlm", {"X"});
    expectAreYouSure(Answer::Yes);
    expectListName(name);
    if (then) then();
    c().Command4.click();
    EXPECT_EQ(c().List1.count(), 0);
    EXPECT_EQ(c().File1.selected(), -1);
    EXPECT_FALSE(c().Command1.enabled());
    const Words listed = fileNames();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Dropped.vlm"), listed.end());
    std::filesystem::remove(folder / "Dropped.vlm");
  }

  std::string delivered;
};

TEST_F(WordListNewList, CreatesAnEmptyListFileThatIsNeitherSelectedNorLoaded) {
  newList("Birds");
  EXPECT_EQ(readFile("Birds.vlm"), "0\r\n");
  const Words listed = fileNames();
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Birds.vlm"), listed.end());
  EXPECT_EQ(readFile("Animals.vlm"), delivered);

  // Nothing is loaded, so no click can write the empty list anywhere.
  c().Command1.click();
  c().List1.clickItem(0);
  EXPECT_EQ(readFile("Animals.vlm"), delivered);
  EXPECT_EQ(readFile("Birds.vlm"), "0\r\n");

  // The next click on a file loads it as usual.
  c().File1.clickFile("Birds.vlm");
  EXPECT_TRUE(c().Command1.enabled());
  EXPECT_EQ(c().List1.count(), 0);
}

TEST_F(WordListNewList, NoToTheQuestionChangesNothing) {
  const auto before = filesOnDisk();
  expectAreYouSure(Answer::No);
  c().Command4.click();
  EXPECT_EQ(c().List1.count(), 24);
  EXPECT_EQ(c().File1.fileName(), "Animals.vlm");
  EXPECT_TRUE(c().Command1.enabled());
  EXPECT_EQ(filesOnDisk(), before);
  EXPECT_EQ(readFile("Animals.vlm"), delivered);
}

TEST_F(WordListNewList, TheNameCheck) {
  // The longest: with ".vlm" the 255 bytes a file name may have.
  const std::string longest(251, 'n');
  const char* good[] = {"Birds", "my birds 2", "sea-life_3", "x", "ABCxyz0189 -_", longest.c_str()};
  for (const char* name : good) {
    SCOPED_TRACE(name);
    newList(name);
    EXPECT_EQ(readFile(std::string(name) + ".vlm"), "0\r\n");
  }
  // One character of each forbidden range, at each end, and beyond the range of one byte.
  const char* bad[] = {
      "a.b",      "what?",        "a/b", "a\\b", "caf\xc3\xa9", "tab\there", "!",    ",",    "a:b",
      "@",        "[x]",          "^",   "`",    "{",           "~",         "\x7f", "\x1f", "a\"b",
      "\xc3\xbf", "\xe6\x97\xa5", ".."};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    const auto before = filesOnDisk();
    newList(name, [&] { services.expectMessage("Not A Valid File Name", "lumenquill"); });
    EXPECT_EQ(filesOnDisk(), before);
  }
}

TEST_F(WordListNewList, AnEmptyOrCancelledNameCreatesNothingAndSaysNothing) {
  const auto before = filesOnDisk();
  newList("");
  EXPECT_EQ(filesOnDisk(), before);
  EXPECT_FALSE(fileExists(".vlm"));
}

// Enter answers the question No, which keeps the list.
TEST_F(WordListNewList, TheNameOfAnExistingListAsksBeforeEmptyingIt) {
  const std::string question =
      "A word list named \"Animals.vlm\" already exists. Replace it with an empty list?";
  newList("Animals", [&] {
    services.expectMessage(question, "New List", Buttons::YesNoDefaultNo, Icon::Exclamation,
                           Answer::No);
  });
  EXPECT_EQ(readFile("Animals.vlm"), delivered);

  newList("Animals", [&] {
    services.expectMessage(question, "New List", Buttons::YesNoDefaultNo, Icon::Exclamation,
                           Answer::Yes);
  });
  EXPECT_EQ(readFile("Animals.vlm"), "0\r\n");
}

TEST_F(WordListNewList, AFileThatCannotBeCreatedIsReported) {
  // The name passes the check, which sets no length, but the file system takes no such name.
  const std::string name(300, 'n');
  const auto before = filesOnDisk();
  newList(name, [&] {
    expectWarning("Word list \"" + name + ".vlm\" could not be created: its name is too long.");
  });
  EXPECT_EQ(filesOnDisk(), before);
}
