// Single lines of plain text drawn straight from a face's glyphs, for labels. Each face (family,
// weight, slant) is loaded once, at the first size asked of it or at the size of a font a
// windowed control already uses; every other size is a copy of that one at the new size. That
// skips matching the font again and shaping the text, which are most of the cost of showing a
// label in a size not used before.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QString>
#include <memory>
#include <string_view>

class QPainter;

namespace platform {

struct TextRun {
  QGlyphRun glyphs;  // first glyph at x = 0, baseline at the ascent below y = 0
  qreal width = 0;   // advance of the whole line
  qreal height = 0;  // ascent + descent
  quint64 id = 0;    // never shared by two runs
};

// The line `text` (UTF-8) in `font`, or null where the text needs full layout: a character
// outside the Latin letters or one the face lacks, a font not sized in pixels or with decorations.
std::shared_ptr<const TextRun> textRun(std::string_view text, const QFont& font);

// Draws `run` with its top left at `origin`. Short lines are drawn once into an image per colour
// and position within a pixel and copied from then on: a board is 180 of them, and copying an
// image costs less than drawing glyphs.
void drawTextRun(QPainter& painter, QPointF origin, const TextRun& run, const QColor& colour);

// Notes a font whose engine a control has loaded, so that other sizes of its face copy it.
void noteLoadedFont(const QFont& font);

}  // namespace platform
