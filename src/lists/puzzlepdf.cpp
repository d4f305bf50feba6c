// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/puzzlepdf.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPen>
#include <algorithm>
#include <optional>

#include "common/translate.h"
#include "lists/pdfpage.h"
#include "lists/worksheet.h"

namespace worksheet {

namespace {

// Lays out word-search puzzles as PDF pages: a sheet for the pupil and, if a key target is given,
// a matching answer page. The free functions compute positions from paper, print size, grid size
// and word count, and the drawing methods reserve the same heights, so a change to a gap or line
// height in one has to be made in the other. PuzzleWriter::add draws one puzzle per call on the
// current page of each document, and finish, called after the last add, closes both. Fonts, texts,
// open documents and the count of pages drawn are shared through Pages.
constexpr qreal kMargin = 36;
constexpr qreal kFooter = 14;
constexpr qreal kFooterPoints = 9;
constexpr qreal kGap = 8;

// The sizes of a pupil's page, in points: standard print, or large print with no text under 18.
struct Print {
  // The initialisers of kStandard and kLarge are positional, so a field added or moved here must
  // be added or moved in both.
  qreal title, instructions;
  int instructionLines;  // room for the instructions, which wrap rather than shrink
  qreal nameLine, bank, bankLine;
  int bankColumns;
  // The letter size on the sheet is cell times letterScale, so the smallest cell sets the smallest
  // letter: in large print 31 * 0.6 = 18.6 points. The smallest cell is enforced by widestGrid and
  // wordsPerPage, the largest by sheetCell.
  qreal smallestCell, largestCell, letterScale;
  bool boldLetters;
};
constexpr Print kStandard{20, 11, 2, 11, 12, 17, 4, 16, 44, 0.55, false};
constexpr Print kLarge{26, 18, 3, 18, 18, 25, 2, 31, 60, 0.6, true};

// A fixed height, whatever the text turns out to be, so the grid's top can be computed before any
// text is known: 11 * 1.3 * 2 = 28.6 points in standard print.
qreal instructionsHeight(const Print& print) {
  return print.instructions * 1.3 * print.instructionLines;
}

// The reference is to a constant that lasts as long as the program, so Pages can hold on to it.
const Print& printOf(const PuzzleLook& look) {
  return look.largePrint ? kLarge : kStandard;
}

// The key page: a title, numbers above and beside the grid, the key lines in two columns.
constexpr qreal kKeyTitle = 16;
constexpr qreal kNumbers = 14;  // the band the row and column numbers take
constexpr qreal kKeyLine = 9.5;
constexpr qreal kKeyLineHeight = 13;
constexpr int kKeyColumns = 2;
constexpr qreal kKeySmallestCell = 10;
constexpr qreal kKeyLargestCell = 36;

qreal contentWidth(Paper paper) {
  return pagePoints(paper).width() - 2 * kMargin;
}

// The lowest point that grid, bank or key lines may reach; below it come kGap, the footer line and
// the margin.
qreal bottomOf(Paper paper) {
  return pagePoints(paper).height() - kMargin - kFooter - kGap;
}

// Adds up the same steps drawSheet takes down the page, so both must change together. Standard
// print gives 36 + 30 + 28.6 + 26.4 + 8 = 129 points.
qreal sheetGridTop(const Print& print) {
  return kMargin + print.title * 1.5 + instructionsHeight(print) + print.nameLine * 2.4 + kGap;
}

// The band for the column numbers is counted in, since drawKey draws them above the grid's top
// edge: 36 + 24 + 6 + 14 = 80 points.
qreal keyGridTop() {
  return kMargin + kKeyTitle * 1.5 + 6 + kNumbers;
}

// Rounds up, so a last line that is partly filled still counts: 13 items in 4 columns take 4
// lines, and no items take 0.
int linesFor(int items, int columns) {
  return (items + columns - 1) / columns;
}

// The 14 is the gap that drawSheet leaves between grid and bank. Thirty words in standard print
// take 8 lines, so 14 + 8 * 17 = 150 points; a sheet without a bank gives the room to the grid.
qreal bankHeight(const PuzzleLook& look, int words) {
  if (look.bank == puzzlesheet::Bank::None || words == 0) return 0;
  return 14 + linesFor(words, printOf(look).bankColumns) * printOf(look).bankLine;
}

// The 12 is the gap drawKey leaves under the grid. Thirty words take 15 lines in two columns, so
// 12 + 15 * 13 = 207 points.
qreal keyLinesHeight(int words) {
  return 12 + linesFor(words, kKeyColumns) * kKeyLineHeight;
}

// The cell is square and takes the tightest of three limits. On a page of 595 by 842 points, a 15
// x 15 grid with 30 banked words in standard print has 523 / 15 = 34.9 across and (784 - 150 -
// 129) / 15 = 33.7 down, so height decides. No lower limit is applied here; a look and word count
// within wordsPerPage keep the cell at smallestCell or more.
qreal sheetCell(const PuzzleLook& look, int words) {
  const Print& print = printOf(look);
  const qreal across = contentWidth(look.paper) / look.size.columns;
  const qreal down =
      (bottomOf(look.paper) - bankHeight(look, words) - sheetGridTop(print)) / look.size.rows;
  return std::min({across, down, print.largestCell});
}

// Works like sheetCell, but the band of row numbers comes off the width and the key lines take the
// place of the bank, so the two pages can have different cell sizes for one puzzle.
qreal keyCell(const PuzzleLook& look, int words) {
  const qreal across = (contentWidth(look.paper) - kNumbers) / look.size.columns;
  const qreal down = (bottomOf(look.paper) - keyLinesHeight(words) - keyGridTop()) / look.size.rows;
  return std::min({across, down, kKeyLargestCell});
}

QString footerText(const PuzzleTexts& texts, const PuzzleLook& look, bool key, int page,
                   int pages) {
  const char* pattern =
      key ? i18n::tr("%1  |  answer key  |  %2  |  %3  |  seed %4  |  page %5 of %6")
          : i18n::tr("%1  |  %2  |  %3  |  seed %4  |  page %5 of %6");
  return qtext(i18n::format(pattern, {texts.name, puzzlesheet::directionsName(texts.directions),
                                      puzzlesheet::sizeText(look.size), std::to_string(texts.seed),
                                      std::to_string(page), std::to_string(pages)}));
}

QPointF centreOf(const Area& grid, qreal cell, int row, int column) {
  return {grid.left + (column + 0.5) * cell, grid.top + (row + 0.5) * cell};
}

}  // namespace

int widestGrid(Paper paper, bool largePrint) {
  // The cast rounds down to whole cells, and the result stays within the largest side a puzzle may
  // have. With 523 points across, standard print gives 32, cut to 30, and large print gives 16.
  return std::min(
      puzzle::kLargestSide,
      static_cast<int>(contentWidth(paper) / (largePrint ? kLarge : kStandard).smallestCell));
}

int wordsPerPage(const PuzzleLook& look) {
  const Print& print = printOf(look);
  if (look.size.columns > widestGrid(look.paper, look.largePrint)) return 0;
  // Room is measured with the grid at its smallest cells, which is the most that words can ever
  // get; sheetCell then enlarges the cells when there are fewer words.
  const qreal sheetRoom =
      bottomOf(look.paper) - sheetGridTop(print) - look.size.rows * print.smallestCell;
  const qreal keyRoom = bottomOf(look.paper) - keyGridTop() - look.size.rows * kKeySmallestCell;
  if (sheetRoom < 0 || keyRoom < 0) return 0;
  // Inverts keyLinesHeight, counting whole lines only. For 15 rows on a page 842 points high,
  // keyRoom is 784 - 80 - 150 = 554, so (554 - 12) / 13 gives 41 lines and 82 words.
  const int keyHolds = static_cast<int>((keyRoom - 12) / kKeyLineHeight) * kKeyColumns;
  if (look.bank == puzzlesheet::Bank::None) return std::max(0, keyHolds);
  // Inverts bankHeight in the same way: 15 rows in standard print leave 415 points, which is 23
  // lines of 4 words, or 92. The key's 82 is then the limit for the puzzle, even if no key is
  // being written.
  const int bankHolds = static_cast<int>((sheetRoom - 14) / print.bankLine) * print.bankColumns;
  return std::max(0, std::min(bankHolds, keyHolds));
}

Area sheetGridArea(const PuzzleLook& look, int words) {
  const qreal cell = sheetCell(look, words);
  const qreal width = cell * look.size.columns;
  return {(pagePoints(look.paper).width() - width) / 2, sheetGridTop(printOf(look)), width,
          cell * look.size.rows};
}

Area keyGridArea(const PuzzleLook& look, int words) {
  const qreal cell = keyCell(look, words);
  const qreal width = cell * look.size.columns;
  // Half the number band is added so that band and grid together are centred, not the grid alone.
  // Since keyCell took the band off the width, the band's left edge stays inside the margin.
  return {(pagePoints(look.paper).width() - width + kNumbers) / 2, keyGridTop(), width,
          cell * look.size.rows};
}

struct PuzzleWriter::Pages {
  Pages(PdfTarget& sheetTarget, PdfTarget* keyTarget, const PuzzleLook& look_,
        const PuzzleTexts& texts_, int puzzles_)
      : look(look_),
        texts(texts_),
        print(printOf(look_)),
        puzzles(puzzles_),
        page(pagePoints(look_.paper)),
        sheet(sheetTarget, look_.paper,
              qtext(i18n::format(i18n::tr("%1 word search"), {texts_.title}))),
        title(sheetFont(print.title, true)),
        instructions(sheetFont(print.instructions)),
        nameLine(sheetFont(print.nameLine)),
        bank(sheetFont(print.bank)),
        footer(sheetFont(kFooterPoints)),
        keyTitle(sheetFont(kKeyTitle, true)),
        keyLine(sheetFont(kKeyLine)),
        numbers(sheetFont(8)) {
    if (keyTarget)
      key.emplace(*keyTarget, look_.paper,
                  qtext(i18n::format(i18n::tr("%1 answer key"), {texts_.title})));
  }

