#include "platform/graphic.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace platform {

Graphic::Graphic(Form& form) : canvas_(form.canvas()), form_(form) {
  canvas_.add(this);
}

Graphic::~Graphic() {
  canvas_.removeGraphic(this);
}

void Graphic::move(int left, int top, int width, int height) {
  changed();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

QRectF Graphic::bounds() const {
  return rectF(left_, top_, width_, height_);
}

void Graphic::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed();
}

void Graphic::click() {
  if (onClick) form_.desktop().dispatch(onClick);
}

void Graphic::mouseMove() {
  if (onMouseMove) form_.desktop().dispatch(onMouseMove);
}

void Graphic::changed() {
  // Lines 3 pixels wide reach past their bounds.
  canvas_.update(bounds().toAlignedRect().adjusted(-3, -3, 3, 3));
}

Label::Label(Form& form)
    : Graphic(form), foreColour_(kButtonText), backColour_(kButtonFace), font_(standardFont()) {}

void Label::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  text_ = QString::fromStdString(caption_);
  if (autoSize_) fit();
  changed();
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
  const double w = metrics.horizontalAdvance(text_) + 1;
  const double h = metrics.height();
  move(left(), top(), static_cast<int>(w * kTwipsPerPixel + 0.5),
       static_cast<int>(h * kTwipsPerPixel + 0.5));
}

void Label::paint(QPainter& painter) const {
  const QRectF box = bounds();
  if (!transparent_) painter.fillRect(box, toQColor(backColour_));
  QRectF inner = box;
  if (border_) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    inner = box.adjusted(1, 1, -1, -1);
  }
  if (text_.isEmpty()) return;
  const int horizontal = align_ == Align::Centre  ? Qt::AlignHCenter
                         : align_ == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft;
  painter.setFont(font_);
  painter.setPen(toQColor(foreColour_));
  painter.drawText(inner, horizontal | Qt::AlignTop | Qt::TextWordWrap, text_);
}

void Shape::paint(QPainter& painter) const {
  QRectF box = bounds().adjusted(0.5, 0.5, -0.5, -0.5);
  if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle) {
    const double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  const bool round = kind_ == ShapeKind::Oval || kind_ == ShapeKind::Circle;
  auto draw = [&](const QBrush& brush, const QPen& pen) {
    painter.setBrush(brush);
    painter.setPen(pen);
    if (round)
      painter.drawEllipse(box);
    else
      painter.drawRect(box);
  };
  if (opaque_) draw(toQColor(backColour_), Qt::NoPen);
  if (fillStyle_ == FillStyle::Solid) draw(toQColor(fillColour_), Qt::NoPen);
  if (fillStyle_ == FillStyle::HorizontalLine)
    draw(QBrush(toQColor(fillColour_), Qt::HorPattern), Qt::NoPen);
  draw(Qt::NoBrush, QPen(toQColor(borderColour_), 1));
}

void Line::set(int x1, int y1, int x2, int y2, int pixels, std::int32_t colour) {
  changed();
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2, width_ = pixels, colour_ = colour;
  move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void Line::paint(QPainter& painter) const {
  painter.setPen(QPen(toQColor(colour_), width_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(QPointF(px(x1_), px(y1_)), QPointF(px(x2_), px(y2_)));
}

void Image::paint(QPainter& painter) const {
  const QRectF box = bounds();
  if (picture_) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    painter.drawPicture(0, 0, *picture_);
    painter.restore();
  }
  if (border_) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

}  // namespace platform
