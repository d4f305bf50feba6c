// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle worksheets read back from their PDFs as a pupil and a teacher read them: every word of
// the bank once in its grid, where the key says, in a direction allowed, and nowhere else; a key
// of its own that agrees with the grid and stays clear in black and white; the same files for
// the same seed.
#include <map>
#include <regex>
#include <set>

#include "common/translate.h"
#include "common/utf8.h"
#include "folder.h"
#include "lists/pdfpage.h"
#include "lists/puzzle.h"
#include "lists/puzzlepdf.h"
#include "lists/worksheet.h"
#include "pdftext.h"
#include "wordlists/textlist.h"

namespace {

using Words = std::vector<std::string>;

// What teachers' lists hold: punctuation, accents, a word inside another (ANT), one inside
// another only backwards (RAT in STAR), a two-letter word.
const Words kClass = {"o'clock",   "T-shirt",  "ice cream", "école",  "Straße",
                      "niño",      "ELEPHANT", "ANT",       "STAR",   "RAT",
                      "HEDGEHOG",  "KANGAROO", "ZEBRA",     "OX",     "LLAMA",
                      "PORCUPINE", "OTTER",    "TIGER",     "WALRUS", "MOLE"};

// An answer as the key prints it, with row and column counted from 1. puzzle::Place counts from 0,
// so the tests add or take away 1 between the two.
struct Key {
  int row = 0, column = 0;
  std::string direction;
  bool inside = false;
};

// Every key line of a key page, by word.
std::map<std::string, Key> keyLines(const std::string& text) {
  // "RAT: row 3, column 5, left (inside STAR)" gives RAT, 3, 5 and left, and the optional last
  // group sets inside. Lines of any other form, such as the title, are passed over.
  static const std::regex line(R"(^(.+): row (\d+), column (\d+), ([a-z-]+)( \(inside .+\))?$)");
  std::map<std::string, Key> keys;
  for (const std::string& l : linesOf(text)) {
    std::smatch m;
    if (std::regex_match(l, m, line))
      keys[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), m[4], m[5].matched};
  }
  return keys;
}

// The letters of a grid read in its area, row by row.
std::vector<std::string> cellsIn(const std::string& pdf, int page, const worksheet::Area& area,
                                 puzzle::Size size) {
  std::vector<std::string> cells;
  const std::vector<std::string> rows = linesOf(withoutBlanks(pdfText(pdf, page, &area)));
  // A function that returns a value cannot use ASSERT, so a wrong count is only noted here and the
  // caller must check the size before it indexes the cells.
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(size.rows)) << pdf << " page " << page;
  for (const std::string& row : rows) {
    // Split by character, not by byte: an accented letter takes two bytes in UTF-8 but fills one
    // cell.
    const std::vector<std::string> letters = utf8::characters(row);
    EXPECT_EQ(letters.size(), static_cast<std::size_t>(size.columns)) << row;
    cells.insert(cells.end(), letters.begin(), letters.end());
  }
  return cells;
}

std::string directionOf(const puzzle::Place& place) {
  return worksheet::directionName(place.direction);
}

class PuzzlePdf : public ListsTest {
 protected:
  // Writes the words as NAME.txt and makes NAME.pdf from it. Unless the options say otherwise the
  // key lands beside it as NAME-key.pdf. A later call with the same name replaces the files, so
  // read them before making the next sheet.
  std::string sheet(const Words& words, const std::vector<std::string>& options,
                    const std::string& name = "Class") {
    write(name + ".txt", textlist::writeText(words));
    std::vector<std::string> args = {"worksheet", path(name + ".txt"), "-o", path(name + ".pdf")};
    args.insert(args.end(), options.begin(), options.end());
    EXPECT_EQ(run(args), 0) << err;
    return path(name + ".pdf");
  }

  // One puzzle's page and its key page, checked against each other and against the words.
  void expectPuzzle(const std::string& pdf, int page, const worksheet::PuzzleLook& look,
                    const puzzle::Directions& directions, const Words& words) {
    // Takes off the four characters of ".pdf", so Class.pdf leads to Class-key.pdf.
    const std::string key = pdf.substr(0, pdf.size() - 4) + "-key.pdf";
    const int n = static_cast<int>(words.size());
    // The grid's place on the page depends on the look and the number of words. Both must match
    // what sheet() was asked for, or the wrong part of the page is read.
    const worksheet::Area at = worksheet::sheetGridArea(look, n);
    const std::vector<std::string> grid = cellsIn(pdf, page, at, look.size);
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(look.size.cells()));
    EXPECT_EQ(cellsIn(key, page, worksheet::keyGridArea(look, n), look.size), grid)
        << "the key shows the pupils' grid";
    for (const std::string& cell : grid)
      EXPECT_TRUE(utf8::isLetter(utf8::codePoints(cell).front())) << "not a letter: " << cell;