  QString titleFor(int index, bool forKey) const {
    const std::string number = std::to_string(index + 1);
    const std::string all = std::to_string(puzzles);
    if (puzzles > 1) {
      return qtext(
          forKey ? i18n::format(i18n::tr("%1 (%2 of %3): answer key"), {texts.title, number, all})
                 : i18n::format(i18n::tr("%1 (%2 of %3)"), {texts.title, number, all}));
    }
    return qtext(forKey ? i18n::format(i18n::tr("%1: answer key"), {texts.title}) : texts.title);
  }

  void drawFooter(QPainter& p, bool forKey, int index) {
    const QRectF line(kMargin, page.height() - kMargin - kFooter, page.width() - 2 * kMargin,
                      kFooter);
    p.setPen(Qt::black);
    drawFitted(p, line, footerText(texts, look, forKey, index + 1, puzzles), footer,
               Qt::AlignHCenter);
  }

  // Thin lines between the cells inside a firmer frame.
  void drawCells(QPainter& p, const Area& grid, qreal cell) {
    // The brush is cleared because drawRect fills with whatever brush the painter holds. The loops
    // start at 1, since the outer edges belong to the frame, which is drawn last over the ends of
    // the thin lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), 0.4));
    for (int c = 1; c < look.size.columns; ++c)
      p.drawLine(
          QLineF(grid.left + c * cell, grid.top, grid.left + c * cell, grid.top + grid.height));
    for (int r = 1; r < look.size.rows; ++r)
      p.drawLine(
          QLineF(grid.left, grid.top + r * cell, grid.left + grid.width, grid.top + r * cell));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(grid.left, grid.top, grid.width, grid.height));
  }

