// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// vellumora-lists says why it cannot write or read a file: a full disk, a read-only folder, a
// name too long, no permission.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "folder.h"
#include "ordinaryuser.h"
#include "smalldisk.h"
#include "wordlists/textlist.h"

namespace {

namespace fs = std::filesystem;

class ListsFailure : public ListsTest {};

TEST_F(ListsFailure, AFileThatCannotBeWrittenSaysWhy) {
  write("Birds.txt", "OWL\nWREN\n");
  write("Birds.vlm", textlist::listFileBytes({"OWL", "WREN"}));
  const std::string longName(300, 'L');
  const std::string tooLong = path("out/" + longName + ".vlm");
  fs::create_directories(folder / "out");

  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"import", path("Birds.txt"), "--dir", path("out"), "--name", longName},
       "vellumora-lists: cannot write " + tooLong + ": its name is too long\n"},
      {{"export", path("Birds.vlm"), "-o", path("out")},
       "vellumora-lists: cannot write " + path("out") + ": it is a folder, not a file\n"},
      {{"worksheet", path("Birds.vlm"), "-o", path("none/sheet.pdf")},
       "vellumora-lists: cannot write " + path("none/sheet.pdf") + ": its folder is not there\n"},
      {{"worksheet", path("Birds.vlm"), "-o", path("out"), "--no-key"},
       "vellumora-lists: cannot write " + path("out") + ": it is a folder, not a file\n"},
      // A device is written through, and says so when it is full, whatever writes to it.
      {{"worksheet", path("Birds.vlm"), "-o", "/dev/full", "--layout", "boards"},
       "vellumora-lists: cannot write /dev/full: there is no space left on the disk\n"},
      {{"export", path("Birds.vlm"), "-o", "/dev/full"},
       "vellumora-lists: cannot write /dev/full: there is no space left on the disk\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 1) << c.says;
    EXPECT_EQ(err, c.says);
  }

  // A folder the user may not write in, as a user for whom permissions count.
  fs::permissions(folder / "out", fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  // And a file the user may not read.
  write("Locked.vlm", textlist::listFileBytes({"OWL"}));
  fs::permissions(folder / "Locked.vlm", fs::perms::none);
  fs::create_directories(folder / "shut");
  write("shut/Birds.vlm", textlist::listFileBytes({"OWL", "WREN"}));
  fs::permissions(folder / "shut", fs::perms::owner_all);
  {
    const AsOrdinaryUser user;
    ASSERT_TRUE(user.ok());
    EXPECT_EQ(run({"import", path("Birds.txt"), "--dir", path("out")}), 1);
    EXPECT_EQ(err, "vellumora-lists: cannot write " + path("out/Birds.vlm") +
                       ": you have no permission to write in its folder\n");
    EXPECT_EQ(run({"export", path("Locked.vlm")}), 1);
    EXPECT_EQ(err, "vellumora-lists: cannot read " + path("Locked.vlm") +
                       ": you have no permission to read it\n");
    // A list in a folder that may not be searched is there all the same.
    for (const char* command : {"export", "worksheet"}) {
      EXPECT_EQ(run({command, path("shut/Birds.vlm"), "-o", path("s.pdf")}), 1);
      EXPECT_EQ(err, "vellumora-lists: cannot read " + path("shut/Birds.vlm") +
                         ": you have no permission to read it\n");
    }
  }
  fs::permissions(folder / "out", fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(folder / "out"));

  // A full disk.
  const SmallDisk disk(folder / "disk");
  if (!disk.ok()) GTEST_SKIP() << "no mount namespace of its own for a full disk: it needs root";
  disk.fill();
  EXPECT_EQ(run({"import", path("Birds.txt"), "--dir", path("disk")}), 1);
  EXPECT_EQ(err, "vellumora-lists: cannot write " + path("disk/Birds.vlm") +
                     ": there is no space left on the disk\n");
  EXPECT_FALSE(exists("disk/Birds.vlm"));

  // A sheet and key larger than the writer holds back, so the disk fills as the pages go out;
  // whichever of the two fails, neither is put in place.
  std::vector<std::string> words;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'T'; ++b) words.push_back(std::string{a, b, 'Q', 'X'});
  write("Long.txt", textlist::writeText(words));
  for (const auto& [sheet, key, fails] : {std::tuple{"disk/s.pdf", "k.pdf", "disk/s.pdf"},
                                          std::tuple{"s.pdf", "disk/k.pdf", "disk/k.pdf"}}) {
    EXPECT_EQ(run({"worksheet", path("Long.txt"), "-o", path(sheet), "--key", path(key)}), 1);
    EXPECT_EQ(err, "vellumora-lists: cannot write " + path(fails) +
                       ": there is no space left on the disk\n");
    EXPECT_FALSE(exists(sheet) || exists(key)) << fails;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "disk"), {}), 1) << "only the ballast";
}

// A link that leads back to itself is named as one, read or written, in every command.
TEST_F(ListsFailure, ALinkLoopAndADamagedCountAreNamed) {
  fs::create_symlink("Loop.vlm", folder / "Loop.vlm");
  fs::create_symlink("Loop.txt", folder / "Loop.txt");
  fs::create_symlink("Loop.pdf", folder / "Loop.pdf");
  write("Birds.txt", "OWL\nWREN\n");
  write("Birds.vlm", textlist::listFileBytes({"OWL", "WREN"}));
  write("Minus.vlm", "-1\r\n");
  const std::string loop = ": it is a link that points to itself (or round in a loop)\n";
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"export", path("Loop.vlm")}, "vellumora-lists: cannot read " + path("Loop.vlm") + loop},
      {{"import", path("Loop.txt")}, "vellumora-lists: cannot read " + path("Loop.txt") + loop},
      {{"worksheet", path("Loop.vlm"), "-o", path("s.pdf")},
       "vellumora-lists: cannot read " + path("Loop.vlm") + loop},
      {{"import", path("Birds.txt"), "--dir", path(""), "--name", "Loop", "--force"},
       "vellumora-lists: cannot write " + path("Loop.vlm") + loop},
      {{"export", path("Birds.vlm"), "-o", path("Loop.txt")},
       "vellumora-lists: cannot write " + path("Loop.txt") + loop},
      {{"worksheet", path("Birds.vlm"), "-o", path("Loop.pdf"), "--no-key"},
       "vellumora-lists: cannot write " + path("Loop.pdf") + loop},
      {{"export", path("Minus.vlm")},
       "vellumora-lists: " + path("Minus.vlm") +
           ": The file gives -1 as its number of words, so its count is damaged.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 1) << c.says;
    EXPECT_EQ(err, c.says);
  }
  EXPECT_TRUE(fs::is_symlink(folder / "Loop.vlm") && fs::is_symlink(folder / "Loop.pdf"));
}

}  // namespace
