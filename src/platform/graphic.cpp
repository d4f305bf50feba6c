// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/graphic.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <utility>

#include "platform/accessible.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace platform {

namespace {

// A one-pixel border just inside `outer`, as four filled edges: the same pixels as stroking the
// rectangle at one device pixel per logical pixel, square corners at any ratio, and far faster.
void frame(QPainter& painter, const QRectF& outer, const QColor& colour) {
  const qreal l = outer.left(), t = outer.top(), w = outer.width(), h = outer.height();
  painter.fillRect(QRectF(l, t, w, 1), colour);
  painter.fillRect(QRectF(l, t + h - 1, w, 1), colour);
  painter.fillRect(QRectF(l, t, 1, h), colour);
  painter.fillRect(QRectF(l + w - 1, t, 1, h), colour);
}

}  // namespace

// Lines 3 pixels wide, and glyphs, reach past the bounds.
QRect drawingArea(const QRectF& bounds) {
  return bounds.toAlignedRect().adjusted(-3, -3, 3, 3);
}

Graphic::Graphic(Form& form) : canvas_(form.canvas()), form_(form), area_(drawingArea(bounds())) {
  canvas_.add(this);
}

Graphic::~Graphic() {
  accessibility::forget(*this);
  canvas_.removeGraphic(this);
}

void Graphic::setAccessibleDescription(std::string description) {
  if (description == accessibleDescription_) return;
  accessibleDescription_ = std::move(description);
  accessibility::descriptionChanged(*this);
}

QAccessibleInterface* Graphic::createAccessible() {
  return accessibility::createFor(*this);
}

void Graphic::move(int left, int top, int width, int height) {
  changed();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  area_ = drawingArea(bounds());
  changed();
}

QRectF Graphic::bounds() const {
  return rectF(left_, top_, width_, height_);
}

void Graphic::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed();
  accessibility::shownChanged(*this);
}

void Graphic::raise(const std::function<void()>& handler) {
  if (handler) form_.desktop().dispatch(handler);
}

void Graphic::changed() {
  canvas_.invalidate(area_);
}

QColor Graphic::textColour(std::int32_t value, bool transparent, std::int32_t back,
                           const QRectF& box) const {
  if (transparent) return canvas_.colourOn(value, this, box);
  const std::int32_t own[] = {back};
  return colourOn(value, own);
}

Label::Label(Form& form)
    : PointerTarget(form),
      foreColour_(kButtonText),
      backColour_(kButtonFace),
      font_(standardFont()) {}

void Label::setCaption(std::string caption) {
  if (caption == caption_) return;
  const std::string before = std::exchange(caption_, std::move(caption));
  if (autoSize_) fit();
  changed();
  accessibility::textChanged(*this, before);
}

void Label::setForeColour(std::int32_t colour) {
  if (colour == foreColour_) return;
  foreColour_ = colour;
  changed();
}

void Label::setBackColour(std::int32_t colour) {
  backColour_ = colour;
  changed();
}

void Label::setTransparent(bool transparent) {
  transparent_ = transparent;
  changed();
}

void Label::setAlignment(Align align) {
  align_ = align;
  changed();
}

void Label::setBorder(bool border) {
  border_ = border;
  changed();
}

void Label::setFont(const QFont& font) {
  font_ = font;
  if (autoSize_) fit();
  changed();
}

void Label::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) fit();
}

void Label::fit() {
  const QFontMetricsF metrics(font_);
  const double w = metrics.horizontalAdvance(QString::fromStdString(caption_)) + 1;
  const double h = metrics.height();
  move(left(), top(), static_cast<int>(w * kTwipsPerPixel + 0.5),
       static_cast<int>(h * kTwipsPerPixel + 0.5));
}

bool Label::fillsUnder(const QRectF& box, std::vector<std::int32_t>& out) const {
  if (transparent_) return false;
  out.push_back(backColour_);
  return bounds().contains(box);
}

QRectF Label::textBox() const {
  // The text is laid out in the part of the label that the window shows, inset as the border
  // insets it, so that a label reaching past the window's edge keeps its aligned text in view.
  const QRectF shown = bounds().intersected(QRectF(canvas().rect()));
  return border_ ? shown.adjusted(1, 1, -1, -1) : shown;
}

int Label::textFlags() const {
  const int horizontal = align_ == Align::Centre  ? Qt::AlignHCenter
                         : align_ == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft;
  return horizontal | Qt::AlignTop | Qt::TextWordWrap;
}