    const QSizeF paper = worksheet::pagePoints(look.paper);
    // The bank is read from 2 points under the grid down to 52 points above the page's foot, 790
    // on A4, so that the footer is not taken for words.
    const double below = at.top + at.height + 2;
    const worksheet::Area bank{0, below, paper.width(), paper.height() - 52 - below};
    // Raw order keeps each word on its own line; the laid-out text would join words that stand
    // side by side. The sets compared next ignore order, which the bank test below checks.
    const Words printed = linesOf(pdfText(pdf, page, &bank, true));
    EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()),
              std::set<std::string>(words.begin(), words.end()))
        << "the bank holds the words as written";

    const std::map<std::string, Key> keys = keyLines(pdfText(key, page, nullptr, true));
    EXPECT_EQ(keys.size(), words.size());
    const std::vector<int> allowed = puzzle::allowedDirections(directions);
    for (const std::string& word : words) {
      // gridLetters gives the word in the form the grid holds. Exactly one reading is allowed, so
      // a second one formed by chance among the other letters fails too, and found[0] below is
      // sure to exist.
      const std::vector<puzzle::Place> found =
          puzzle::findAll(grid, look.size, puzzle::gridLetters(word));
      ASSERT_EQ(found.size(), 1u) << word << " reads " << found.size() << " times";
      ASSERT_TRUE(keys.contains(word)) << word;
      const Key& k = keys.at(word);
      EXPECT_EQ(k.row, found[0].row + 1) << word;
      EXPECT_EQ(k.column, found[0].column + 1) << word;
      EXPECT_EQ(k.direction, directionOf(found[0])) << word;
      // A word inside another takes its direction from the longer one: where STAR runs right, RAT
      // reads left, even if left is not allowed. Only words placed by themselves are held to the
      // allowed directions.
      if (!k.inside) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), found[0].direction), allowed.end())
            << word << " runs " << k.direction;
      }
    }
  }
};

TEST_F(PuzzlePdf, EveryWordOfTheBankReadsOnceWhereTheKeySays) {
  const struct {
    const char* name;
    puzzle::Directions directions;
  } ways[] = {{"easy", puzzle::kEasy}, {"medium", puzzle::kMedium}, {"hard", puzzle::kHard}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string pdf = sheet(kClass, {"--seed", "12", "--directions", way.name});
    EXPECT_EQ(out, "Wrote " + pdf + " (1 page) and " + path("Class-key.pdf") +
                       " (1 page): 1 puzzle of 20 words, 15 x 15, " + way.name + ", seed 12\n");
    // The empty look stands for the defaults, which have to agree with what the command uses when
    // no size or paper is given.
    expectPuzzle(pdf, 1, {}, way.directions, kClass);

    const std::string pupils = pdfText(pdf);
    EXPECT_EQ(pupils.find("row 1,"), std::string::npos) << "no answers on the pupils' sheet";
    EXPECT_NE(pupils.find("Find the 20 words."), std::string::npos);
    EXPECT_NE(pupils.find("Name"), std::string::npos);
    // Blanks are dropped because their number depends on the layout. Line ends are kept, so the
    // whole footer has to stand on one line.
    EXPECT_NE(
        withoutBlanks(pupils).find("Class|" + std::string(way.name) + "|15x15|seed12|page1of1"),
        std::string::npos);
    EXPECT_NE(pdfText(path("Class-key.pdf")).find("Class: answer key"), std::string::npos);
  }
}

