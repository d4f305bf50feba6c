// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vellumora-lists worksheet as a teacher runs it: the lists it takes, what it refuses, where its
// files go, standard output, and its progress on a terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <sstream>

#include "folder.h"
#include "wordlists/textlist.h"

namespace {

using Words = std::vector<std::string>;
using namespace std::string_literals;

// The tests run the command in-process through the base class. Their checks count on out and err
// holding the text of the latest run alone, and on the exit status: 0 for success, 1 for input or
// output that fails, 2 for wrong use.
class WorksheetCommand : public ListsTest {
 protected:
  // Counts newline characters, so a last line without one is left out: "a\nb" gives 1.
  std::size_t lines(const std::string& text) const {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  }
  std::size_t files() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }
};

TEST_F(WorksheetCommand, TakesAListFileAListsNameOrPlainText) {
  write("Birds.txt", "wren\nOWL\nheron\n");
  env.xdgDataHome = path("data");
  // The import puts Birds.vlm in data/vellumora below xdgDataHome. The next runs find it there by
  // its bare name and by its full path, so the test stops here if the import fails.
  ASSERT_EQ(run({"import", path("Birds.txt")}), 0) << err;

  EXPECT_EQ(run({"worksheet", "Birds", "-o", path("a.pdf"), "--seed", "1"}), 0) << err;
  EXPECT_NE(out.find("1 puzzle of 3 words"), std::string::npos) << out;
  EXPECT_EQ(run({"worksheet", path("data/vellumora/Birds.vlm"), "-o", path("b.pdf")}), 0) << err;
  // Accents stand in both the file's name and its words, and one entry has a space, so path and
  // text must both come through as UTF-8.
  write("Café.txt", "crème brûlée\nsoufflé\nnaïve\n");
  EXPECT_EQ(run({"worksheet", path("Café.txt"), "-o", path("c.pdf")}), 0) << err;
  // Without --key the key's name comes from the sheet's: a.pdf gets a-key.pdf beside it.
  EXPECT_TRUE(exists("a.pdf") && exists("a-key.pdf") && exists("b-key.pdf") && exists("c-key.pdf"));

  EXPECT_EQ(run({"worksheet", "Nothing", "-o", path("n.pdf")}), 1);
  EXPECT_EQ(err,
            "vellumora-lists: cannot read Nothing: there is no such file, and the play folder " +
                path("data/vellumora") + " holds no list of that name\n");
}

TEST_F(WorksheetCommand, RefusesTextThatIsNotUtf8InOneLine) {
  // UTF-16 without its byte-order mark, a lone surrogate after one, and Latin-1.
  write("Unmarked.txt", "c\0a\0t\0\n\0d\0o\0g\0\n\0"s);
  write("Surrogate.txt", "\xFF\xFE"s + "c\0a\0t\0\n\0\x00\xD8\n\0"s);
  write("Latin1.txt", "CAT\ncaf\xE9\n");
  for (const char* name : {"Unmarked.txt", "Surrogate.txt", "Latin1.txt"}) {
    for (const char* layout : {"puzzle", "boards"}) {
      EXPECT_EQ(run({"worksheet", path(name), "-o", path("s.pdf"), "--layout", layout}), 1);
      EXPECT_EQ(lines(err), 1u) << err;
      EXPECT_NE(err.find("save it as UTF-8 text"), std::string::npos) << err;
    }
    EXPECT_EQ(run({"import", path(name), "--dir", folder.string()}), 1);
    EXPECT_EQ(lines(err), 1u) << err;
    EXPECT_NE(err.find(path(name) + " "), std::string::npos) << err;
  }
  EXPECT_FALSE(exists("s.pdf") || exists("s-key.pdf"));
}

TEST_F(WorksheetCommand, ReadsUtf16WithAByteOrderMarkAsTheTextItIs) {
  // As an editor saves "Unicode": little-endian, and big-endian, with CR LF.
  write("Little.txt", "\xFF\xFE"s + "c\0a\0t\0\n\0d\0o\0g\0\n\0"s);
  write("Big.txt", "\xFE\xFF"s + "\0c\0a\0t\0\r\0\n\0\xE9\0t\0\xE9\0\r\0\n"s);
  EXPECT_EQ(run({"import", path("Little.txt"), "--dir", folder.string()}), 0) << err;
  EXPECT_EQ(read("Little.vlm"), textlist::listFileBytes({"cat", "dog"}));
  EXPECT_EQ(run({"worksheet", path("Big.txt"), "-o", path("b.pdf"), "--seed", "1"}), 0) << err;
  EXPECT_NE(out.find("1 puzzle of 2 words"), std::string::npos) << out;
  EXPECT_EQ(run({"worksheet", path("Little.txt"), "-o", path("l.pdf"), "--layout", "boards"}), 0)
      << err;
}

