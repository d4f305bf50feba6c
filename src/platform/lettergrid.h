// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A grid of letter cells drawn as one windowless control. Each cell has a caption, a tag text, a
// letter colour and, where it is not transparent, a back colour; the cells share one font and
// centre their text, and they share Click and MouseMove events that pass the cell's index. Cells
// may overlap their neighbours: a later cell lies over an earlier one and takes the pointer there.
// The whole grid lies at one place in its form's stacking order.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphic.h"

namespace platform {

class LetterGrid;

class GridCell {
 public:
  GridCell(LetterGrid& grid, int index);
  int index() const { return index_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  std::int32_t foreColour() const { return foreColour_; }
  void setForeColour(std::int32_t colour);
  std::int32_t backColour() const { return backColour_; }
  void setBackColour(std::int32_t colour);
  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent);
  // A mark told to assistive technology as the cell's checked state; it is not drawn.
  bool checked() const { return checked_; }
  void setChecked(bool checked);

  // Position and size in twips, from the grid's layout.
  int left() const;
  int top() const;
  int width() const;
  int height() const;

  // Raise the grid's events for this cell as the pointer does.
  void click();
  void mouseMove();

 private:
  LetterGrid* grid_;
  int index_;
  std::string caption_;
  std::string tag_;
  std::int32_t foreColour_;
  std::int32_t backColour_;
  bool transparent_ = true;
  bool checked_ = false;
};

class LetterGrid final : public Graphic {
 public:
  // columns × rows cells, row by row: cell index = row × columns + column.
  LetterGrid(Form& form, int columns, int rows);

  GridCell& operator()(int index) { return cells_.at(static_cast<std::size_t>(index)); }
  const GridCell& operator()(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
  int count() const { return static_cast<int>(cells_.size()); }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

  // Places the cell of row r and column c at left + c × columnStep, top + r × rowStep, each
  // cellWidth × cellHeight (twips); steps smaller than the cell make neighbours overlap.
  void layOut(int left, int top, int columnStep, int rowStep, int cellWidth, int cellHeight);
  void setFont(const QFont& font);
  const QFont& font() const { return font_; }

  // A cell's box in logical pixels.
  QRectF cellBounds(int index) const;
  // The topmost cell under a point (logical pixels), or -1.
  int cellAt(QPointF point) const;
  // Asks for a cell to be drawn again, for whatever draws over it.
  void repaintCell(int index);

  // The keyboard's cell: the arrow keys move it (stopping at the edges, which a screen reader
  // hears as "edge"), Home and End go to the ends of its row, Ctrl+Home and Ctrl+End to the first
  // and last cell, and Space or Enter clicks it. A click moves it to the clicked cell. While the
  // grid has the focus it is drawn with a focus mark. A letter key, alone or with Shift, goes to
  // onLetterKey with the letter it types.
  // Makes the grid the form's keyboard control, first in its Tab order.
  void takeKeyboard();
  int cursor() const { return cursor_; }
  // Moves the cursor. A screen reader hears the cell's letter and where it is: the row or the
  // column that changed, or `place` where it is given, also when the cursor stays where it is.
  void setCursor(int index, const std::string& place = {});
  // Whether the grid has the keyboard focus, so that its cursor cell is the focused one.
  bool focused() const;
  // Gives the grid the keyboard focus in its window, now or as the window next becomes active.
  void focus();

  std::function<void(int)> onClick;
  // A letter key while the grid has the keyboard: the letter typed, and whether Shift was held.
  std::function<void(const std::string&, bool)> onLetterKey;
  std::function<void(int)> onMouseMove;
  // Runs after a cell's caption, tag or colours have changed.
  std::function<void(int)> onCellChanged;
  // Draws over a cell, after its letter, each time the cell is drawn.
  std::function<void(QPainter&, int, const QRectF&)> onCellPainted;

  void paint(QPainter& painter, const QRegion& dirty) const override;
  int partAt(QPointF point) const override { return cellAt(point); }
  void clickPart(int index) override;
  void moveOverPart(int index) override;
  bool keyPress(const QKeyEvent& event) override;
  void focusChanged(bool focused) override;
  QAccessibleInterface* createAccessible() override;

 private:
  friend class GridCell;
  void cellChanged(int index, bool looks);
  void drawCaption(QPainter& painter, const QRectF& box, const GridCell& cell) const;
  void drawFocusMark(QPainter& painter, const QRectF& box) const;

  // A caption's ink in one colour at one pixel ratio, cut to the device pixels it covers.
  struct Sprite {
    QImage image;   // null where the caption has no ink
    QPoint offset;  // of the image's first pixel from the cell's top-left device pixel
  };
  struct SpriteKey {
    std::string caption;
    QRgb colour;
    qreal ratio;  // device pixels per logical pixel
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteHash {
    std::size_t operator()(const SpriteKey& key) const;
  };
  const Sprite& sprite(const std::string& caption, QRgb colour, qreal ratio) const;

  int columns_, rows_;
  int cursor_ = 0;
  int left_ = 0, top_ = 0, columnStep_ = 0, rowStep_ = 0, cellWidth_ = 0, cellHeight_ = 0;
  QFont font_;
  std::vector<GridCell> cells_;
  // Captions drawn once per colour and pixel ratio and copied from then on: a grid is all the
  // same few letters in one font, and copying an image costs less than laying out and drawing text.
  mutable std::unordered_map<SpriteKey, Sprite, SpriteHash> sprites_;
};

}  // namespace platform
