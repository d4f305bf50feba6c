// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet PDF as a reader sees it, read back with poppler's pdftotext: every board, its
// word and its key, a key that leads to the word, and the same text for the same seed.
#include <map>
#include <regex>

#include "common/utf8.h"
#include "folder.h"
#include "lists/worksheetpdf.h"
#include "pdftext.h"
#include "wordlists/listfile.h"
#include "wordlists/textlist.h"

namespace {

using Words = std::vector<std::string>;

// Eight words: two pages of boards, then two of answer key.
const Words kWords = {"wren",     "OWL",     "HERON", "KESTREL",
                      "NIGHTJAR", "SWALLOW", "KITE",  "OYSTERCATCHE"};

// The letters of a board as pdftotext reads them: 12 rows of 15.
std::vector<std::string> gridOf(const std::string& text) {
  // Blanks are dropped because pdftotext spaces the letters out. Empty lines and the form feed
  // that ends a page are not rows. The captions are read through this as well, giving one row for
  // a lone word.
  std::vector<std::string> rows;
  std::istringstream in(withoutBlanks(text));
  for (std::string row; std::getline(in, row);)
    if (!row.empty() && row != "\f") rows.push_back(row);
  return rows;
}

// Each test starts from the same eight words, imported afresh as Birds.vlm. The tests make sheets
// from that list and read the text back by page, or by the area of one board or caption.
class WorksheetPdf : public ListsTest {
 protected:
  void SetUp() override {
    write("Birds.txt", textlist::writeText(kWords));
    ASSERT_EQ(run({"import", path("Birds.txt"), "--dir", folder.string()}), 0) << err;
  }
  // Returns the path even when the run fails, since EXPECT_EQ only records the failure. The
  // caller's options follow the fixed ones.
  std::string sheet(const std::string& name, std::vector<std::string> options) {
    std::vector<std::string> args = {"worksheet", path("Birds.vlm"), "-o",
                                     path(name),  "--layout",        "boards"};
    args.insert(args.end(), options.begin(), options.end());
    EXPECT_EQ(run(args), 0) << err;
    return path(name);
  }
};

TEST_F(WorksheetPdf, ShowsEveryBoardWithItsWordAndThenItsKey) {
  const std::string pdf = sheet("sheet.pdf", {"--seed", "42", "--level", "3"});
  EXPECT_EQ(out, "Wrote " + pdf + ": 8 boards, level 3, seed 42\n");
  // Deals the boards again from the stored list with the level and seed of the sheet. The checks
  // below rest on deal giving the same boards for the same arguments.
  const worksheet::Sheet dealt =
      worksheet::deal("Birds", listfile::decodeListFile(read("Birds.vlm")).words, 3, 42);
  const std::string all = pdfText(pdf);
  const std::string flat = withoutBlanks(all);
  ASSERT_EQ(dealt.boards.size(), kWords.size());
  for (const auto& b : dealt.boards) {
    EXPECT_NE(all.find(worksheet::keyLine(b)), std::string::npos) << worksheet::keyLine(b);
  }
  // Eight boards at six to a page take two pages, and their keys two more, so pages 3 and 4 are
  // the ones headed as answer key.
  for (int page = 1; page <= 4; ++page) {
    const std::string text = pdfText(pdf, page);
    EXPECT_NE(withoutBlanks(text).find("Birds|level3|seed42|page" + std::to_string(page) + "of4"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(": answer key") != std::string::npos, page > 2) << page;
  }
  // Boards in the list's order, six to a page; the words under them on the first pages.
  const worksheet::PageLayout layout = worksheet::layoutFor(worksheet::Paper::A4);
  ASSERT_EQ(layout.boardsPerPage(), 6);
  for (std::size_t i = 0; i < dealt.boards.size(); ++i) {
    // Board 7, the last, gets slot 7 % 6 = 1 on page 1 + 7 / 6 = 2, and its key is two pages on,
    // on page 4.
    const int slot = static_cast<int>(i) % 6;
    const int page = 1 + static_cast<int>(i) / 6;
    const worksheet::Area board = worksheet::boardArea(worksheet::Paper::A4, slot);
    const worksheet::Area caption = worksheet::captionArea(worksheet::Paper::A4, slot);
    std::vector<std::string> rows;
    for (int r = 0; r < board::kRows; ++r) {
      std::string row;
      // The letters are stored row after row: row 1, column 2, counted from 0, is at 1 * 15 + 2 =
      // 17.
      for (int col = 0; col < board::kColumns; ++col)
        row += dealt.boards[i].letters[static_cast<std::size_t>(r * board::kColumns + col)];
      rows.push_back(row);
    }
    EXPECT_EQ(gridOf(pdfText(pdf, page, &board)), rows) << "board " << i;
    EXPECT_EQ(gridOf(pdfText(pdf, page + 2, &board)), rows) << "key board " << i;
    EXPECT_EQ(gridOf(pdfText(pdf, page, &caption)), Words{dealt.boards[i].word});
  }
  // find and rfind agree only if the text does not occur a second time; that the key line is there
  // at all was checked above.
  EXPECT_EQ(flat.find("OYSTERCATCHE:"), flat.rfind("OYSTERCATCHE:")) << "one key line a word";
}

// Read from the key pages alone: each key line, followed on the board beside it, spells its word.
TEST_F(WorksheetPdf, KeyLeadsToTheWordOnItsBoard) {
  const std::string pdf = sheet("sheet.pdf", {"--seed", "7"});
  // Captures the word, its row, its column and the direction, in that order.
  const std::regex keyLine(R"(^\s*(\S+): row (\d+), column (\d+), ([a-z-]+)\s*$)");
  // The row step comes first, then the column step. Rows are numbered downwards, so up is -1.
  const std::map<std::string, std::pair<int, int>> steps = {
      {"up", {-1, 0}},       {"down", {1, 0}},       {"right", {0, 1}},      {"left", {0, -1}},
      {"up-right", {-1, 1}}, {"down-left", {1, -1}}, {"down-right", {1, 1}}, {"up-left", {-1, -1}}};
  int checked = 0;
  for (int page = 3; page <= 4; ++page) {
    // The count stops the inner loop on the last page: six boards on page 3, then only slots 0 and
    // 1 on page 4.
    for (int slot = 0; slot < 6 && checked < static_cast<int>(kWords.size()); ++slot, ++checked) {
      const worksheet::Area board = worksheet::boardArea(worksheet::Paper::A4, slot);
      const worksheet::Area caption = worksheet::captionArea(worksheet::Paper::A4, slot);
      const std::vector<std::string> grid = gridOf(pdfText(pdf, page, &board));
      ASSERT_EQ(grid.size(), 12u);
      std::string line = pdfText(pdf, page, &caption);
      // Only the caption's first line is the key line. If there is no line break, find gives npos
      // and the whole text stays.
      line = line.substr(0, line.find('\n'));
      std::smatch m;
      ASSERT_TRUE(std::regex_match(line, m, keyLine)) << line;
      // The list keeps wren in small letters while the board shows capitals.
      const std::string word = utf8::toUpper(m[1].str());
      // The printed row and column count from 1, the grid's indices from 0.
      int row = std::stoi(m[2]) - 1, column = std::stoi(m[3]) - 1;
      const auto [down, across] = steps.at(m[4]);
      std::string spelled;
      // Reads a letter, then steps. KITE at row 3, column 5, down-left would be read from indices
      // (2,4), (3,3), (4,2) and (5,1). The size is in bytes, which equals the letters because the
      // words are ASCII.
      for (std::size_t k = 0; k < word.size(); ++k, row += down, column += across) {
        // Has to come before the lookups below, which would otherwise index outside the grid if a
        // key led over its edge.
        ASSERT_TRUE(row >= 0 && row < 12 && column >= 0 && column < 15) << line;
        ASSERT_EQ(grid[static_cast<std::size_t>(row)].size(), 15u);
        spelled += grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      }
      EXPECT_EQ(spelled, word) << line;
    }
  }
  EXPECT_EQ(checked, static_cast<int>(kWords.size()));
}

TEST_F(WorksheetPdf, SameSeedSameTextAndTheFooterSaysWhichSeed) {
  const std::string a = pdfText(sheet("a.pdf", {"--seed", "2024", "--level", "2"}));
  const std::string b = pdfText(sheet("b.pdf", {"--seed", "2024", "--level", "2"}));
  // Only the seed differs from the first two sheets, so a difference in the text comes from it
  // alone.
  const std::string other = pdfText(sheet("c.pdf", {"--seed", "2025", "--level", "2"}));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  EXPECT_NE(withoutBlanks(a).find("seed2024"), std::string::npos);

  env.clockSeed = 31337;  // without --seed the clock's is used, and printed
  // With no --level either, the footer shows level 4.
  EXPECT_NE(withoutBlanks(pdfText(sheet("d.pdf", {}))).find("level4|seed31337"), std::string::npos);
}

TEST_F(WorksheetPdf, PrintsOnLetterPaperToo) {
  const std::string pdf = sheet("letter.pdf", {"--paper", "letter", "--seed", "1"});
  // The quotes keep a path with spaces as one argument for the shell.
  const std::string info = command("pdfinfo '" + pdf + "'");
  // Letter paper is 8.5 by 11 inches; at 72 points an inch that is 612 by 792.
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(withoutBlanks(info).find("Pages:4\n"), std::string::npos) << info;
  EXPECT_NE(
      command("pdfinfo '" + sheet("a4.pdf", {"--seed", "1"}) + "'").find("595 x 842 pts (A4)"),
      std::string::npos);
}

TEST_F(WorksheetPdf, AnEmptyOrDamagedListMakesNoSheet) {
  write("Empty.vlm", "0\r\n");
  EXPECT_EQ(run({"worksheet", path("Empty.vlm"), "-o", path("e.pdf")}), 1);
  EXPECT_NE(err.find("holds no words"), std::string::npos) << err;
  // The first line promises three words but one follows. The list must be refused, not printed
  // with what is there.
  write("Short.vlm", "3\r\n\"ABC\"\r\n");
  EXPECT_EQ(run({"worksheet", path("Short.vlm"), "-o", path("s.pdf")}), 1);
  EXPECT_NE(err.find("holds 3 words but holds only 1"), std::string::npos) << err;
  EXPECT_FALSE(exists("e.pdf") || exists("s.pdf"));
}

}  // namespace