TEST_F(PuzzlePdf, SameSeedSameFiles) {
  // Joins the bytes of sheet and key, so a time or a random identifier written into either PDF
  // would make the second run with seed 77 differ.
  const auto bytes = [&](const std::string& seed) {
    const std::string pdf = sheet(kClass, {"--seed", seed});
    return read("Class.pdf") + read("Class-key.pdf");
  };
  const std::string first = bytes("77");
  EXPECT_EQ(bytes("77"), first);
  EXPECT_NE(bytes("78"), first);

  env.clockSeed = 4242;  // without --seed the clock's is used, and printed
  EXPECT_NE(withoutBlanks(pdfText(sheet(kClass, {}))).find("seed4242"), std::string::npos);
}

TEST_F(PuzzlePdf, ALongListBecomesPuzzlesInItsOrderOnA4AndLetter) {
  Words words;
  // A fixed seed gives the same 45 words on each run; at 15 words a puzzle they fill three pages.
  rnd::Generator random(8);
  while (words.size() < 45) {
    std::string w(6, 'A');
    for (char& c : w) c = static_cast<char>('A' + rnd::below(random, 26));
    words.push_back(w);
  }
  for (const auto& [paper, name, size] :
       {std::tuple{worksheet::Paper::A4, "a4", "595 x 842 pts (A4)"},
        std::tuple{worksheet::Paper::Letter, "letter", "612 x 792 pts (letter)"}}) {
    SCOPED_TRACE(name);
    const std::string pdf = sheet(words, {"--seed", "3", "--words", "15", "--paper", name, "--size",
                                          "12x10", "--title", "Week 3"});
    for (const std::string& file : {pdf, path("Class-key.pdf")}) {
      const std::string info = command("pdfinfo '" + file + "'");
      EXPECT_NE(info.find(size), std::string::npos) << info;
      // The line end after 3 keeps a count such as 30 from matching.
      EXPECT_NE(withoutBlanks(info).find("Pages:3\n"), std::string::npos) << info;
    }
    const worksheet::PuzzleLook look{.paper = paper, .size = {12, 10}};
    for (int page = 1; page <= 3; ++page) {
      // Page 2 takes words 15 to 29, counted from 0: the list is cut in its own order, not
      // shuffled between puzzles.
      const Words part(words.begin() + (page - 1) * 15, words.begin() + page * 15);
      expectPuzzle(pdf, page, look, puzzle::kMedium, part);
      const std::string text = withoutBlanks(pdfText(pdf, page));
      EXPECT_NE(text.find("Week3(" + std::to_string(page) + "of3)"), std::string::npos);
      EXPECT_NE(text.find("page" + std::to_string(page) + "of3"), std::string::npos);
    }
  }
}

