// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// List files that cannot be loaded or written: a message, and never a file with fewer words.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "filesizelimit.h"
#include "wordlist_test.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;

using WordListBadFile = WordListTest;

TEST_F(WordListBadFile, AListThatCannotBeLoadedIsReportedAndCannotBeOverwritten) {
  const std::string fiveSaysTwo = "5" + bytesOf({"ANT", "BEE"}).substr(1);
  const std::string tooMany = "40000" + bytesOf({"ANT"}).substr(1);
  Words many;
  for (char letter = 'A'; letter < 'A' + 24; ++letter) many.push_back(std::string(3, letter));
  const std::string twoSays24 = "2" + bytesOf(many).substr(2);
  const std::string minusOne = "-1" + bytesOf({"ANT", "BEE", "CAT"}).substr(1);
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
  struct Case {
    const char* name;
    std::string bytes;
    std::string why;  // after the file's name
  };
  const std::string left = " The file has been left as it is.";
  const Case cases[] = {
      // listed, then deleted before the click
      {"Gone.vlm", "", " cannot be read: there is no file of that name any more."},
      {"Words.vlm", "\"ANT\"\r\n\"BEE\"\r\n",
       " cannot be loaded. The file does not begin with the number of its words." + left},
      {"Empty.vlm", "",
       " cannot be loaded. The file does not begin with the number of its words." + left},
      {"Short.vlm", fiveSaysTwo,
       " cannot be loaded. The file says it holds 5 words but holds only 2." + left},
      {"Long.vlm", twoSays24,
       " cannot be loaded. The file says it holds 2 words but holds 24." + left},
      {"Minus.vlm", minusOne,
       " cannot be loaded. The file gives -1 as its number of words but holds 3." + left},
      {"Huge.vlm", tooMany,
       " cannot be loaded. The file says it holds 40000 words, but a list can hold at most 32767." +
           left},
      {"Binary.vlm", binary,
       " cannot be loaded. The file does not begin with the number of its words." + left},
      // Cut short inside its last word, before the word's closing quote.
      {"Cut.vlm", bytesOf({"CAT", "DOG", "EMU"}).substr(0, 19),
       " cannot be loaded. The file ends inside a word, before its closing quote, so the file is "
       "not whole." +
           left},
  };
  writeList("Good.vlm", {"CAT", "DOG"});
  for (const Case& k : cases) writeFile(k.name, k.bytes);
  c().File1.refresh();
  std::filesystem::remove(folder / "Gone.vlm");

  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A good list first, so that the failed load is seen to drop it.
    c().File1.clickFile("Good.vlm");
    ASSERT_EQ(c().List1.count(), 2);

    expectWarning("Word list \"" + std::string(k.name) + "\"" + k.why);
    ASSERT_TRUE(c().File1.clickFile(k.name));
    EXPECT_EQ(c().List1.count(), 0);
    EXPECT_FALSE(c().Command1.enabled());
    EXPECT_EQ(c().File1.selected(), -1);

    // No way through the dialog writes the file.
    c().Command1.click();
    c().List1.clickItem(0);
    // Nor does a save while the file is selected without a Click having loaded it.
    const Words listed = fileNames();
    c().File1.setSelected(
        static_cast<int>(std::find(listed.begin(), listed.end(), k.name) - listed.begin()));
    expectWarning("The words were not saved, because no word list is loaded. Choose a list first.");
    dialog().SaveWordList();
    services.expectMessage("Please Select A Word List", "WordList", Buttons::Ok, Icon::Exclamation);
    c().Command3.click();
    if (std::string(k.name) == "Gone.vlm") {
      EXPECT_FALSE(fileExists(k.name));
    } else {
      EXPECT_EQ(readFile(k.name), k.bytes);
    }
  }
  EXPECT_EQ(readFile("Good.vlm"), bytesOf({"CAT", "DOG"}));
}

TEST_F(WordListBadFile, ACountBelowZeroWithNoWordsIsNamed) {
  writeFile("Minus.vlm", "-1\r\n");
  c().File1.refresh();
  expectWarning(
      "Word list \"Minus.vlm\" loads with no words. The file gives -1 as its number of words, so "
      "its count is damaged.");
  ASSERT_TRUE(c().File1.clickFile("Minus.vlm"));
  services.verify();
  EXPECT_EQ(c().List1.count(), 0);
  // Loaded all the same: an added word makes the file whole again.
  expectAddWord("emu");
  c().Command1.click();
  EXPECT_EQ(readFile("Minus.vlm"), bytesOf({"EMU"}));
}

