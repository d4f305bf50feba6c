#include "lists/worksheetpdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <functional>

namespace worksheet {

namespace {

// Everything in points: the writer runs at 72 dots an inch.
constexpr int kDotsPerInch = 72;
constexpr qreal kMargin = 36;
constexpr qreal kHeader = 24;
constexpr qreal kFooter = 24;
constexpr qreal kCell = 16;  // legible letters, six boards to an A4 or Letter page
constexpr qreal kBoardWidth = kCell * board::kColumns;
constexpr qreal kBoardHeight = kCell * board::kRows;
constexpr qreal kCaption = 20;  // the word or key line under a board
constexpr qreal kGapX = 24;
constexpr qreal kGapY = 14;
constexpr const char* kFace = "DejaVu Sans";

QPageSize pageSize(Paper paper) {
  return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QSizeF pagePoints(Paper paper) {
  return pageSize(paper).size(QPageSize::Point);
}

QFont font(qreal points, bool bold = false) {
  QFont f(QString::fromLatin1(kFace));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString text(const std::string& s) {
  return QString::fromStdString(s);
}

// The grid's letters as glyphs of one font, gathered for a whole board and drawn as one glyph
// run: a text layout for each of 180 letters would cost most of a worksheet's time.
class LetterGlyphs {
 public:
  explicit LetterGlyphs(const QFont& font) : raw_(QRawFont::fromFont(font)) {
    raw_.setPixelSize(font.pointSizeF());  // one dot a point
    for (char c = ' '; c < kEnd; ++c) {
      const QList<quint32> index = raw_.glyphIndexesForString(QString(QLatin1Char(c)));
      if (index.size() != 1 || index[0] == 0) continue;
      index_[static_cast<std::size_t>(c)] = index[0];
      advance_[static_cast<std::size_t>(c)] = raw_.advancesForGlyphIndexes(index).value(0).x();
    }
  }

  // False for a letter the font has no single glyph for, which the caller draws as text.
  bool add(const std::string& letter, const QRectF& cell) {
    if (letter.size() != 1 || letter[0] < ' ' || letter[0] >= kEnd) return false;
    const auto c = static_cast<std::size_t>(letter[0]);
    if (index_[c] == 0) return false;
    indexes_.push_back(index_[c]);
    // Centred as Qt centres a line of text: its advance across, ascent and descent down.
    const qreal height = raw_.ascent() + raw_.descent();
    positions_.push_back({cell.center().x() - advance_[c] / 2,
                          cell.top() + (cell.height() - height) / 2 + raw_.ascent()});
    return true;
  }

  void draw(QPainter& p) {
    if (indexes_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(indexes_);
    run.setPositions(positions_);
    p.drawGlyphRun(QPointF(0, 0), run);
    indexes_.clear();
    positions_.clear();
  }

 private:
  static constexpr char kEnd = 127;
  QRawFont raw_;
  std::array<quint32, kEnd> index_{};
  std::array<qreal, kEnd> advance_{};
  QList<quint32> indexes_;
  QList<QPointF> positions_;
};

class Drawer {
 public:
  Drawer(QPainter& painter, const Sheet& sheet, Paper paper)
      : p_(painter),
        sheet_(sheet),
        paper_(paper),
        page_(pagePoints(paper)),
        layout_(layoutFor(paper)),
        letter_(font(11)),
        bold_(font(11, true)),
        letterGlyphs_(letter_),
        boldGlyphs_(bold_),
        word_(font(12, true)),
        key_(font(9.5)),
        small_(font(9)),
        title_(font(14, true)) {}

  void draw() {
    const int perPage = layout_.boardsPerPage();
    const int boards = static_cast<int>(sheet_.boards.size());
    const int pagesPerPart = std::max(1, (boards + perPage - 1) / perPage);
    pages_ = 2 * pagesPerPart;
    for (int part = 0; part < 2; ++part) {
      for (int page = 0; page < pagesPerPart; ++page) {
        if (part + page > 0) newPage();
        const bool key = part == 1;
        header(key);
        for (int k = 0; k < perPage; ++k) {
          const int index = page * perPage + k;
          if (index >= boards) break;
          drawBoard(sheet_.boards[static_cast<std::size_t>(index)], k, key);
        }
        footer(part * pagesPerPart + page + 1);
      }
    }
  }

  std::function<void()> newPage;

 private:
  void header(bool key) {
    const QRectF line(kMargin, kMargin, page_.width() - 2 * kMargin, kHeader);
    p_.setPen(Qt::black);
    p_.setFont(title_);
    p_.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                key ? text(sheet_.name) + QStringLiteral(": answer key") : text(sheet_.name));
    if (!key) {
      p_.setFont(small_);
      p_.drawText(line, Qt::AlignRight | Qt::AlignTop,
                  QStringLiteral("Name: ____________________"));
    }
  }

  void footer(int page) {
    const QRectF line(kMargin, page_.height() - kMargin - kFooter + 8, page_.width() - 2 * kMargin,
                      kFooter - 8);
    p_.setPen(Qt::black);
    p_.setFont(small_);
    const QString words = QStringLiteral("%1  |  level %2  |  seed %3  |  page %4 of %5")
                              .arg(text(sheet_.name))
                              .arg(sheet_.level)
                              .arg(QString::number(sheet_.seed))
                              .arg(page)
                              .arg(pages_);
    p_.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, words);
  }

  static QPointF centre(QPointF origin, int cell) {
    return origin +
           QPointF((board::columnOf(cell) + 0.5) * kCell, (board::rowOf(cell) + 0.5) * kCell);
  }

  void markWord(const Board& b, QPointF origin) {
    if (b.cells.empty()) return;
    const QColor marker(255, 226, 110);
    const QPointF from = centre(origin, b.cells.front());
    const QPointF to = centre(origin, b.cells.back());
    if (b.cells.size() == 1) {
      p_.setPen(Qt::NoPen);
      p_.setBrush(marker);
      p_.drawEllipse(from, kCell * 0.42, kCell * 0.42);
      p_.setBrush(Qt::NoBrush);
      return;
    }
    p_.setPen(QPen(marker, kCell * 0.84, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(from, to);
  }

  // A caption stays within its board's width: a long one is set smaller.
  void drawFitted(const QRectF& area, const QString& line, QFont f) {
    const qreal width = QFontMetricsF(f).horizontalAdvance(line);
    if (width > area.width()) f.setPointSizeF(f.pointSizeF() * area.width() / width);
    p_.setFont(f);
    p_.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, line);
  }

  void drawBoard(const Board& b, int slot, bool key) {
    const Area area = boardArea(paper_, slot);
    const QPointF origin(area.left, area.top);
    if (key) markWord(b, origin);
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
      if (!(inWord[i] ? boldGlyphs_ : letterGlyphs_).add(b.letters[i], box)) {
        p_.setFont(inWord[i] ? bold_ : letter_);
        p_.drawText(box, Qt::AlignCenter, text(b.letters[i]));
      }
    }
    letterGlyphs_.draw(p_);
    boldGlyphs_.draw(p_);
    const Area below = captionArea(paper_, slot);
    const QRectF caption(below.left, below.top, below.width, below.height);
    drawFitted(caption, text(key ? keyLine(b) : b.word), key ? key_ : word_);
  }

  QPainter& p_;
  const Sheet& sheet_;
  Paper paper_;
  QSizeF page_;
  PageLayout layout_;
  QFont letter_, bold_;
  LetterGlyphs letterGlyphs_, boldGlyphs_;
  QFont word_, key_, small_, title_;
  int pages_ = 0;
};

}  // namespace

PageLayout layoutFor(Paper paper) {
  const QSizeF page = pagePoints(paper);
  const qreal width = page.width() - 2 * kMargin;
  const qreal height = page.height() - 2 * kMargin - kHeader - kFooter;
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
  const qreal gap = layout.rows > 1 ? (height - layout.rows * block) / (layout.rows - 1) : 0;
  return {left + column * (kBoardWidth + kGapX), top + row * (block + gap), kBoardWidth,
          kBoardHeight};
}

Area captionArea(Paper paper, int slot) {
  const Area board = boardArea(paper, slot);
  return {board.left, board.top + board.height + 2, board.width, kCaption - 2};
}

std::string renderPdf(const Sheet& sheet, Paper paper) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(pageSize(paper));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    writer.setTitle(text(sheet.name) + QStringLiteral(" worksheet"));
    writer.setCreator(QStringLiteral("vellumora-lists"));
    QPainter painter(&writer);
    Drawer drawer(painter, sheet, paper);
    drawer.newPage = [&writer] { writer.newPage(); };
    drawer.draw();
    painter.end();
  }
  return bytes.toStdString();
}

}  // namespace worksheet