TEST_F(WorksheetCommand, WordsThatCannotAllBeHiddenAreNamedAndNothingIsWritten) {
  const struct {
    Words words;
    std::vector<std::string> options;
    std::string says;
  } cases[] = {
      {{"CAT", "HIPPOPOTAMUSES"},
       {"--size", "10x10"},
       "\"HIPPOPOTAMUSES\" (line 2) does not fit in a 10 x 10 grid with the other words; a 14 x 14 "
       "grid takes them all (--size 14x14)"},
      {{"BANANA", "ANA"}, {}, "\"ANA\" (line 2) reads twice inside \"BANANA\" (line 1)"},
      {{"OWL", "", "1999", "a"},
       {},
       "line 3: \"1999\" has no letters to hide\nvellumora-lists: " + path("w.txt") +
           ": line 4: \"a\" has one letter; a word to find needs two or more\n"
           "vellumora-lists: nothing was written\n"},
      {{"CAT\rDOG\rOWL"},
       {},
       "vellumora-lists: " + path("w.txt") +
           ": line 1: \"CAT?DOG?OWL\" holds a control "
           "character\nvellumora-lists: nothing was written\n"},
  };
  for (const auto& c : cases) {
    write("w.txt", textlist::writeText(c.words));
    std::vector<std::string> args = {"worksheet", path("w.txt"), "-o", path("w.pdf")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(run(args), 1) << c.says;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_FALSE(exists("w.pdf") || exists("w-key.pdf")) << c.says;
    std::istringstream said(err);
    for (std::string line; std::getline(said, line);) {
      EXPECT_TRUE(line.starts_with("vellumora-lists: ")) << line;
    }
  }
}

// A long list split automatically, at a size too small for some of its words: every such word is
// named with the one size that takes the whole list, and that size does.
TEST_F(WorksheetCommand, TheSizeAdvisedForWordsThatDoNotFitTakesTheWholeList) {
  const std::vector<Words> lists = {
      {"ant", "bee",         "cat",          "dog",       "eel",      "fox",     "gnu",
       "hen", "owl",         "pig",          "rat",       "yak",      "emu",     "ape",
       "elk", "caterpillar", "hippopotamus", "crocodile", "elephant", "kangaroo"},
      {"tea",  "pie",  "jam",   "bun",     "egg",       "fig",         "ham",
       "oat",  "pea",  "rye",   "soy",     "yam",       "cake",        "rice",
       "soup", "milk", "bread", "pumpkin", "spaghetti", "strawberries"},
      {"sun",   "sky",     "fog",       "ice",       "dew",         "gale",   "hail",
       "mist",  "rain",    "snow",      "wind",      "cloud",       "frost",  "storm",
       "sleet", "thunder", "lightning", "hurricane", "temperature", "weather"},
  };
  const std::regex advice(
      R"(; an? (\d+) x (\d+) grid takes the whole list \(--size (\d+x\d+(?: --seed \d+)?)\))");
  for (const Words& list : lists) {
    write("list.txt", textlist::writeText(list));
    for (const char* size : {"6x6", "8x8"}) {
      const std::vector<std::string> args = {"worksheet",   path("list.txt"), "-o",
                                             path("w.pdf"), "--seed",         "1"};
      auto at = args;
      at.insert(at.end(), {"--size", size});
      ASSERT_EQ(run(at), 1) << size << ": " << out;
      const int side = size[0] - '0';
      for (const std::string& word : list) {
        if (word.size() > static_cast<std::size_t>(side)) {
          EXPECT_NE(err.find('"' + word + '"'), std::string::npos) << word << " at " << size;
        }
      }
      EXPECT_EQ(err.find("the other words"), std::string::npos) << err;
      EXPECT_EQ(err.find("in the puzzle of"), std::string::npos) << err;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(err, m, advice)) << err;
      const std::string article =
          std::stoi(m[1]) == 8 || std::stoi(m[1]) == 11 || std::stoi(m[1]) == 18 ? "an " : "a ";
      EXPECT_NE(err.find("; " + article + m[1].str() + " x "), std::string::npos) << err;
      auto advised = args;
      advised.insert(advised.end(), {"--size", m[3].str()});
      EXPECT_EQ(run(advised), 0) << "as advised at " << size << ": " << err;
      // No smaller size each way takes the whole list.
      const int smaller = std::stoi(m[1]) - 1;
      if (smaller > side) {
        auto less = args;
        less.insert(less.end(), {"--size", std::to_string(smaller)});
        EXPECT_EQ(run(less), 1) << smaller;
      }
      // Without --seed the advice names the clock's, so that it is followed with the same.
      env.clockSeed = 7;
      ASSERT_EQ(run({"worksheet", path("list.txt"), "-o", path("w.pdf"), "--size", size}), 1);
      ASSERT_TRUE(std::regex_search(err, m, advice)) << err;
      const std::string withSeed = m[3].str();
      EXPECT_TRUE(withSeed.ends_with(" --seed 7")) << err;
      EXPECT_EQ(run({"worksheet", path("list.txt"), "-o", path("w.pdf"), "--size",
                     withSeed.substr(0, withSeed.find(' ')), "--seed", "7"}),
                0)
          << err;
    }
  }
}

