#include "platform/textrun.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRawFont>
#include <optional>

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
using RunKey = QPair<QString, QFont>;

struct Store {
  QHash<FaceKey, QRawFont> faces;  // the size each face was loaded at
  QHash<SizeKey, QRawFont> sizes;  // every size asked of it
  QHash<RunKey, std::optional<TextRun>> runs;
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

std::optional<TextRun> layOut(const QString& text, const QFont& font) {
  const QRawFont raw = rawFont(font);
  if (!raw.isValid()) return std::nullopt;
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return std::nullopt;
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
  if (advances.size() != glyphs.size()) return std::nullopt;
  const qreal ascent = raw.ascent();
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  qreal x = 0;
  for (const QPointF& advance : advances) {
    positions.append(QPointF(x, ascent));
    x += advance.x();
  }
  TextRun run;
  run.glyphs.setRawFont(raw);
  run.glyphs.setGlyphIndexes(glyphs);
  run.glyphs.setPositions(positions);
  run.width = x;
  run.height = ascent + raw.descent();
  return run;
}

}  // namespace

const TextRun* textRun(const QString& text, const QFont& font) {
  if (!plainFont(font) || !plainText(text)) return nullptr;
  auto& runs = store().runs;
  RunKey key{text, font};
  auto it = runs.find(key);
  if (it == runs.end()) {
    // Captions that change all the time (counters, the tip line) must not grow it without end.
    if (runs.size() >= 1024) runs.clear();
    it = runs.insert(std::move(key), layOut(text, font));
  }
  return it->has_value() ? &**it : nullptr;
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
