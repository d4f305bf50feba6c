// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/pdfpage.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace worksheet {

namespace {

// Turns drawing into a PDF's bytes and carries them to a file, a pipe or a stream. A caller opens
// a target, draws through PdfPages, calls end() and only then commit(), since end() sends the last
// bytes. On the way, QPdfWriter's output passes through UndatedDevice, which removes the date, and
// reaches the target's SinkDevice, whose function does the real writing. The text helpers at the
// end draw on the same painter, at a scale where a point is a dot.
constexpr const char* kFace = "Liberation Sans";

using atomicfile::Unwritable;

// Hands every byte written to it on to a function, which says whether they went.
class SinkDevice final : public QIODevice {
 public:
  explicit SinkDevice(std::function<bool(std::string_view)> take) : take_(std::move(take)) {}

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override {
    // All or nothing: a part-written block is reported as -1, never as a smaller count.
    return take_({data, static_cast<std::size_t>(length)}) ? length : -1;
  }

 private:
  std::function<bool(std::string_view)> take_;
};

// The file that a chain of links leads to, which is written as the shell's > would write it, so
// that a link stays a link.
std::string throughLinks(std::string path) {
  // Stops where read_symlink fails, which is the normal end: the path is no link, or names nothing
  // yet. The bound ends a ring of links.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    // A relative link counts from its own folder: /a/b pointing to c/d gives /a/c/d.
    path = (to.is_absolute() ? to : std::filesystem::path(path).parent_path() / to).string();
  }
  return path;
}

// A file written beside its name and put in its place whole.
class FileTarget final : public PdfTarget {
 public:
  explicit FileTarget(const std::string& path)
      : path_(throughLinks(path)),
        device_([this](std::string_view bytes) { return file_ && file_->write(bytes); }) {}
  bool open() override {
    // The writer is made here and not in the constructor, so until open() is called writes and
    // commit() report failure.
    file_.emplace(path_);
    return file_->ok() && device_.open(QIODevice::WriteOnly);
  }
  QIODevice& device() override { return device_; }
  bool commit() override { return file_ && file_->commit(); }
  std::optional<Unwritable> failure() const override {
    if (file_ && !file_->ok()) return file_->why();
    return std::nullopt;
  }

 private:
  std::string path_;
  std::optional<atomicfile::Writer> file_;
  SinkDevice device_;
};

// A pipe or a device (a printer's queue through ">(lp)", /dev/stdout), which is written to as it
// is rather than replaced by a file.
class PassTarget final : public PdfTarget {
 public:
  explicit PassTarget(const std::string& path)
      : path_(path), device_([this](std::string_view bytes) { return passage_.put(bytes); }) {}

  bool open() override { return passage_.open(path_) && device_.open(QIODevice::WriteOnly); }
  QIODevice& device() override { return device_; }
  bool commit() override { return passage_.close(); }
  std::optional<Unwritable> failure() const override { return passage_.failure(); }

 private:
  std::string path_;
  atomicfile::Passage passage_;
  SinkDevice device_;
};

class StreamTarget final : public PdfTarget {
 public:
  explicit StreamTarget(std::ostream& out)
      : out_(out), device_([this](std::string_view bytes) {
          out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
          return static_cast<bool>(out_);
        }) {}
  bool open() override { return device_.open(QIODevice::WriteOnly); }
  QIODevice& device() override { return device_; }
  // The stream keeps its failed state, so an earlier lost write is reported here too.
  bool commit() override { return static_cast<bool>(out_.flush()); }
  std::optional<Unwritable> failure() const override {
    if (out_) return std::nullopt;
    return Unwritable::Failed;
  }

 private:
  // Not owned: the stream must outlive the target.
  std::ostream& out_;
  SinkDevice device_;
};

}  // namespace

std::unique_ptr<PdfTarget> fileTarget(const std::string& path) {
  // A folder or a socket is refused by the file target, with its reason.
  if (atomicfile::passesThrough(path)) return std::make_unique<PassTarget>(path);
  return std::make_unique<FileTarget>(path);
}

std::unique_ptr<PdfTarget> streamTarget(std::ostream& out) {
  return std::make_unique<StreamTarget>(out);
}

