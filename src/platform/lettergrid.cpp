// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/lettergrid.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "common/translate.h"
#include "platform/accessible.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/twips.h"

namespace platform {

namespace {

// Shared by both ways of drawing a caption, straight to the painter and into a sprite, so the two
// wrap and place the text alike.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
// Room around a cell's box for ink reaching past it, in device pixels.
constexpr int kMargin = 4;
// Captions, colours and ratios kept at most; a game shows 26 letters in two or three colours.
constexpr std::size_t kMostSprites = 512;

bool whole(qreal value) {
  return std::abs(value - std::round(value)) < 1e-6;
}

}  // namespace

GridCell::GridCell(LetterGrid& grid, int index)
    : grid_(&grid), index_(index), foreColour_(kButtonText), backColour_(kButtonFace) {}

// Setting the same caption again does nothing at all: no repaint, no onCellChanged, no word to
// assistive technology. The new value is stored first, so the handlers read it and not the old
// one.
void GridCell::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  grid_->cellChanged(index_, true);
  accessibility::captionChanged(*grid_, index_);
}

void GridCell::setTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  // A tag is never drawn, so onCellChanged runs without a repaint.
  grid_->cellChanged(index_, false);
}

void GridCell::setForeColour(std::int32_t colour) {
  if (colour == foreColour_) return;
  foreColour_ = colour;
  grid_->cellChanged(index_, true);
}

void GridCell::setBackColour(std::int32_t colour) {
  if (colour == backColour_) return;
  backColour_ = colour;
  // paint() fills only opaque cells, so on a transparent one the new colour is kept and reported
  // but needs no repaint.
  grid_->cellChanged(index_, !transparent_);
}

// Bypasses cellChanged: the mark neither repaints the cell nor runs onCellChanged.
void GridCell::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  accessibility::cellChecked(*grid_, index_);
}

void GridCell::setTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  grid_->cellChanged(index_, true);
}

// Worked out from the grid's layout at each call, so layOut moves every cell without touching it.
// With 5 columns, index 7 is column 2 (7 % 5) of row 1 (7 / 5).
int GridCell::left() const {
  return grid_->left_ + grid_->columnStep_ * (index_ % grid_->columns_);
}
int GridCell::top() const {
  return grid_->top_ + grid_->rowStep_ * (index_ / grid_->columns_);
}
int GridCell::width() const {
  return grid_->cellWidth_;
}
int GridCell::height() const {
  return grid_->cellHeight_;
}

void GridCell::click() {
  grid_->clickPart(index_);
}
void GridCell::mouseMove() {
  grid_->moveOverPart(index_);
}

std::size_t LetterGrid::SpriteHash::operator()(const SpriteKey& key) const {
  // Covers the same three fields that SpriteKey's equality compares; the view spares a copy of the
  // caption.
  return qHashMulti(0, QByteArrayView(key.caption.data(), std::ssize(key.caption)), key.colour,
                    key.ratio);
}

LetterGrid::LetterGrid(Form& form, int columns, int rows)
    : Graphic(form), columns_(columns), rows_(rows), font_(standardFont()) {
  cells_.reserve(static_cast<std::size_t>(columns * rows));
  for (int i = 0; i < columns * rows; ++i) cells_.emplace_back(*this, i);
}

void LetterGrid::layOut(int left, int top, int columnStep, int rowStep, int cellWidth,
                        int cellHeight) {
  // Cells are placed from these fields, while pointer hits are first tested against the bounds
  // given to move(), so both are set together here.
  left_ = left, top_ = top, columnStep_ = columnStep, rowStep_ = rowStep;
  cellWidth_ = cellWidth, cellHeight_ = cellHeight;
  // Text wraps and centres in the cell's box, but a sprite's key does not hold the box's size, so
  // old sprites would be wrong.
  sprites_.clear();
  // The last cell starts after columns - 1 steps and adds its own width: 15 columns with step 300
  // and cells 320 wide span 300 × 14 + 320 = 4520 twips.
  move(left, top, columnStep * (columns_ - 1) + cellWidth, rowStep * (rows_ - 1) + cellHeight);
}

void LetterGrid::setFont(const QFont& font) {
  font_ = font;
  // The font is not part of a sprite's key either.
  sprites_.clear();
  changed();
}

QRectF LetterGrid::cellBounds(int index) const {
  const GridCell& cell = (*this)(index);
  return rectF(cell.left(), cell.top(), cellWidth_, cellHeight_);
}

