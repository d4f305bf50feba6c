#include "platform/textrun.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QPointF>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct FaceKey {
  QString family;
  int weight;
  bool italic;
  int strategy;
  int hinting;
  bool operator==(const FaceKey&) const = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.family, key.weight, key.italic, key.strategy, key.hinting);
}

FaceKey faceOf(const QFont& font) {
  return {font.family(), font.weight(), font.italic(), static_cast<int>(font.styleStrategy()),
          static_cast<int>(font.hintingPreference())};
}

// Fonts whose text is exactly its glyphs side by side.
bool plainFont(const QFont& font) {
  return font.pixelSize() > 0 && !font.underline() && !font.overline() && !font.strikeOut() &&
         font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
         font.capitalization() == QFont::MixedCase &&
         (font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched);
}

// Latin text without controls or combining marks needs no shaping.
bool plainText(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u >= 0x250 || c.isMark()) return false;
  }
  return true;
}

using SizeKey = QPair<FaceKey, int>;

struct ImageKey {
  quint64 run;
  QRgb colour;
  qreal ratio;  // device pixels per logical pixel
  int fx, fy;   // the origin's place within a device pixel, in quarters
  bool operator==(const ImageKey&) const = default;
};

size_t qHash(const ImageKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.run, key.colour, key.ratio, key.fx, key.fy);
}

// Lines up to this many device pixels, margins included, are kept as images.
constexpr int kImagePixels = 4096;

// A line's ink in one colour, cut to the pixels it covers.
struct Sprite {
  QImage image;   // null where the line has no ink
  QPoint offset;  // of the image's first pixel from the device pixel holding the origin
};

// Looks a line up by its UTF-8 bytes without copying them.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct FontRuns {
  QFont font;
  bool plain;  // drawn glyph by glyph
  std::unordered_map<std::string, std::shared_ptr<const TextRun>, TextHash, std::equal_to<>> lines;
};

struct Store {
  QHash<FaceKey, QRawFont> faces;  // the size each face was loaded at
  QHash<SizeKey, QRawFont> sizes;  // every size asked of it
  // The lines laid out, by font: a window has a few fonts, and the labels sharing one (a board's
  // cells) share its copy, which compares at once.
  std::vector<FontRuns> runs;
  int runCount = 0;
  QHash<ImageKey, Sprite> images;
  quint64 lastId = 0;
};

// Kept for the whole process: the engines it holds must never be released after the
// application that loaded them.
Store& store() {
  static Store* kept = new Store;
  return *kept;
}

QRawFont rawFont(const QFont& font) {
  Store& s = store();
  const FaceKey face = faceOf(font);
  const SizeKey size{face, font.pixelSize()};
  if (const auto it = s.sizes.constFind(size); it != s.sizes.constEnd()) return *it;
  QRawFont raw;
  if (const auto base = s.faces.constFind(face); base != s.faces.constEnd()) {
    raw = *base;
    raw.setPixelSize(font.pixelSize());
  } else {
    // Every menu bar loads the application's font, so where it is this face it is the one to copy.
    const QFont application = QGuiApplication::font();
    raw = QRawFont::fromFont(plainFont(application) && faceOf(application) == face ? application
                                                                                   : font);
    if (raw.isValid()) {
      s.faces.insert(face, raw);
      if (raw.pixelSize() != font.pixelSize()) raw.setPixelSize(font.pixelSize());
    }
  }
  s.sizes.insert(size, raw);
  return raw;
}

std::shared_ptr<const TextRun> layOut(const QString& text, const QFont& font) {
  const QRawFont raw = rawFont(font);
  if (!raw.isValid()) return nullptr;
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return nullptr;
  // A single glyph has no pair to kern, and reading a size's kerning table is not free.
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(
      glyphs, glyphs.size() > 1 ? QRawFont::KernedAdvances : QRawFont::SeparateAdvances);
  if (advances.size() != glyphs.size()) return nullptr;
  const qreal ascent = raw.ascent();
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  qreal x = 0;
  for (const QPointF& advance : advances) {
    positions.append(QPointF(x, ascent));
    x += advance.x();
  }
  auto run = std::make_shared<TextRun>();
  run->glyphs.setRawFont(raw);
  run->glyphs.setGlyphIndexes(glyphs);
  run->glyphs.setPositions(positions);
  run->width = x;
  run->height = ascent + raw.descent();
  run->id = ++store().lastId;
  return run;
}

}  // namespace

