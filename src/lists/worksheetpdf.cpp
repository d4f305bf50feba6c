// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lists/worksheetpdf.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>

#include "common/translate.h"
#include "lists/pdfpage.h"

namespace worksheet {

namespace {

// Turns a word list into a PDF in which one set of pages carries the boards and an equally long
// set repeats them as the answer key. writeBoards fixes the name, level and seed in a Sheet, opens
// the PDF and hands its painter to a Drawer, which deals and paints one board at a time. The
// layout functions work only from the paper size and the constants here, so the page count, the
// board positions and the caption positions agree without passing any state between them.
constexpr qreal kMargin = 36;
constexpr qreal kHeader = 24;
constexpr qreal kFooter = 24;
constexpr qreal kCell = 16;  // legible letters, six boards to an A4 or Letter page
constexpr qreal kBoardWidth = kCell * board::kColumns;
constexpr qreal kBoardHeight = kCell * board::kRows;
constexpr qreal kCaption = 20;  // the word or key line under a board
constexpr qreal kGapX = 24;
constexpr qreal kGapY = 14;

class Drawer {
 public:
  Drawer(QPainter& painter, const Sheet& sheet, const std::vector<std::string>& words, Paper paper)
      : p_(painter),
        sheet_(sheet),
        words_(words),
        paper_(paper),
        page_(pagePoints(paper)),
        layout_(layoutFor(paper)),
        letter_(sheetFont(11)),
        bold_(sheetFont(11, true)),
        letterGlyphs_(letter_),
        boldGlyphs_(bold_),
        word_(sheetFont(12, true)),
        key_(sheetFont(9.5)),
        small_(sheetFont(9)),
        title_(sheetFont(14, true)) {}

  // The boards are dealt twice, for the boards and for the key, rather than kept.
  void draw() {
    const int perPage = layout_.boardsPerPage();
    // Always even and at least 2, so halving it gives each part the same number of pages.
    pages_ = boardPages(words_.size(), paper_);
    const int pagesPerPart = pages_ / 2;
    for (int part = 0; part < 2; ++part) {
      // A fresh dealer starts again from the first word. The key matches the boards only because
      // both parts pass the same words, level and seed.
      Dealer dealer(words_, sheet_.level, sheet_.seed);
      for (int page = 0; page < pagesPerPart; ++page) {
        // Skipped for the very first page alone. Page numbers run on through the key: with 2 pages
        // a part, the key's first page is 1 * 2 + 0 + 1 = 3.
        if (part + page > 0) newPage();
        const bool key = part == 1;
        header(key);
        for (int k = 0; k < perPage && !dealer.done(); ++k) drawBoard(dealer.next(), k, key);
        footer(part * pagesPerPart + page + 1);
        if (progress) progress(part * pagesPerPart + page + 1, pages_);
      }
    }
  }

  // Must be set before draw(), which calls it unchecked and always has a second page to start;
  // progress may stay empty.
  std::function<void()> newPage;
  std::function<void(int, int)> progress;

 private:
  void header(bool key) {
    const QRectF line(kMargin, kMargin, page_.width() - 2 * kMargin, kHeader);
    p_.setPen(Qt::black);
    p_.setFont(title_);
    p_.drawText(
        line, Qt::AlignLeft | Qt::AlignTop,
        key ? qtext(i18n::format(i18n::tr("%1: answer key"), {sheet_.name})) : qtext(sheet_.name));
    if (!key) {
      p_.setFont(small_);
      p_.drawText(line, Qt::AlignRight | Qt::AlignTop,
                  QString::fromUtf8(i18n::tr("Name: ____________________")));
    }
  }

  void footer(int page) {
    const QRectF line(kMargin, page_.height() - kMargin - kFooter + 8, page_.width() - 2 * kMargin,
                      kFooter - 8);
    p_.setPen(Qt::black);
    p_.setFont(small_);
    const QString words =
        qtext(i18n::format(i18n::tr("%1  |  level %2  |  seed %3  |  page %4 of %5"),
                           {sheet_.name, std::to_string(sheet_.level), std::to_string(sheet_.seed),
                            std::to_string(page), std::to_string(pages_)}));
    p_.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, words);
  }

  static QPointF centre(QPointF origin, int cell) {
    return origin +
           QPointF((board::columnOf(cell) + 0.5) * kCell, (board::rowOf(cell) + 0.5) * kCell);
  }