int LetterGrid::cellAt(QPointF point) const {
  if (!bounds().contains(point)) return -1;
  // Runs backwards because paint() draws in index order, so the highest index that contains the
  // point is on top. A point in a gap between cells gives -1.
  for (int i = count() - 1; i >= 0; --i) {
    if (cellBounds(i).contains(point)) return i;
  }
  return -1;
}

void LetterGrid::repaintCell(int index) {
  if (visible()) canvas_.invalidate(drawingArea(cellBounds(index)));
}

void LetterGrid::clickPart(int index) {
  if (index < 0 || index >= count()) return;
  // The cursor moves before the event is raised, so the handler finds it on the clicked cell.
  setCursor(index);
  if (onClick) raise([this, index] { onClick(index); });
}

void LetterGrid::takeKeyboard() {
  canvas_.setKeyboardControl(this);
}

bool LetterGrid::focused() const {
  return canvas_.hasFocus() && canvas_.keyboardControl() == this;
}

void LetterGrid::focus() {
  // The canvas holds the real focus and passes keys to its keyboard control, so focusing it for a
  // grid that is not that control would not focus the grid.
  if (canvas_.keyboardControl() == this && visible()) canvas_.setFocus(Qt::OtherFocusReason);
}

void LetterGrid::setCursor(int index, const std::string& place) {
  if (index < 0 || index >= count()) return;
  if (index == cursor_) {
    // The focus stays on the cell, so a screen reader would say nothing of it.
    if (!place.empty() && focused()) accessibility::cursorToldAgain(*this, place);
    return;
  }
  const int before = std::exchange(cursor_, index);
  repaintCell(before);
  repaintCell(cursor_);
  if (focused()) accessibility::focusMoved(*this, false, place);
}

namespace {

// The one letter a key types, or nothing for any other key.
std::string letterOf(const QKeyEvent& event) {
  const QList<uint> codes = event.text().toUcs4();
  if (codes.size() != 1 || !QChar::isLetter(static_cast<char32_t>(codes.front()))) return {};
  return event.text().toStdString();
}

}  // namespace

bool LetterGrid::keyPress(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const bool control = modifiers == Qt::ControlModifier;
  const bool shift = modifiers == Qt::ShiftModifier;
  if (modifiers == Qt::NoModifier || shift) {
    if (const std::string letter = letterOf(event); !letter.empty()) {
      if (onLetterKey) raise([this, letter, shift] { onLetterKey(letter, shift); });
      return true;
    }
  }
  if (modifiers != Qt::NoModifier && !control) return false;
  const int row = cursor_ / columns_, column = cursor_ % columns_;
  int next = cursor_;
  switch (event.key()) {
    case Qt::Key_Left:
      if (column > 0) next = cursor_ - 1;
      break;
    case Qt::Key_Right:
      if (column < columns_ - 1) next = cursor_ + 1;
      break;
    case Qt::Key_Up:
      if (row > 0) next = cursor_ - columns_;
      break;
    case Qt::Key_Down:
      if (row < rows_ - 1) next = cursor_ + columns_;
      break;
    case Qt::Key_Home:
      next = control ? 0 : row * columns_;
      break;
    case Qt::Key_End:
      next = control ? count() - 1 : row * columns_ + columns_ - 1;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (control) return false;
      // A held key is one press, as a held mouse button is one click.
      if (!event.isAutoRepeat()) clickPart(cursor_);
      return true;
    default:
      return false;
  }
  // Arrows go by cell only; Ctrl goes with Home and End.
  if (control && event.key() != Qt::Key_Home && event.key() != Qt::Key_End) return false;
  if (next == cursor_ && focused() && event.key() != Qt::Key_Home && event.key() != Qt::Key_End)
    accessibility::announce(canvas_, i18n::tr("edge"));
  setCursor(next);
  return true;
}

void LetterGrid::focusChanged(bool focused) {
  repaintCell(cursor_);
  if (focused) accessibility::focusMoved(*this, true);
}

QAccessibleInterface* LetterGrid::createAccessible() {
  return accessibility::createFor(*this);
}

void LetterGrid::moveOverPart(int index) {
  if (onMouseMove) raise([this, index] { onMouseMove(index); });
}

// `looks` tells whether the drawn cell differs; onCellChanged runs either way.
void LetterGrid::cellChanged(int index, bool looks) {
  if (looks) repaintCell(index);
  if (onCellChanged) onCellChanged(index);
}

