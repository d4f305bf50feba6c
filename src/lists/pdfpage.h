// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the worksheet's PDF pages share: paper sizes, the sheet's font, a PDF written page by page
// to its target, letters drawn as glyph runs, and text set smaller where it would not fit.
#pragma once

#include <QFont>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <string>
#include <unordered_map>

#include "lists/pdfoutput.h"

namespace worksheet {

// Everything is laid out in points: the writer runs at 72 dots an inch.
constexpr int kDotsPerInch = 72;

QPageSize pageSize(Paper paper);
QSizeF pagePoints(Paper paper);

// The forms' face of the game, so that a sheet looks like the game and needs no other font.
QFont sheetFont(qreal points, bool bold = false);

QString qtext(const std::string& s);

// Passes a PDF's bytes on to a device with its creation date blanked out (every offset kept), so
// that the same sheet gives the same bytes whenever it is made.
class UndatedDevice final : public QIODevice {
 public:
  explicit UndatedDevice(QIODevice& to);
  // Sends what is held back; false when any byte failed to go.
  bool finish();

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override;

 private:
  bool forward(const QByteArray& bytes);
  QIODevice& to_;
  QByteArray held_;
  bool dateGone_ = false;
  bool failed_ = false;
};

// A PDF drawn page by page; each finished page goes out to the target at once, so a long sheet
// is never held whole in memory.
class PdfPages {
 public:
  PdfPages(PdfTarget& target, Paper paper, const QString& title);
  QPainter& painter() { return painter_; }
  void newPage() { writer_.newPage(); }
  // Ends the document; false when any byte failed to go.
  bool end();

 private:
  UndatedDevice device_;
  QPdfWriter writer_;
  QPainter painter_;
};

// Letters of one font gathered and drawn as one glyph run, since laying out each letter as text
// would cost most of a sheet's time; a letter the font has no single glyph for is drawn as text.
class GlyphBatch {
 public:
  explicit GlyphBatch(const QFont& font);
  // Adds the letter centred in the cell, or draws it there at once as text.
  void add(QPainter& p, const std::string& letter, const QRectF& cell);
  void draw(QPainter& p);

 private:
  struct Glyph {
    quint32 index = 0;
    qreal advance = 0;
  };
  const Glyph& glyph(const std::string& letter);
  QFont font_;
  QRawFont raw_;
  std::unordered_map<std::string, Glyph> glyphs_;
  QList<quint32> indexes_;
  QList<QPointF> positions_;
};

// Draws the text in the area, set smaller where it is wider than the area.
void drawFitted(QPainter& p, const QRectF& area, const QString& text, QFont font,
                Qt::Alignment align);

// Draws the text in the area from its top left, wrapped at spaces, set smaller only where even
// wrapped it would not fit.
void drawWrapped(QPainter& p, const QRectF& area, const QString& text, QFont font);

}  // namespace worksheet