  // Serves both pages. With inWord null it draws the pupil's sheet in one weight and colour; with
  // a flag for each cell it draws the key, where letters of words are bold black and fill letters
  // grey.
  void drawLetters(QPainter& p, const puzzle::Puzzle& puzzle, const Area& grid, qreal cell,
                   const std::vector<bool>* inWord) {
    const qreal points = cell * (inWord ? 0.5 : print.letterScale);
    GlyphBatch plain(sheetFont(points, !inWord && print.boldLetters));
    std::optional<GlyphBatch> bold;
    if (inWord) bold.emplace(sheetFont(points, true));
    for (int r = 0; r < look.size.rows; ++r) {
      for (int c = 0; c < look.size.columns; ++c) {
        const QRectF box(grid.left + c * cell, grid.top + r * cell, cell, cell);
        // Row by row, the same order as Puzzle::at and the flags drawKey sets. The loops run over
        // look.size, so the puzzle has to be of that size.
        const auto i = static_cast<std::size_t>(r * look.size.columns + c);
        // A marked cell implies inWord, and bold is filled exactly when inWord is given, so
        // dereferencing bold below is valid.
        const bool marked = inWord && (*inWord)[i];
        p.setPen(inWord && !marked ? QColor(110, 110, 110) : QColor(Qt::black));
        (marked ? *bold : plain).add(p, puzzle.at(r, c), box);
      }
    }
    // Glyph runs take the pen at the time they are drawn.
    p.setPen(inWord ? QColor(110, 110, 110) : QColor(Qt::black));
    plain.draw(p);
    if (bold) {
      p.setPen(Qt::black);
      bold->draw(p);
    }
  }