void LetterGrid::paint(QPainter& painter, const QRegion& dirty) const {
  for (int i = 0; i < count(); ++i) {
    const QRectF box = cellBounds(i);
    if (!dirty.intersects(drawingArea(box))) continue;
    const GridCell& cell = cells_[static_cast<std::size_t>(i)];
    if (!cell.transparent()) painter.fillRect(box, toQColor(cell.backColour()));
    if (!cell.caption().empty()) drawCaption(painter, box, cell);
    if (onCellPainted) onCellPainted(painter, i, box);
    // Comes after onCellPainted, so what that draws over the cell cannot hide the mark.
    if (i == cursor_ && focused()) drawFocusMark(painter, box);
  }
}

// Two rings, dark outside and light inside, so that one of them stands out on any colour. They
// lie inside the cell, clear of the frame over the grid's edge cells, and scale with the cell.
void LetterGrid::drawFocusMark(QPainter& painter, const QRectF& box) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // A 2-wide pen centred 3 inside the edge covers 2 to 4, and the 1-wide white one at 4.5 covers 4
  // to 5, so the rings touch without overlapping.
  painter.drawRect(box.adjusted(3, 3, -3, -3));
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(box.adjusted(4.5, 4.5, -4.5, -4.5));
  painter.restore();
}

void LetterGrid::drawCaption(QPainter& painter, const QRectF& box, const GridCell& cell) const {
  // Sprites are keyed by this resolved colour, not the cell's own value, as the same value can
  // resolve differently over another background.
  const QColor colour = textColour(cell.foreColour(), cell.transparent(), cell.backColour(), box);
  const QTransform& transform = painter.deviceTransform();
  const qreal ratio = transform.m11();
  const QPointF corner = transform.map(box.topLeft());
  // A copy lands on the pixels drawing would only where the cell starts on a device pixel and
  // the painter only scales and moves.
  if (transform.type() > QTransform::TxScale || transform.m22() != ratio || !whole(corner.x()) ||
      !whole(corner.y())) {
    painter.setFont(font_);
    painter.setPen(colour);
    painter.drawText(box, kTextFlags, QString::fromStdString(cell.caption()));
    return;
  }
  // The reference holds only until the next call of sprite(), which may empty the cache.
  const Sprite& s = sprite(cell.caption(), colour.rgba(), ratio);
  if (s.image.isNull()) return;
  const QPointF at(std::round(corner.x()) + s.offset.x(), std::round(corner.y()) + s.offset.y());
  // The painter expects logical coordinates, so the device position is mapped back. At ratio 1.5 a
  // cell at 20 starts on pixel 30 and is copied; one at 21 falls on 31.5 and was drawn as text
  // above.
  painter.drawImage(transform.inverted().map(at), s.image);
}

const LetterGrid::Sprite& LetterGrid::sprite(const std::string& caption, QRgb colour,
                                             qreal ratio) const {
  SpriteKey key{caption, colour, ratio};
  if (const auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  // Emptied whole, and before the new entry goes in, so the reference returned below stays valid.
  if (sprites_.size() >= kMostSprites) sprites_.clear();
  // The caption drawn as drawText draws it in a cell's box, with room around for ink past it.
  const QSizeF cell = rectF(0, 0, cellWidth_, cellHeight_).size();
  // A cell 20 logical pixels wide at ratio 1.5 gets 30 + 2 × 4 = 38 pixels.
  QImage image(static_cast<int>(std::ceil(cell.width() * ratio)) + 2 * kMargin,
               static_cast<int>(std::ceil(cell.height() * ratio)) + 2 * kMargin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  {
    // The inner block ends this painter before the pixels are read.
    QPainter p(&image);
    p.setFont(font_);
    p.setPen(QColor::fromRgba(colour));
    // The margin is in device pixels but the painter works in logical ones, hence the division: 4
    // becomes 2 at ratio 2.
    p.drawText(QRectF(QPointF(kMargin, kMargin) / ratio, cell), kTextFlags,
               QString::fromStdString(caption));
  }
  // Copying fewer pixels is the point: keep only those with ink.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  Sprite sprite;
  // A caption without ink, such as a space, is stored with a null image, so it is not drawn and
  // scanned again.
  if (!ink.isEmpty()) {
    sprite.image = image.copy(ink);
    sprite.image.setDevicePixelRatio(ratio);
    // Ink that starts at (2, 7) in the image gives (-2, 3): it begins two pixels left of the cell.
    sprite.offset = ink.topLeft() - QPoint(kMargin, kMargin);
  }
  return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}

}  // namespace platform
