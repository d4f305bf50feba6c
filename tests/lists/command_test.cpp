// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vellumora-lists import and export: where lists go, what is refused, and the exit statuses.
#include "folder.h"
#include "wordlists/listfile.h"
#include "wordlists/textlist.h"

namespace {

using Words = std::vector<std::string>;

// Adds only a suite name to ListsTest, which builds it into the folder's path, so each test here
// starts in an empty folder of its own.
class ListsCommand : public ListsTest {};

TEST_F(ListsCommand, WrongUseShowsHowToUseIt) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out.find("vellumora-lists import WORDS.txt [--name NAME] [--dir DIR] [--force]"),
            std::string::npos);
  EXPECT_EQ(run({"worksheet", "--help"}), 0);
  // The version the build was made as, from anywhere before "--".
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--version"}, {"export", "--version"}, {"worksheet", "a.vlm", "--version"}}) {
    EXPECT_EQ(run(args), 0) << args.size();
    EXPECT_EQ(out, "vellumora-lists " VELLUMORA_VERSION "\n");
    EXPECT_TRUE(err.empty()) << err;
  }
  EXPECT_EQ(run({"export", "--", "--version"}), 1);
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"print", "a.vlm"},
      {"import"},
      {"import", "a.txt", "b.txt"},
      {"import", "a.txt", "--colour", "red"},
      {"import", "a.txt", "--name"},
      {"import", "a.txt", "--force=yes"},
      {"export", "a.vlm", "-o", "x", "-o", "y"},
      {"worksheet", "a.vlm"},
      {"worksheet", "a.vlm", "-o", "s.pdf", "--level", "5"},
      {"worksheet", "a.vlm", "-o", "s.pdf", "--level", "2x"},
      {"worksheet", "a.vlm", "-o", "s.pdf", "--seed", "-1"},
      {"worksheet", "a.vlm", "-o", "s.pdf", "--paper", "a3"},
  };
  for (const auto& args : wrong) {
    EXPECT_EQ(run(args), 2) << (args.empty() ? "" : args[0]) << " " << args.size();
    EXPECT_NE(err.find("Try 'vellumora-lists --help'."), std::string::npos);
    EXPECT_TRUE(out.empty());
  }
}

TEST_F(ListsCommand, ImportsIntoThePlayFolderUnderTheTextFilesName) {
  write("Birds.txt", "wren\nOWL\n");
  // run() hands env to the command, so the real environment is not touched. The data folder does
  // not exist yet and the command has to create it, unlike a --dir folder, which must be there.
  env.xdgDataHome = path("data");
  EXPECT_EQ(run({"import", path("Birds.txt")}), 0) << err;
  EXPECT_EQ(read("data/vellumora/Birds.vlm"), textlist::listFileBytes({"wren", "OWL"}));

  env.xdgDataHome = "relative/data";  // not absolute: ignored, as the standard says
  // With no usable data home the list goes under env.home, which ListsTest sets inside the test's
  // folder. A list's name may hold a space, though a word may not.
  EXPECT_EQ(run({"import", path("Birds.txt"), "--name", "Garden birds"}), 0) << err;
  EXPECT_TRUE(exists("home/.local/share/vellumora/Garden birds.vlm"));

  std::filesystem::create_directories(folder / "lists");
  EXPECT_EQ(run({"import", path("Birds.txt"), "--dir=" + path("lists"), "--name=B_2"}), 0) << err;
  EXPECT_TRUE(exists("lists/B_2.vlm"));
}