  void drawSheet(const puzzle::Puzzle& puzzle, int index) {
    QPainter& p = sheet.painter();
    const int words = static_cast<int>(puzzle.words.size());
    const qreal width = page.width() - 2 * kMargin;
    qreal y = kMargin;
    p.setPen(Qt::black);
    drawFitted(p, QRectF(kMargin, y, width, print.title * 1.5), titleFor(index, false), title,
               Qt::AlignLeft);
    y += print.title * 1.5;
    drawWrapped(p, QRectF(kMargin, y, width, instructionsHeight(print)),
                qtext(puzzlesheet::instructions(puzzle, texts.directions)), instructions);
    y += instructionsHeight(print);
    drawNameLine(p, QRectF(kMargin, y, width, print.nameLine * 2.4));

    // The word count must be the puzzle's own: it decides how much height is kept for the bank,
    // and with it the cell size.
    const Area grid = sheetGridArea(look, words);
    const qreal cell = grid.width / look.size.columns;
    drawCells(p, grid, cell);
    drawLetters(p, puzzle, grid, cell, nullptr);

    const std::vector<std::size_t> order = puzzlesheet::bankOrder(puzzle, look.bank);
    // bankOrder is empty for Bank::None, the case where bankHeight reserved nothing. The 14 must
    // match the gap in bankHeight.
    if (!order.empty()) drawBank(p, puzzle, order, grid.top + grid.height + 14);
    drawFooter(p, false, index);
  }

  // "Name ____  Class ____  Date ____", the lines drawn to write on.
  void drawNameLine(QPainter& p, const QRectF& area) {
    const QFontMetricsF metrics(nameLine, p.device());
    p.setFont(nameLine);
    const qreal baseline = area.top() + area.height() * 0.7;
    const struct {
      const char* label;
      qreal share;
    } fields[] = {{N_("Name"), 0.5}, {N_("Class"), 0.25}, {N_("Date"), 0.25}};
    qreal x = area.left();
    for (const auto& f : fields) {
      const QString label = QString::fromUtf8(i18n::tr(f.label));
      const qreal end = x + area.width() * f.share;
      p.setPen(Qt::black);
      p.drawText(QPointF(x, baseline), label);
      const qreal from = x + metrics.horizontalAdvance(label) + 4;
      p.setPen(QPen(Qt::black, 0.6));
      p.drawLine(QLineF(from, baseline + 2, end - 12, baseline + 2));
      x = end;
    }
  }