QPageSize pageSize(Paper paper) {
  return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QSizeF pagePoints(Paper paper) {
  return pageSize(paper).size(QPageSize::Point);
}

QFont sheetFont(qreal points, bool bold) {
  QFont f(QString::fromLatin1(kFace));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString qtext(const std::string& s) {
  return QString::fromStdString(s);
}

UndatedDevice::UndatedDevice(QIODevice& to) : to_(to) {
  open(QIODevice::WriteOnly);
}

bool UndatedDevice::forward(const QByteArray& bytes) {
  // Once a write falls short nothing more is sent, so no later bytes follow a gap.
  if (!failed_ && to_.write(bytes) != bytes.size()) failed_ = true;
  return !failed_;
}

// Holds bytes back until the date has been found and blanked, then passes the rest straight
// through. Held bytes are reported as written, so their failure may show only in a later write or
// in finish().
qint64 UndatedDevice::writeData(const char* data, qint64 length) {
  if (dateGone_) return forward(QByteArray::fromRawData(data, length)) ? length : -1;
  held_.append(data, length);
  // The date is written once, in the document's information near its start.
  static const QByteArray kDate = "/CreationDate (";
  // Searches all that is held, so a key or date split between two writes is still found.
  const qsizetype at = held_.indexOf(kDate);
  const qsizetype end = at < 0 ? -1 : held_.indexOf(')', at);
  if (end >= 0) {
    // As many spaces as bytes removed: a date from offset 100 to its bracket at 140 becomes 41
    // spaces, and the PDF's table of offsets stays right.
    held_.replace(at, end + 1 - at, QByteArray(end + 1 - at, ' '));
    dateGone_ = true;
  } else if (at < 0 && held_.size() > 4096) {
    // Keeps back what may be the start of the date's key.
    const qsizetype keep = kDate.size();
    // With 5000 bytes held and a key of 15, 4985 go out and 15 stay.
    const bool ok = forward(held_.first(held_.size() - keep));
    held_.remove(0, held_.size() - keep);
    return ok ? length : -1;
  } else {
    return length;
  }
  const bool ok = forward(held_);
  held_.clear();
  return ok ? length : -1;
}

bool UndatedDevice::finish() {
  const bool ok = forward(held_);
  held_.clear();
  return ok;
}

PdfPages::PdfPages(PdfTarget& target, Paper paper, const QString& title)
    : device_(target.device()), writer_(&device_) {
  // Resolution, page size and margins are set before begin(), which starts the first page with
  // them.
  writer_.setResolution(kDotsPerInch);
  writer_.setPageSize(pageSize(paper));
  writer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  writer_.setTitle(title);
  writer_.setCreator(QStringLiteral("vellumora-lists"));
  painter_.begin(&writer_);
}

bool PdfPages::end() {
  // Ending the painter writes the document's closing parts, so it must come before finish().
  painter_.end();
  return device_.finish();
}

GlyphBatch::GlyphBatch(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {
  raw_.setPixelSize(font.pointSizeF());  // one dot a point
}

// Looks a letter up once and keeps the answer, including index 0 for a letter without a single
// glyph. The reference stays valid as the map grows.
const GlyphBatch::Glyph& GlyphBatch::glyph(const std::string& letter) {
  const auto found = glyphs_.find(letter);
  if (found != glyphs_.end()) return found->second;
  Glyph g;
  const QList<quint32> index = raw_.glyphIndexesForString(qtext(letter));
  if (index.size() == 1 && index[0] != 0) {
    g.index = index[0];
    g.advance = raw_.advancesForGlyphIndexes(index).value(0).x();
  }
  return glyphs_.emplace(letter, g).first->second;
}

void GlyphBatch::add(QPainter& p, const std::string& letter, const QRectF& cell) {
  const Glyph& g = glyph(letter);
  if (g.index == 0) {
    p.setFont(font_);
    p.drawText(cell, Qt::AlignCenter, qtext(letter));
    return;
  }
  indexes_.push_back(g.index);
  // Centred as Qt centres a line of text: its advance across, ascent and descent down.
  const qreal height = raw_.ascent() + raw_.descent();
  // The position is the baseline's left end. A cell with top 100 and height 20, with ascent 9 and
  // descent 3, puts the baseline at 100 + 4 + 9 = 113.
  positions_.push_back({cell.center().x() - g.advance / 2,
                        cell.top() + (cell.height() - height) / 2 + raw_.ascent()});
}

// Must be called before the page is changed, or the gathered letters land on the next one.
// Emptying the lists leaves the batch ready for reuse, with its glyphs still known.
void GlyphBatch::draw(QPainter& p) {
  if (indexes_.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(indexes_);
  run.setPositions(positions_);
  p.drawGlyphRun(QPointF(0, 0), run);
  indexes_.clear();
  positions_.clear();
}

void drawFitted(QPainter& p, const QRectF& area, const QString& text, QFont font,
                Qt::Alignment align) {
  const qreal width = QFontMetricsF(font, p.device()).horizontalAdvance(text);
  // Text 150 wide in an area of 100 goes from 12 points to 8. Empty text has no width and keeps
  // its size.
  if (width > area.width()) font.setPointSizeF(font.pointSizeF() * area.width() / width);
  p.setFont(font);
  p.drawText(area, align | Qt::AlignVCenter, text);
}

void drawWrapped(QPainter& p, const QRectF& area, const QString& text, QFont font) {
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  // Each step takes a tenth off, at most eight times, so 12 points can fall to about 5.2; the text
  // is then drawn at that size without another measurement. Width is checked too, as a single long
  // word cannot wrap.
  for (int step = 0; step < 8; ++step) {
    const QRectF needs = QFontMetricsF(font, p.device()).boundingRect(area, kFlags, text);
    if (needs.height() <= area.height() && needs.width() <= area.width()) break;
    font.setPointSizeF(font.pointSizeF() * 0.9);
  }
  p.setFont(font);
  p.drawText(area, kFlags, text);
}

}  // namespace worksheet