// However another list comes to be highlighted, a save goes only to the file List1 was loaded
// from, never to the highlighted one with another list's words.
TEST_F(WordListBadFile, ASaveWritesOnlyTheFileTheWordsCameFrom) {
  writeList("One.vlm", {"EMU"});
  writeList("Two.vlm", {"ANT", "BEE"});
  c().File1.refresh();
  c().File1.clickFile("Two.vlm");
  // Index 0 is One.vlm. The highlight moves there without a load, so List1 still holds ANT and BEE
  // from Two.vlm.
  c().File1.setSelected(0);
  ASSERT_EQ(c().File1.fileName(), "One.vlm");

  // Add Word is still enabled from loading Two.vlm, so the word is asked for first and only the
  // save is refused. FOX reaches neither file.
  expectAddWord("fox");
  expectWarning("The words were not saved, because no word list is loaded. Choose a list first.");
  c().Command1.click();
  EXPECT_EQ(readFile("One.vlm"), bytesOf({"EMU"}));
  EXPECT_EQ(readFile("Two.vlm"), bytesOf({"ANT", "BEE"}));
}

TEST_F(WordListBadFile, AListThatCannotBeWrittenKeepsItsOldBytes) {
  // The longest name the file system takes.
  const std::string name = std::string(251, 'w') + ".vlm";
  // 251 letters and ".vlm" make 255 bytes, so a save that first wrote under a longer name made
  // from this one would fail over the name, not the size.
  writeList(name, {"CAT", "DOG"});
  const std::string before = readFile(name);
  ASSERT_EQ(before, bytesOf({"CAT", "DOG"}));
  c().File1.clickFile(name);
  ASSERT_EQ(c().List1.count(), 2);

  const std::string failed = "Word list \"" + name +
                             "\" could not be saved: it would be larger than the system lets a "
                             "file be. The file keeps the words it held before.";
  // Made only after the list is written and loaded, as the setup needs to write too. It lives to
  // the end of the test and so covers both saves below.
  const FileSizeLimit limit(4);
  expectAddWord("emu");
  expectWarning(failed);
  c().Command1.click();
  // A failed save does not undo the change in the dialog: List1 shows EMU while the file still
  // holds only CAT and DOG.
  EXPECT_EQ(c().List1.items(), (Words{"CAT", "DOG", "EMU"}));
  EXPECT_EQ(readFile(name), before);

  // The blank answer deletes CAT from List1, which makes a second save; it fails and is reported
  // like the first.
  expectEditWord(Answer::Yes);
  expectNewWord("");
  expectWarning(failed);
  c().List1.clickItem(0);
  EXPECT_EQ(readFile(name), before);
}

TEST_F(WordListBadFile, UnreadableListsAndFoldersAreListedAndSayWhatIsWrong) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::string why;
  };
  std::vector<Case> cases = {
      {"Folder.vlm", "it is a folder, not a file"},
      {"Huge.vlm", "it is too large"},
      {"Link.vlm", "it is a link to a file that is not there"},
      {"Loop.vlm", "it is a link that points to itself (or round in a loop)"},
  };
  fs::create_symlink(folder / "Nowhere.vlm", folder / "Link.vlm");
  fs::create_symlink("Loop.vlm", folder / "Loop.vlm");
  fs::create_directory(folder / "Folder.vlm");
  writeList("Huge.vlm", {"ANT"});
  fs::resize_file(folder / "Huge.vlm", (64u << 20) + 1);
  writeList("Locked.vlm", {"ANT"});
  fs::permissions(folder / "Locked.vlm", fs::perms::none);
  if (::access((folder / "Locked.vlm").c_str(), R_OK) != 0)  // root reads it all the same
    cases.push_back({"Locked.vlm", "you have no permission to read it"});
  writeList("Good.vlm", {"CAT", "DOG"});
  c().File1.refresh();
  EXPECT_EQ(fileNames(),
            (Words{"Folder.vlm", "Good.vlm", "Huge.vlm", "Link.vlm", "Locked.vlm", "Loop.vlm"}));

  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c().File1.clickFile("Good.vlm");
    expectWarning("Word list \"" + std::string(k.name) + "\" cannot be read: " + k.why + ".");
    ASSERT_TRUE(c().File1.clickFile(k.name));
    services.verify();
    EXPECT_EQ(c().List1.count(), 0);
    EXPECT_FALSE(c().Command1.enabled());
    EXPECT_EQ(c().File1.selected(), -1);
  }
  EXPECT_TRUE(fs::is_directory(folder / "Folder.vlm"));
  EXPECT_EQ(fs::file_size(folder / "Huge.vlm"), (64u << 20) + 1);
  fs::permissions(folder / "Locked.vlm", fs::perms::owner_all);
  EXPECT_EQ(readFile("Locked.vlm"), bytesOf({"ANT"}));
}