  // The words in columns, each down its column in the bank's order, each with a box to tick.
  void drawBank(QPainter& p, const puzzle::Puzzle& puzzle, const std::vector<std::size_t>& order,
                qreal top) {
    const int columns = print.bankColumns;
    const int lines = linesFor(static_cast<int>(order.size()), columns);
    const qreal columnWidth = (page.width() - 2 * kMargin) / columns;
    const qreal box = print.bank * 0.7;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const int column = static_cast<int>(i) / lines;
      const int line = static_cast<int>(i) % lines;
      const qreal x = kMargin + column * columnWidth;
      const qreal y = top + line * print.bankLine;
      p.setPen(QPen(Qt::black, 0.6));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(x, y + (print.bankLine - box) / 2, box, box));
      p.setPen(Qt::black);
      drawFitted(p, QRectF(x + box * 1.6, y, columnWidth - box * 1.6 - 6, print.bankLine),
                 qtext(puzzle.words[order[i]].written), bank, Qt::AlignLeft);
    }
  }

  // A rounded outline along the word's letters: a pen line, so that it stays clear in black and
  // white where a tint would fade. A word inside another has a narrower, dashed one.
  void ring(QPainter& p, const puzzle::Hidden& word, const Area& grid, qreal cell) {
    const auto cells = puzzle::cellsOf(word.place);
    const QPointF from = centreOf(grid, cell, cells.front().first, cells.front().second);
    // The line joins the centres of the first and last letters, so the outline has to extend by
    // its radius past both ends to enclose them.
    const QPointF to = centreOf(grid, cell, cells.back().first, cells.back().second);
    const bool inside = word.inside >= 0;
    const qreal radius = cell * (inside ? 0.3 : 0.42);
    const QLineF line(from, to);
    p.save();
    p.translate(line.center());
    // QLineF::angle counts anticlockwise and QPainter::rotate turns clockwise, hence the minus. A
    // word running down-right has the angle 315, and turning by -315 is the same as 45 clockwise.
    // The rectangle can then be drawn as if each word were horizontal.
    p.rotate(-line.angle());
    QPen pen(Qt::black, inside ? 0.8 : 1.2);
    if (inside) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // For a word of 4 letters across in cells of 30 points, the length is 90 and the radius 12.6,
    // so the outline is 115.2 by 25.2.
    p.drawRoundedRect(
        QRectF(-line.length() / 2 - radius, -radius, line.length() + 2 * radius, 2 * radius),
        radius, radius);
    // Undoes the shift and rotation; without it the next ring and the letters would be drawn in
    // this word's coordinates.
    p.restore();
  }

  // Must be called only when there is a key document, as add makes sure.
  void drawKey(const puzzle::Puzzle& puzzle, int index) {
    QPainter& p = key->painter();
    const int words = static_cast<int>(puzzle.words.size());
    p.setPen(Qt::black);
    drawFitted(p, QRectF(kMargin, kMargin, page.width() - 2 * kMargin, kKeyTitle * 1.5),
               titleFor(index, true), keyTitle, Qt::AlignLeft);
    const Area grid = keyGridArea(look, words);
    const qreal cell = grid.width / look.size.columns;
    drawCells(p, grid, cell);

    QFont numberFont = numbers;
    // Numbers shrink with small cells so that neighbours stay apart: cells of 10 points give 6,
    // and from about 13.4 points up the size stays at 8.
    numberFont.setPointSizeF(std::min(8.0, cell * 0.6));
    p.setPen(Qt::black);
    for (int c = 0; c < look.size.columns; ++c) {
      drawFitted(p, QRectF(grid.left + c * cell, grid.top - kNumbers, cell, kNumbers - 2),
                 QString::number(c + 1), numberFont, Qt::AlignHCenter);
    }
    for (int r = 0; r < look.size.rows; ++r) {
      drawFitted(p, QRectF(grid.left - kNumbers, grid.top + r * cell, kNumbers - 3, cell),
                 QString::number(r + 1), numberFont, Qt::AlignRight);
    }

    std::vector<bool> inWord(puzzle.grid.size(), false);
    for (const puzzle::Hidden& w : puzzle.words) {
      ring(p, w, grid, cell);
      // Rings go down before the letters, which are then drawn over them. A cell where words cross
      // is simply flagged again.
      for (const auto& [r, c] : puzzle::cellsOf(w.place))
        inWord[static_cast<std::size_t>(r * look.size.columns + c)] = true;
    }
    drawLetters(p, puzzle, grid, cell, &inWord);

    std::vector<std::size_t> order = puzzlesheet::bankOrder(puzzle, look.bank);
    // A sheet without a bank still needs its answers, so the key falls back to the list's order.
    // Otherwise the key lines follow the order of the bank.
    if (order.empty()) order = puzzlesheet::bankOrder(puzzle, puzzlesheet::Bank::List);
    const int lines = linesFor(words, kKeyColumns);
    const qreal columnWidth = (page.width() - 2 * kMargin) / kKeyColumns;
    const qreal top = grid.top + grid.height + 12;
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const int column = static_cast<int>(i) / lines;
      const int line = static_cast<int>(i) % lines;
      drawFitted(p,
                 QRectF(kMargin + column * columnWidth, top + line * kKeyLineHeight,
                        columnWidth - 8, kKeyLineHeight),
                 qtext(puzzlesheet::keyLine(puzzle, order[i])), keyLine, Qt::AlignLeft);
    }
    drawFooter(p, true, index);
  }

  PuzzleLook look;
  PuzzleTexts texts;
  // Members are initialised in the order declared here, so print has to stay above the fonts,
  // which read their sizes from it.
  const Print& print;
  int puzzles;
  QSizeF page;
  PdfPages sheet;
  std::optional<PdfPages> key;
  QFont title, instructions, nameLine, bank, footer, keyTitle, keyLine, numbers;
  int drawn = 0;
};