std::shared_ptr<const TextRun> textRun(std::string_view text, const QFont& font) {
  Store& s = store();
  auto byFont = std::find_if(s.runs.begin(), s.runs.end(),
                             [&](const FontRuns& entry) { return entry.font == font; });
  if (byFont == s.runs.end()) byFont = s.runs.insert(s.runs.end(), {font, plainFont(font), {}});
  if (!byFont->plain) return nullptr;
  auto& lines = byFont->lines;
  if (const auto it = lines.find(text); it != lines.end()) return it->second;
  // Captions that change all the time (counters, the tip line) must not grow it without end.
  if (s.runCount >= 1024) {
    for (FontRuns& entry : s.runs) entry.lines.clear();
    s.runCount = 0;
  }
  ++s.runCount;
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  auto run = plainText(line) ? layOut(line, font) : nullptr;
  lines.emplace(std::string(text), run);
  return run;
}

void drawTextRun(QPainter& painter, QPointF origin, const TextRun& run, const QColor& colour) {
  const QTransform& transform = painter.deviceTransform();
  const qreal ratio = transform.m11();
  // Room around the line for glyphs reaching past their advance or above the ascent.
  const int margin = std::max(2, static_cast<int>(std::ceil(run.height * ratio / 4)));
  const int width = static_cast<int>(std::ceil(run.width * ratio)) + 2 * margin;
  const int height = static_cast<int>(std::ceil(run.height * ratio)) + 2 * margin;
  // Only plain scaling and moving keep an image's pixels on the device's pixels.
  if (transform.type() > QTransform::TxScale || transform.m22() != ratio ||
      width * height > kImagePixels) {
    painter.setPen(colour);
    painter.drawGlyphRun(origin, run.glyphs);
    return;
  }
  // The text sits at the origin's fraction of a device pixel, a quarter pixel being as fine as
  // glyphs are placed.
  const QPointF device = transform.map(origin);
  const QPoint corner(static_cast<int>(std::floor(device.x())),
                      static_cast<int>(std::floor(device.y())));
  const int fx = static_cast<int>((device.x() - corner.x()) * 4);
  const int fy = static_cast<int>((device.y() - corner.y()) * 4);
  auto& images = store().images;
  ImageKey key{run.id, colour.rgba(), ratio, fx, fy};
  auto it = images.find(key);
  if (it == images.end()) {
    if (images.size() >= 1024) images.clear();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    {
      QPainter p(&image);
      p.setPen(colour);
      p.drawGlyphRun(QPointF(margin + fx / 4.0, margin + fy / 4.0) / ratio, run.glyphs);
    }
    // Copying fewer pixels is the point: keep only those with ink.
    QRect ink;
    for (int y = 0; y < height; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        if (qAlpha(line[x]) != 0) ink |= QRect(x, y, 1, 1);
      }
    }
    Sprite sprite;
    if (!ink.isEmpty()) {
      sprite.image = image.copy(ink);
      sprite.image.setDevicePixelRatio(ratio);
      sprite.offset = ink.topLeft() - QPoint(margin, margin);
    }
    it = images.insert(std::move(key), std::move(sprite));
  }
  if (it->image.isNull()) return;
  painter.drawImage(transform.inverted().map(QPointF(corner + it->offset)), it->image);
}

void noteLoadedFont(const QFont& font) {
  if (!plainFont(font)) return;
  Store& s = store();
  const FaceKey face = faceOf(font);
  if (s.faces.contains(face)) return;
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return;
  s.faces.insert(face, raw);
  s.sizes.insert({face, font.pixelSize()}, raw);
}

}  // namespace platform