// The list missing.vlm is not there to be read, which would end with status 1. Status 2 therefore
// shows that the options were judged first.
TEST_F(WorksheetCommand, WrongUseIsSaidBeforeAnythingIsRead) {
  const std::vector<std::vector<std::string>> wrong = {
      {"--size", "5x15"},
      {"--size", "15x31"},
      {"--size", "wide"},
      {"--directions", "left"},
      {"--directions", ""},
      {"--bank", "alphabetical"},
      {"--words", "0"},
      {"--words", "500"},
      {"--layout", "grid"},
      {"--level", "2"},
      {"--layout", "boards", "--size", "10x10"},
      {"--layout", "boards", "--no-key"},
      {"--key", "k.pdf", "--no-key"},
      {"--large-print", "--size", "20x20"},
      {"--key", "s.pdf"},
      {"--key", "./s.pdf"},
  };
  for (const auto& options : wrong) {
    std::vector<std::string> args = {"worksheet", "missing.vlm", "-o", "s.pdf"};
    args.insert(args.end(), options.begin(), options.end());
    // The failure text prints the first two options, so every row of the table needs at least two
    // entries.
    EXPECT_EQ(run(args), 2) << options[0] << " " << options[1];
    EXPECT_NE(err.find("Try 'vellumora-lists --help'."), std::string::npos) << err;
  }
  EXPECT_EQ(run({"--help"}), 0);
  for (const char* documented :
       {"--directions WAYS", "diagonal   down-right and up-right", "backwards  adds the reverse",
        "easy       right,down", "--layout boards", "--large-print", "--key KEY.pdf"})
    EXPECT_NE(out.find(documented), std::string::npos) << documented;
}

// A dash names standard output for every -o, as export's does; the key needs a place of its own.
TEST_F(WorksheetCommand, DashIsStandardOutputForEveryO) {
  write("Birds.txt", "wren\nOWL\nheron\n");
  ASSERT_EQ(run({"import", path("Birds.txt"), "--dir", folder.string()}), 0);
  const std::string list = path("Birds.vlm");

  // Standard output carries the PDF's bytes here, so the summary line that otherwise goes there
  // has to appear on standard error.
  EXPECT_EQ(run({"worksheet", list, "-o", "-", "--no-key", "--seed", "4"}), 0) << err;
  EXPECT_TRUE(out.starts_with("%PDF-")) << out.substr(0, 20);
  EXPECT_TRUE(out.find("%%EOF") != std::string::npos);
  EXPECT_NE(err.find("Wrote standard output (1 page): 1 puzzle of 3 words"), std::string::npos)
      << err;

  // Sheet and key may each take standard output as long as the other has a file; this run and the
  // next try both ways round.
  EXPECT_EQ(run({"worksheet", list, "-o", "-", "--key", path("k.pdf")}), 0) << err;
  EXPECT_TRUE(out.starts_with("%PDF-"));
  EXPECT_TRUE(exists("k.pdf"));
  EXPECT_EQ(run({"worksheet", list, "-o", path("s.pdf"), "--key", "-"}), 0) << err;
  EXPECT_TRUE(out.starts_with("%PDF-"));
  EXPECT_TRUE(exists("s.pdf"));
  // The boards layout prints its answer key in the same document, so a dash needs neither --key
  // nor --no-key here.
  EXPECT_EQ(run({"worksheet", list, "-o", "-", "--layout", "boards"}), 0) << err;
  EXPECT_TRUE(out.starts_with("%PDF-"));

  EXPECT_EQ(run({"worksheet", list, "-o", "-"}), 2);
  EXPECT_NE(err.find("give the key a file with --key KEY.pdf, or leave it out with --no-key"),
            std::string::npos)
      << err;
  EXPECT_EQ(run({"worksheet", list, "-o", "-", "--key", "-"}), 2);
  // A dash taken for a file name would have made "-" and, with the key's ending added,
  // "--key.pdf".
  EXPECT_FALSE(exists("-") || exists("--key.pdf"));

  // A stream with badbit set fails every write, as a full disk would. The command is called
  // directly so that this stream can stand in for standard output.
  std::ostringstream full, e;
  full.setstate(std::ios::badbit);
  EXPECT_EQ(lists::run({"worksheet", list, "-o", "-", "--no-key"}, full, e, env), 1);
  EXPECT_NE(e.str().find("cannot write to standard output"), std::string::npos) << e.str();
}