TEST_F(ListsCommand, RefusesAndWritesNothing) {
  write("Birds.txt", "OWL\n");
  write("bad.txt", "OWL\nICE CREAM\n\nABCDEFGHIJKLM\n");
  write("empty.txt", "\n\n");
  write("Birds.old.txt", "OWL\n");
  std::filesystem::create_directories(folder / "lists");
  write("lists/Birds.vlm", "0\r\n");
  write("huge.txt", "");
  std::filesystem::resize_file(folder / "huge.txt", std::uintmax_t{65} << 20);
  const std::string dir = "--dir=" + path("lists");
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"import", path("bad.txt"), dir},
       "vellumora-lists: " + path("bad.txt") +
           ": line 2: \"ICE CREAM\" holds a character a list file cannot keep: "
           "space\nvellumora-lists: " +
           path("bad.txt") + ": line 4: \"ABCDEFGHIJKLM\" is longer than 12 characters\n" +
           "vellumora-lists: nothing was written\n"},
      {{"import", path("Birds.txt"), dir},
       "vellumora-lists: " + path("lists/Birds.vlm") + " already exists; --force replaces it\n"},
      {{"import", path("Birds.old.txt"), dir}, "\"Birds.old\" cannot name a list"},
      {{"import", path("Birds.txt"), dir, "--name", "Birds/Owls"}, "\"Birds/Owls\" cannot name"},
      {{"import", path("Birds.txt"), dir, "--name", ""}, "a list needs a name"},
      {{"import", path("empty.txt"), dir}, "holds no words; nothing was written"},
      {{"import", path("gone.txt"), dir}, "cannot read " + path("gone.txt") + ": there is no"},
      {{"import", path("lists"), dir}, "cannot read " + path("lists") + ": it is a folder"},
      {{"import", path("huge.txt"), dir}, "cannot read " + path("huge.txt") + ": it is larger"},
      {{"import", path("Birds.txt"), "--dir", path("nowhere")}, "there is no folder"},
      {{"export", path("gone.vlm")}, "cannot read"},
      {{"export", path("bad.txt")}, "The file does not begin with the number of its words."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 1) << c.says;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  // Writing over the list being read, by any path to it, would lose the list.
  for (const char* command : {"export", "worksheet"}) {
    EXPECT_EQ(run({command, path("lists/Birds.vlm"), "-o", path("lists/../lists/Birds.vlm")}), 2);
    EXPECT_NE(err.find("-o names the list itself"), std::string::npos) << command << err;
  }
  EXPECT_EQ(read("lists/Birds.vlm"), "0\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "lists"), {}), 1);

  EXPECT_EQ(run({"import", path("Birds.txt"), dir, "--force"}), 0) << err;
  EXPECT_EQ(read("lists/Birds.vlm"), textlist::listFileBytes({"OWL"}));
}

TEST_F(ListsCommand, ExportGivesBackTheWordsThatWereImported) {
  // Starts with a UTF-8 byte order mark. The \xBF escape ends before z only because z is no hex
  // digit; a first word starting with a to f would be read into it.
  const std::string text = "\xEF\xBB\xBFzebra\r\n  ANT \r\n\r\nCAT\r\ncat\r\nCAT\r\n#1\r\n";
  write("Mixed.txt", text);
  ASSERT_EQ(run({"import", path("Mixed.txt"), "--dir", folder.string()}), 0) << err;
  ASSERT_EQ(run({"export", path("Mixed.vlm")}), 0) << err;
  // Sorted by byte value: # (0x23), then capitals, then small letters. Both CATs stay, while the
  // mark, the blanks round ANT and the empty line are gone.
  EXPECT_EQ(out, "#1\nANT\nCAT\nCAT\ncat\nzebra\n");
  EXPECT_EQ(run({"export", path("Mixed.vlm"), "-o", path("again.txt")}), 0) << err;
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(read("again.txt"), "#1\nANT\nCAT\nCAT\ncat\nzebra\n");
  ASSERT_EQ(run({"import", path("again.txt"), "--name", "Again", "--dir", folder.string()}), 0);
  EXPECT_EQ(read("Again.vlm"), read("Mixed.vlm"));

  // Standard output that takes nothing (a full disk) is not success.
  std::ostringstream full, e;
  // With badbit set every write to the stream fails. run() makes its own streams, so the command
  // is called directly here.
  full.setstate(std::ios::badbit);
  EXPECT_EQ(lists::run({"export", path("Mixed.vlm")}, full, e, env), 1);
  EXPECT_NE(e.str().find("cannot write to standard output"), std::string::npos) << e.str();
}

}  // namespace