void Label::paint(QPainter& painter, const QRegion&) const {
  const QRectF box = bounds();
  if (!transparent_) painter.fillRect(box, toQColor(backColour_));
  if (border_) frame(painter, box, Qt::black);
  if (caption_.empty()) return;
  // Word-wrapped, top first; Qt clips the text to the label only where it does not fit.
  painter.setFont(font_);
  painter.setPen(textColour(foreColour_, transparent_, backColour_, box));
  painter.drawText(textBox(), textFlags(), QString::fromStdString(caption_));
}

QRectF Label::characterBounds(int position) const {
  const QString text = QString::fromStdString(caption_);
  if (position < 0 || position >= text.size()) return {};
  // Laid out as drawText lays out the caption: wrapped at words within the box, each line
  // aligned on its own.
  const QRectF box = textBox();
  QTextOption option(Qt::Alignment(textFlags() & Qt::AlignHorizontal_Mask));
  option.setWrapMode(QTextOption::WordWrap);
  QTextLayout layout(text, font_);
  layout.setTextOption(option);
  layout.beginLayout();
  for (qreal y = 0;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(box.width());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  const QTextLine line = layout.lineForTextPosition(position);
  if (!line.isValid()) return {};
  const qreal from = line.cursorToX(position), to = line.cursorToX(position + 1);
  const QRectF character(box.left() + std::min(from, to), box.top() + line.y(), std::abs(to - from),
                         line.height());
  // Text past the label's edge is not drawn.
  return character.intersected(bounds());
}

bool Shape::fillsUnder(const QRectF& box, std::vector<std::int32_t>& out) const {
  if (opaque_) out.push_back(backColour_);
  if (fillStyle_ != FillStyle::Transparent) out.push_back(fillColour_);
  const bool solid = opaque_ || fillStyle_ == FillStyle::Solid;
  return solid && kind_ == ShapeKind::Rectangle && bounds().contains(box);
}

void Shape::place(ShapeKind kind, int left, int top, int width, int height, std::int32_t fill,
                  std::int32_t border) {
  setKind(kind);
  move(left, top, width, height);
  setFill(FillStyle::Solid, fill);
  setBorderColour(border);
}

void Shape::paint(QPainter& painter, const QRegion&) const {
  QRectF box = bounds().adjusted(0.5, 0.5, -0.5, -0.5);
  if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle) {
    const double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  const bool round = kind_ == ShapeKind::Oval || kind_ == ShapeKind::Circle;
  // A rectangle's fill differs from a filled path only under its border, which covers it: filling
  // the rectangle is much the faster.
  auto fill = [&](const QBrush& brush) {
    if (!round) {
      painter.fillRect(box, brush);
      return;
    }
    painter.setBrush(brush);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(box);
  };
  if (opaque_) fill(toQColor(backColour_));
  if (fillStyle_ == FillStyle::Solid) fill(toQColor(fillColour_));
  // Lines in the colour of an opaque back leave it as it is.
  if (fillStyle_ == FillStyle::HorizontalLine && !(opaque_ && fillColour_ == backColour_))
    fill(QBrush(toQColor(fillColour_), Qt::HorPattern));
  // The outline lies between the fill and what is under the shape. Gathering what is under it
  // costs more than drawing the outline: skip it where it cannot matter.
  QColor border = toQColor(borderColour_);
  if (dependsOnBackdrop(borderColour_)) {
    std::vector<std::int32_t> sides = canvas_.backdrop(this, bounds());
    if (fillStyle_ != FillStyle::Transparent) sides.push_back(fillColour_);
    border = colourOn(borderColour_, sides);
  }
  if (!round) {
    frame(painter, box.adjusted(-0.5, -0.5, 0.5, 0.5), border);
    return;
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(border, 1));
  painter.drawEllipse(box);
}

void Line::set(int x1, int y1, int x2, int y2, int pixels, std::int32_t colour) {
  changed();
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2, width_ = pixels, colour_ = colour;
  move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void Line::paint(QPainter& painter, const QRegion&) const {
  const QPointF from(px(x1_), px(y1_)), to(px(x2_), px(y2_));
  // A level or upright line covers the same pixels as its square-capped rectangle, which fills
  // far faster than a stroke.
  if ((x1_ == x2_) != (y1_ == y2_)) {
    const double half = width_ / 2.0;
    const QRectF box = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
    painter.fillRect(box, canvas_.colourOn(colour_, this, bounds()));
    return;
  }
  painter.setPen(
      QPen(canvas_.colourOn(colour_, this, bounds()), width_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(from, to);
}

void Image::paint(QPainter& painter, const QRegion&) const {
  const QRectF box = bounds();
  if (picture_) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    (*picture_)(painter);
    painter.restore();
  }
  if (border_) frame(painter, box, Qt::black);
}

}  // namespace platform