// A pipe (a printer's queue through ">(lp)") is written to, not replaced by a file; a folder is
// left alone; a link leads to the file written.
TEST_F(WorksheetCommand, PipesAndDevicesAreWrittenThroughNotReplaced) {
  write("Birds.txt", "wren\nOWL\nheron\n");
  ASSERT_EQ(::mkfifo(path("queue").c_str(), 0600), 0);
  // Held open for reading, the pipe takes the small sheet whole into its buffer.
  const int queue = ::open(path("queue").c_str(), O_RDONLY | O_NONBLOCK);
  // With O_NONBLOCK the open for reading returns at once though nobody writes yet. It has to come
  // before the run: with no reader, opening the pipe for writing would wait forever, since this
  // same thread does the reading afterwards.
  ASSERT_GE(queue, 0);
  EXPECT_EQ(run({"worksheet", path("Birds.txt"), "-o", path("queue"), "--no-key"}), 0) << err;
  std::string printed;
  char buffer[4096];
  // Once the buffer is drained, read gives 0 when no writer is left, or -1 when one still holds
  // the pipe. Either ends the loop, so it cannot hang.
  for (ssize_t n; (n = ::read(queue, buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  ::close(queue);
  EXPECT_TRUE(printed.starts_with("%PDF-"));
  EXPECT_NE(printed.find("%%EOF"), std::string::npos);
  // Renaming a finished temporary file over the path would have left a regular file here.
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "queue"));

  std::filesystem::create_directory(folder / "sheets");
  EXPECT_EQ(run({"worksheet", path("Birds.txt"), "-o", path("sheets"), "--no-key"}), 1);
  EXPECT_NE(err.find("cannot write " + path("sheets")), std::string::npos) << err;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "sheets"));

  // A link is followed, as the shell's > follows it: the file it leads to is replaced, and the
  // link stays.
  write("sheets/kept.pdf", "old");
  // A relative target is resolved from the folder the link is in, not from the directory the test
  // runs in.
  std::filesystem::create_symlink("sheets/kept.pdf", folder / "link.pdf");
  EXPECT_EQ(run({"worksheet", path("Birds.txt"), "-o", path("link.pdf"), "--no-key"}), 0) << err;
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pdf"));
  EXPECT_TRUE(read("sheets/kept.pdf").starts_with("%PDF-"));
}