// A printer's black and white: each ringed letter's cell still carries its ring after the
// threshold, and a cell with no word near it carries nothing beside its letter.
TEST_F(PuzzlePdf, TheKeyStaysClearInBlackAndWhite) {
  const std::string pdf = sheet(kClass, {"--seed", "5"});
  constexpr int kDpi = 100;
  const GreyPage page = greyPage(path("Class-key.pdf"), 1, kDpi, path("key"));
  // greyPage returns an empty page when rendering or reading fails, and at() does not check its
  // range, so the test must stop here.
  ASSERT_GT(page.width, 0);
  const worksheet::PuzzleLook look;
  const worksheet::Area grid = worksheet::keyGridArea(look, static_cast<int>(kClass.size()));
  // From points to pixels: at 100 dots an inch a cell of 36 points is 50 pixels wide. The same
  // length serves as its height.
  const double cell = grid.width / look.size.columns * kDpi / 72;
  // Black after the threshold, in the band between a cell's letter and its edge.
  const auto marks = [&](int row, int column) {
    const double left = grid.left * kDpi / 72 + column * cell;
    const double top = grid.top * kDpi / 72 + row * cell;
    int black = 0;
    // In a cell of 20 pixels the scan runs from 1 to 18 and skips 5 to 15 where both directions
    // fall there, which is the letter. The outer 6 percent is left out so that marks on the cell's
    // edge do not count.
    for (int y = static_cast<int>(top + 0.06 * cell); y < top + 0.94 * cell; ++y) {
      for (int x = static_cast<int>(left + 0.06 * cell); x < left + 0.94 * cell; ++x) {
        const bool nearLetter = std::abs(x - (left + cell / 2)) < 0.3 * cell &&
                                std::abs(y - (top + cell / 2)) < 0.3 * cell;
        if (!nearLetter && page.at(x, y) < 128) ++black;
      }
    }
    return black;
  };
  std::vector<bool> ringed(static_cast<std::size_t>(look.size.cells()), false);
  const std::map<std::string, Key> keys =
      keyLines(pdfText(path("Class-key.pdf"), 1, nullptr, true));
  // A key line that was not read would leave its cells unmarked, and their ring would then count
  // as a stray mark below.
  ASSERT_EQ(keys.size(), kClass.size());
  // Turns the printed names back into the direction numbers of puzzle::Place, so it must follow
  // that numbering. at() throws on a name that is not here.
  const std::map<std::string, int> numbers = {{"up", 1},         {"down", 2},     {"right", 3},
                                              {"left", 4},       {"up-right", 5}, {"down-left", 6},
                                              {"down-right", 7}, {"up-left", 8}};
  for (const auto& [word, k] : keys) {
    // The length is counted in grid letters, not in the bytes of the word, so cellsOf covers just
    // the cells the word fills.
    const puzzle::Place place{k.row - 1, k.column - 1, numbers.at(k.direction),
                              static_cast<int>(puzzle::gridLetters(word).size())};
    for (const auto& [r, c] : puzzle::cellsOf(place)) {
      ringed[static_cast<std::size_t>(r * look.size.columns + c)] = true;
      EXPECT_GT(marks(r, c), cell / 2) << word << " at row " << r + 1 << ", column " << c + 1;
    }
  }
  int alone = 0;
  for (int r = 0; r < look.size.rows; ++r) {
    for (int c = 0; c < look.size.columns; ++c) {
      // A ring can reach into the cells around it, above all a slanting one, so only a cell with
      // no ringed cell among itself and its eight neighbours has to be bare.
      bool near = false;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int rr = r + dr, cc = c + dc;
          if (rr >= 0 && rr < look.size.rows && cc >= 0 && cc < look.size.columns &&
              ringed[static_cast<std::size_t>(rr * look.size.columns + cc)])
            near = true;
        }
      if (near) continue;
      ++alone;
      EXPECT_EQ(marks(r, c), 0) << "row " << r + 1 << ", column " << c + 1;
    }
  }
  // If every cell lay near a ring, the loop would have compared nothing and still passed.
  EXPECT_GT(alone, 0) << "no cell to compare with";
}

TEST_F(PuzzlePdf, LargePrintSetsNoPupilsTextUnderEighteenPoints) {
  const std::string pdf = sheet(kClass, {"--seed", "9", "--large-print", "--no-key"});
  EXPECT_FALSE(exists("Class-key.pdf"));
  // Twenty words are too many for one 12 x 12 grid: two puzzles of ten.
  EXPECT_NE(out.find("2 puzzles of 20 words, 12 x 12"), std::string::npos) << out;
  // Ten words, not twenty, set the grid's place, since each puzzle has its own page and bank. The
  // look must name the 12 x 12 size that the command chose by itself.
  const worksheet::PuzzleLook look{.size = {12, 12}, .largePrint = true};
  EXPECT_EQ(cellsIn(pdf, 1, worksheet::sheetGridArea(look, 10), look.size).size(), 144u);
  // Liberation Sans at 18 points reaches 20.1 points from its ascent to its descent.
  const std::regex box(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">)re");
  const std::string boxes = command(std::string(VELLUMORA_PDFTOTEXT) + " -bbox '" + pdf + "' -");
  int words = 0;
  for (std::sregex_iterator m(boxes.begin(), boxes.end(), box), end; m != end; ++m) {
    const double top = std::stod((*m)[1]), bottom = std::stod((*m)[2]);
    if (top > 780) continue;  // the footer, for the teacher
    ++words;
    // The limit of 20.0 leaves 0.1 for rounding. At 17 points the height would be about 19.0 and
    // fail.
    EXPECT_GE(bottom - top, 20.0) << m->str();
  }
  // Guards against a pattern that finds nothing, which would pass every check above. The two grids
  // alone hold 288 letters.
  EXPECT_GT(words, 150);
}