  // Expects the cells in order along a straight line, since only the first and last are used. The
  // round caps carry the stroke past both centres.
  void markWord(const Board& b, QPointF origin) {
    if (b.cells.empty()) return;
    const QColor marker(255, 226, 110);
    const QPointF from = centre(origin, b.cells.front());
    const QPointF to = centre(origin, b.cells.back());
    if (b.cells.size() == 1) {
      p_.setPen(Qt::NoPen);
      p_.setBrush(marker);
      p_.drawEllipse(from, kCell * 0.42, kCell * 0.42);
      // The brush has to be cleared, or the board's border rectangle, drawn next, would be filled
      // with the marker colour.
      p_.setBrush(Qt::NoBrush);
      return;
    }
    p_.setPen(QPen(marker, kCell * 0.84, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(from, to);
  }

  void drawBoard(const Board& b, int slot, bool key) {
    const Area area = boardArea(paper_, slot);
    const QPointF origin(area.left, area.top);
    // The marker goes down first so that the border and letters are painted over it.
    if (key) markWord(b, origin);
    // Stays all false on the worksheet pages, so no letter there is bold and the word is not given
    // away.
    std::array<bool, board::kCells> inWord{};
    if (key) {
      for (const int cell : b.cells) inWord[static_cast<std::size_t>(cell)] = true;
    }
    p_.setPen(QPen(Qt::black, 0.8));
    p_.drawRect(QRectF(origin, QSizeF(kBoardWidth, kBoardHeight)));
    for (int cell = 0; cell < board::kCells; ++cell) {
      const auto i = static_cast<std::size_t>(cell);
      const QRectF box(origin + QPointF(board::columnOf(cell) * kCell, board::rowOf(cell) * kCell),
                       QSizeF(kCell, kCell));
      (inWord[i] ? boldGlyphs_ : letterGlyphs_).add(p_, b.letters[i], box);
    }
    letterGlyphs_.draw(p_);
    boldGlyphs_.draw(p_);
    const Area below = captionArea(paper_, slot);
    const QRectF caption(below.left, below.top, below.width, below.height);
    // A caption stays within its board's width: a long one is set smaller.
    drawFitted(p_, caption, qtext(key ? keyLine(b) : b.word), key ? key_ : word_, Qt::AlignHCenter);
  }

  QPainter& p_;
  const Sheet& sheet_;  // the name, level and seed; the boards are dealt as they are drawn
  const std::vector<std::string>& words_;
  Paper paper_;
  QSizeF page_;
  PageLayout layout_;
  // Declared before the glyph batches, which are constructed from these fonts; members are
  // initialised in declaration order.
  QFont letter_, bold_;
  GlyphBatch letterGlyphs_, boldGlyphs_;
  QFont word_, key_, small_, title_;
  int pages_ = 0;
};

}  // namespace

PageLayout layoutFor(Paper paper) {
  const QSizeF page = pagePoints(paper);
  const qreal width = page.width() - 2 * kMargin;
  const qreal height = page.height() - 2 * kMargin - kHeader - kFooter;
  // n boards need n widths but only n - 1 gaps, so one gap is added to the space before dividing.
  // The minimum of 1 also keeps boardPages from dividing by zero.
  return {std::max(1, static_cast<int>((width + kGapX) / (kBoardWidth + kGapX))),
          std::max(1, static_cast<int>((height + kGapY) / (kBoardHeight + kCaption + kGapY)))};
}

Area boardArea(Paper paper, int slot) {
  const QSizeF page = pagePoints(paper);
  const PageLayout layout = layoutFor(paper);
  const int column = slot % layout.columns;
  const int row = slot / layout.columns;
  const qreal usedWidth = layout.columns * kBoardWidth + (layout.columns - 1) * kGapX;
  const qreal left = (page.width() - usedWidth) / 2;
  // The rows share out the height between header and footer.
  const qreal top = kMargin + kHeader;
  const qreal height = page.height() - 2 * kMargin - kHeader - kFooter;
  const qreal block = kBoardHeight + kCaption;
  // The last row's caption ends where the footer begins: three rows split the spare height into
  // two gaps. A single row has no gap to share, and the test avoids dividing by zero.
  const qreal gap = layout.rows > 1 ? (height - layout.rows * block) / (layout.rows - 1) : 0;
  return {left + column * (kBoardWidth + kGapX), top + row * (block + gap), kBoardWidth,
          kBoardHeight};
}

Area captionArea(Paper paper, int slot) {
  const Area board = boardArea(paper, slot);
  return {board.left, board.top + board.height + 2, board.width, kCaption - 2};
}

int boardPages(std::size_t words, Paper paper) {
  const auto perPage = static_cast<std::size_t>(layoutFor(paper).boardsPerPage());
  // Rounds up, then doubles for the key: 7 words at 6 a page give (7 + 5) / 6 = 2, so 4 pages. An
  // empty list still takes 2.
  return 2 * static_cast<int>(std::max<std::size_t>(1, (words + perPage - 1) / perPage));
}

bool writeBoards(PdfTarget& target, const std::string& name, const std::vector<std::string>& words,
                 int level, std::uint64_t seed, Paper paper,
                 const std::function<void(int, int)>& progress) {
  Sheet sheet;
  sheet.name = name;
  sheet.level = std::clamp(level, kLowestLevel, kHighestLevel);
  sheet.seed = seed;
  PdfPages pages(target, paper, qtext(i18n::format(i18n::tr("%1 worksheet"), {name})));
  Drawer drawer(pages.painter(), sheet, words, paper);
  drawer.newPage = [&pages] { pages.newPage(); };
  drawer.progress = progress;
  drawer.draw();
  return pages.end();
}

}  // namespace worksheet