// A file that is no list at all is not repeated to the terminal line by line.
TEST_F(WorksheetCommand, RefusedLinesAreListedUpToALimitThenCounted) {
  std::string junk, nineteenAndFull;
  for (int i = 0; i < 30000; ++i) junk += "!!\n";
  // The lines beyond a full list are one refusal more, at the first of them.
  for (int i = 0; i < 19; ++i) nineteenAndFull += "!!\n";
  for (int i = 0; i < 32768; ++i) nineteenAndFull += "AB\n";
  struct Case {
    const char* what;
    std::string text;
    std::string twentieth;  // the last line listed
    std::string more;       // the count of the rest, empty when all are listed
  };
  const Case cases[] = {
      {"30000 refused lines", junk, "line 20: \"!!\"", "29980 more lines are refused\n"},
      {"19 refused lines and a full list", nineteenAndFull,
       "line 32768: a list can hold at most 32767 words, and the text holds 32787", ""},
  };
  for (const Case& c : cases) {
    write("junk.txt", c.text);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", path("junk.txt"), "--dir", folder.string()},
          std::vector<std::string>{"worksheet", path("junk.txt"), "-o", path("j.pdf")},
          std::vector<std::string>{"worksheet", path("junk.txt"), "-o", path("j.pdf"), "--layout",
                                   "boards"}}) {
      SCOPED_TRACE(std::string(c.what) + ", " + args[0]);
      EXPECT_EQ(run(args), 1);
      EXPECT_EQ(lines(err), c.more.empty() ? 21u : 22u);
      EXPECT_NE(err.find(path("junk.txt") + ": " + c.twentieth), std::string::npos) << err;
      EXPECT_EQ(err.find("line 21:"), std::string::npos);
      if (c.more.empty()) {
        EXPECT_EQ(err.find("more lines"), std::string::npos);
      } else {
        EXPECT_NE(err.find(path("junk.txt") + ": " + c.more), std::string::npos)
            << err.substr(err.size() - 200);
      }
    }
  }
}

TEST_F(WorksheetCommand, ImportOverAnythingOfThatNameNeedsForce) {
  write("Owls.txt", "OWL\n");
  write("other.vlm", "0\r\n");
  // This link leads nowhere. A check that follows links would find nothing and let the import go
  // ahead, so the link itself must count as something of that name. The second link leads to a
  // real file, which must not be written through either.
  std::filesystem::create_symlink(path("nowhere.vlm"), folder / "Owls.vlm");
  std::filesystem::create_symlink(path("other.vlm"), folder / "Link.vlm");
  for (const char* name : {"Owls", "Link"}) {
    EXPECT_EQ(run({"import", path("Owls.txt"), "--dir", folder.string(), "--name", name}), 1);
    EXPECT_NE(err.find(path(std::string(name) + ".vlm") + " already exists; --force replaces it"),
              std::string::npos)
        << err;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / (std::string(name) + ".vlm"))) << name;
  }
  EXPECT_EQ(read("other.vlm"), "0\r\n");
  // Without --name the list is called after the text file, so this lands on Owls.vlm, the dangling
  // link refused above.
  EXPECT_EQ(run({"import", path("Owls.txt"), "--dir", folder.string(), "--force"}), 0) << err;
  EXPECT_EQ(read("Owls.vlm"), textlist::listFileBytes({"OWL"}));
}

TEST_F(WorksheetCommand, ShowsProgressOnATerminalOnceARunTakesASecond) {
  // 26 first letters times 10 second letters give 260 different words, AAQX to ZJQX, enough for a
  // sheet of several pages.
  Words words;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'J'; ++b) words.push_back(std::string{a, b, 'Q', 'X'});
  write("Long.txt", textlist::writeText(words));
  double now = 0;
  // Every look at the clock moves it on a quarter of a second, so four looks pass a second and the
  // test need not wait. The lambda holds now by reference, and the time runs on from the first run
  // into the second.
  env.seconds = [&now] { return now += 0.25; };
  for (const bool terminal : {false, true}) {
    env.errIsTerminal = terminal;
    EXPECT_EQ(run({"worksheet", path("Long.txt"), "-o", path("l.pdf"), "--seed", "1"}), 0) << err;
    // On a terminal the progress line is the very first thing written; elsewhere it must not
    // appear at all.
    EXPECT_EQ(err.find("\rvellumora-lists: "), terminal ? 0 : std::string::npos)
        << err.substr(0, 80);
    // Cuts the number out of "(12 pages)" in the summary. With " (" at 10 and " pages)" at 14 it
    // takes 14 - 10 - 2 = 2 characters from 12 on. A path containing " (" would upset this.
    const std::string pages =
        out.substr(out.find(" (") + 2, out.find(" pages)") - out.find(" (") - 2);
    // The last page must be reported too. The escape sequence erases the rest of the line, so a
    // shorter message leaves no tail of a longer one.
    EXPECT_EQ(err.find("drawing page " + pages + " of " + pages + "\x1b[K") != std::string::npos,
              terminal)
        << err;
    EXPECT_EQ(err.ends_with("\r\x1b[K"), terminal) << "the line is cleared at the end";
  }
}

}  // namespace