TEST_F(PuzzlePdf, TheBankIsSortedInListOrderOrLeftOut) {
  const Words words = {"zebra", "Éclair", "apple", "eagle", "Frog"};
  const auto bank = [&](const char* order, puzzlesheet::Bank kind) {
    const worksheet::PuzzleLook look{.size = {8, 8}, .bank = kind};
    const std::string pdf = sheet(words, {"--seed", "2", "--size", "8x8", "--bank", order});
    const worksheet::Area grid = worksheet::sheetGridArea(look, static_cast<int>(words.size()));
    // Covers the A4 width from just under the grid down to 792 points. It is read raw so that the
    // lines come in the order the words were drawn.
    const worksheet::Area below{0, grid.top + grid.height + 2, 595, 790 - grid.top - grid.height};
    return linesOf(pdfText(pdf, 1, &below, true));
  };
  // Case and accents do not count first: Éclair sorts as if it began with e, after eagle and
  // before Frog. By bytes Frog would lead and Éclair would come last.
  EXPECT_EQ(bank("sorted", puzzlesheet::Bank::Sorted),
            (Words{"apple", "eagle", "Éclair", "Frog", "zebra"}));
  EXPECT_EQ(bank("list", puzzlesheet::Bank::List), words);
  EXPECT_TRUE(bank("none", puzzlesheet::Bank::None).empty());
  EXPECT_NE(pdfText(path("Class.pdf")).find("Find the 5 words."), std::string::npos);
}

// A sheet in each language: its instructions, name line, footer and key in that language, and
// still every word once in the grid, in the capitals the language writes.
TEST_F(PuzzlePdf, ASheetInEachLanguage) {
  const struct {
    const char* language;
    const char* file;
    Words words;
    std::vector<std::string> says;  // on the pupils' page, as pdftotext gives it
    std::string key;                // on the key page
  } sheets[] = {
      {"de",
       "tiere",
       {"Straße", "Fuß", "Bär", "Löwe", "Käfer", "Eule", "Igel", "Wal"},
       {"Tiere", "Finde die 8 Wörter.",
        "Sie verlaufen von links nach rechts, von oben nach unten oder diagonal.", "Name", "Klasse",
        "Datum", "tiere | mittel | 12 × 12 | Startwert 3 | Seite 1 von 1"},
       "Tiere: Lösungen"},
      {"fr",
       "animaux",
       {"éléphant", "hérisson", "cœur", "zèbre", "chat", "loup", "âne", "ours"},
       {"Animaux", "Trouve les 8 mots.",
        "Ils se lisent de gauche à droite, de haut en bas ou en diagonale.", "Nom", "Classe",
        "Date", "animaux | moyen | 12 × 12 | graine 3 | page 1 sur 1"},
       "Animaux : corrigé"},
      {"es",
       "animales",
       {"pingüino", "ratón", "araña", "león", "búho", "oso", "gato", "lobo"},
       {"Animales", "Encuentra las 8 palabras.",
        "Se leen de izquierda a derecha, de arriba abajo o en diagonal.", "Nombre", "Clase",
        "Fecha", "animales | media | 12 × 12 | semilla 3 | página 1 de 1"},
       "Animales: soluciones"},
  };
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.language);
    i18n::useLanguage(s.language);
    const bool translated = std::string(i18n::tr("Find the word.")) != "Find the word.";
    i18n::useLanguage("en");
    if (!translated) GTEST_SKIP() << "no catalogue for " << s.language << " in this build";

    const std::string pdf =
        sheet(s.words, {"--seed", "3", "--size", "12x12", "--language", s.language}, s.file);
    i18n::useLanguage("en");
    const std::string pupils = pdfText(pdf, 1, nullptr, true);
    for (const std::string& text : s.says) EXPECT_NE(pupils.find(text), std::string::npos) << text;
    EXPECT_EQ(pupils.find("Find the"), std::string::npos) << pupils;
    const std::string key = pdfText(path(std::string(s.file) + "-key.pdf"), 1, nullptr, true);
    EXPECT_NE(key.find(s.key), std::string::npos) << key;

    const worksheet::PuzzleLook look{.size = {12, 12}};
    const int n = static_cast<int>(s.words.size());
    const std::vector<std::string> grid =
        cellsIn(pdf, 1, worksheet::sheetGridArea(look, n), look.size);
    ASSERT_EQ(grid.size(), 144u);
    const casing::Rules rules{.language = s.language};
    for (const std::string& word : s.words) {
      EXPECT_EQ(puzzle::findAll(grid, look.size, puzzle::gridLetters(word, rules)).size(), 1u)
          << word;
      EXPECT_NE(pupils.find(word), std::string::npos) << word << " in the bank";
    }
  }
}

}  // namespace
