#include "platform/lettergrid.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/twips.h"

namespace platform {

namespace {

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

void GridCell::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  grid_->cellChanged(index_, true);
}

void GridCell::setTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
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
  grid_->cellChanged(index_, !transparent_);
}

void GridCell::setTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  grid_->cellChanged(index_, true);
}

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
  left_ = left, top_ = top, columnStep_ = columnStep, rowStep_ = rowStep;
  cellWidth_ = cellWidth, cellHeight_ = cellHeight;
  sprites_.clear();
  move(left, top, columnStep * (columns_ - 1) + cellWidth, rowStep * (rows_ - 1) + cellHeight);
}

void LetterGrid::setFont(const QFont& font) {
  font_ = font;
  sprites_.clear();
  changed();
}

QRectF LetterGrid::cellBounds(int index) const {
  const GridCell& cell = (*this)(index);
  return rectF(cell.left(), cell.top(), cellWidth_, cellHeight_);
}

int LetterGrid::cellAt(QPointF point) const {
  if (!bounds().contains(point)) return -1;
  for (int i = count() - 1; i >= 0; --i) {
    if (cellBounds(i).contains(point)) return i;
  }
  return -1;
}

void LetterGrid::repaintCell(int index) {
  if (visible()) canvas_.invalidate(drawingArea(cellBounds(index)));
}

void LetterGrid::clickPart(int index) {
  if (onClick) raise([this, index] { onClick(index); });
}

void LetterGrid::moveOverPart(int index) {
  if (onMouseMove) raise([this, index] { onMouseMove(index); });
}

void LetterGrid::cellChanged(int index, bool looks) {
  if (looks) repaintCell(index);
  if (onCellChanged) onCellChanged(index);
}

void LetterGrid::paint(QPainter& painter, const QRect& dirty) const {
  for (int i = 0; i < count(); ++i) {
    const QRectF box = cellBounds(i);
    if (!drawingArea(box).intersects(dirty)) continue;
    const GridCell& cell = cells_[static_cast<std::size_t>(i)];
    if (!cell.transparent()) painter.fillRect(box, toQColor(cell.backColour()));
    if (!cell.caption().empty()) drawCaption(painter, box, cell);
    if (onCellPainted) onCellPainted(painter, i, box);
  }
}

void LetterGrid::drawCaption(QPainter& painter, const QRectF& box, const GridCell& cell) const {
  const QColor colour = toQColor(cell.foreColour());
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
  const Sprite& s = sprite(cell.caption(), colour.rgba(), ratio);
  if (s.image.isNull()) return;
  const QPointF at(std::round(corner.x()) + s.offset.x(), std::round(corner.y()) + s.offset.y());
  painter.drawImage(transform.inverted().map(at), s.image);
}

const LetterGrid::Sprite& LetterGrid::sprite(const std::string& caption, QRgb colour,
                                             qreal ratio) const {
  SpriteKey key{caption, colour, ratio};
  if (const auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  if (sprites_.size() >= kMostSprites) sprites_.clear();
  // The caption drawn as drawText draws it in a cell's box, with room around for ink past it.
  const QSizeF cell = rectF(0, 0, cellWidth_, cellHeight_).size();
  QImage image(static_cast<int>(std::ceil(cell.width() * ratio)) + 2 * kMargin,
               static_cast<int>(std::ceil(cell.height() * ratio)) + 2 * kMargin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  {
    QPainter p(&image);
    p.setFont(font_);
    p.setPen(QColor::fromRgba(colour));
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
  if (!ink.isEmpty()) {
    sprite.image = image.copy(ink);
    sprite.image.setDevicePixelRatio(ratio);
    sprite.offset = ink.topLeft() - QPoint(kMargin, kMargin);
  }
  return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}

}  // namespace platform