PuzzleWriter::PuzzleWriter(PdfTarget& sheet, PdfTarget* key, const PuzzleLook& look,
                           const PuzzleTexts& texts, int puzzles)
    : pages_(std::make_unique<Pages>(sheet, key, look, texts, puzzles)) {}

// Defined here, where Pages is complete, because unique_ptr needs the full type to delete it.
PuzzleWriter::~PuzzleWriter() = default;

// The puzzle must have the size given in the look. The number of calls should equal the count
// given to the constructor, which is what "of N" in the titles and footers prints.
void PuzzleWriter::add(const puzzle::Puzzle& puzzle) {
  Pages& p = *pages_;
  // A new page is started before each puzzle but the first, not after each one, so the documents
  // do not end with a blank page.
  if (p.drawn > 0) {
    p.sheet.newPage();
    if (p.key) p.key->newPage();
  }
  p.drawSheet(puzzle, p.drawn);
  if (p.key) p.drawKey(puzzle, p.drawn);
  ++p.drawn;
}

bool PuzzleWriter::finish() {
  // Both ends are called before the results are combined; joined directly by &&, a failure of the
  // sheet would leave the key unended. With no key, its half counts as done.
  const bool sheetDone = pages_->sheet.end();
  const bool keyDone = !pages_->key || pages_->key->end();
  return sheetDone && keyDone;
}

}  // namespace worksheet
