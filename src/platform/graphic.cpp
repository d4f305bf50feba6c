#include "platform/graphic.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QTextOption>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/form.h"
#include "platform/textrun.h"
#include "platform/twips.h"

namespace platform {

namespace {

// Captions laid out in full (wrapped, or beyond the Latin letters), shared by every label that
// shows the same text in the same font, width and alignment: laying text out is most of the cost
// of painting such a label, and a window repaints every label under a changed area.
struct TextKey {
  QString text;
  QFont font;
  qreal width;
  int alignment;
  bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.text, key.font, key.width, key.alignment);
}

const QStaticText& laidOut(const QString& text, const QFont& font, qreal width, int alignment) {
  static QHash<TextKey, QStaticText> cache;
  TextKey key{text, font, width, alignment};
  if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  // Captions that change all the time (counters, the tip line) must not grow it without end.
  if (cache.size() >= 1024) cache.clear();
  QStaticText laid(text);
  laid.setTextFormat(Qt::PlainText);
  laid.setTextWidth(width);
  QTextOption option(static_cast<Qt::Alignment>(alignment));
  option.setWrapMode(QTextOption::WordWrap);
  laid.setTextOption(option);
  laid.prepare(QTransform(), font);
  return *cache.insert(std::move(key), std::move(laid));
}

// Text that only the general text drawing handles as a label shows it: line breaks and tabs.
bool needsFullLayout(const QString& text) {
  for (const QChar c : text) {
    if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      return true;
    }
  }
  return false;
}

// A one-pixel border just inside `outer`, as four filled edges: the same pixels as stroking the
// rectangle at one device pixel per logical pixel, square corners at any ratio, and far faster.
void frame(QPainter& painter, const QRectF& outer, const QColor& colour) {
  const qreal l = outer.left(), t = outer.top(), w = outer.width(), h = outer.height();
  painter.fillRect(QRectF(l, t, w, 1), colour);
  painter.fillRect(QRectF(l, t + h - 1, w, 1), colour);
  painter.fillRect(QRectF(l, t, 1, h), colour);
  painter.fillRect(QRectF(l + w - 1, t, 1, h), colour);
}

// The pixels a control with these bounds may draw on: lines 3 pixels wide reach past them.
QRect areaOf(const QRectF& bounds) {
  return bounds.toAlignedRect().adjusted(-3, -3, 3, 3);
}

// The forms' standard font, resolved once: a window makes hundreds of labels. It is kept for the
// whole process, so it is never destroyed after the application that made it.
const QFont& labelFont() {
  static const QFont* font = new QFont(standardFont());
  return *font;
}

}  // namespace

Graphic::Graphic(Form& form) : canvas_(form.canvas()), form_(form), area_(areaOf(bounds())) {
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
  area_ = areaOf(bounds());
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
  canvas_.invalidate(area_);
}

Label::Label(Form& form)
    : Graphic(form), foreColour_(kButtonText), backColour_(kButtonFace), font_(labelFont()) {}

void Label::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  textKnown_ = false;
  run_.reset();
  runKnown_ = false;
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
  run_.reset();
  runKnown_ = false;
  if (autoSize_) fit();
  changed();
}

void Label::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) fit();
}

const QString& Label::text() const {
  if (!textKnown_) {
    text_ = QString::fromStdString(caption_);
    textKnown_ = true;
  }
  return text_;
}

const TextRun* Label::laidOutRun() const {
  if (!runKnown_) {
    run_ = textRun(caption_, font_);
    runKnown_ = true;
  }
  return run_.get();
}

void Label::fit() {
  double w = 0, h = 0;
  if (const TextRun* run = laidOutRun()) {
    w = run->width + 1;
    h = run->height;
  } else {
    const QFontMetricsF metrics(font_);
    w = metrics.horizontalAdvance(text()) + 1;
    h = metrics.height();
  }
  move(left(), top(), static_cast<int>(w * kTwipsPerPixel + 0.5),
       static_cast<int>(h * kTwipsPerPixel + 0.5));
}

void Label::paint(QPainter& painter) const {
  const QRectF box = bounds();
  if (!transparent_) painter.fillRect(box, toQColor(backColour_));
  QRectF inner = box;
  if (border_) {
    frame(painter, box, Qt::black);
    inner = box.adjusted(1, 1, -1, -1);
  }
  if (caption_.empty()) return;
  const int horizontal = align_ == Align::Centre  ? Qt::AlignHCenter
                         : align_ == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft;
  // A line that fits is drawn from its glyphs; the rest is laid out in full.
  if (const TextRun* run = laidOutRun(); run && run->width <= inner.width()) {
    const qreal x = horizontal == Qt::AlignHCenter ? (inner.width() - run->width) / 2
                    : horizontal == Qt::AlignRight ? inner.width() - run->width
                                                   : 0;
    const bool clip = run->height > inner.height();
    if (clip) {
      painter.save();
      painter.setClipRect(inner, Qt::IntersectClip);
    }
    drawTextRun(painter, inner.topLeft() + QPointF(x, 0), *run, toQColor(foreColour_));
    if (clip) painter.restore();
    return;
  }
  painter.setFont(font_);
  painter.setPen(toQColor(foreColour_));
  const QString& text = this->text();
  if (needsFullLayout(text)) {
    painter.drawText(inner, horizontal | Qt::AlignTop | Qt::TextWordWrap, text);
    return;
  }
  // Word-wrapped to the inner width, aligned, top first, as drawText lays it out; and, as there,
  // clipped to the label only where it does not fit.
  const QStaticText& laid = laidOut(text, font_, inner.width(), horizontal);
  const QSizeF size = laid.size();
  const bool clip = size.width() > inner.width() || size.height() > inner.height();
  if (clip) {
    painter.save();
    painter.setClipRect(inner, Qt::IntersectClip);
  }
  painter.drawStaticText(inner.topLeft(), laid);
  if (clip) painter.restore();
}

void Shape::paint(QPainter& painter) const {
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
  if (!round) {
    frame(painter, box.adjusted(-0.5, -0.5, 0.5, 0.5), toQColor(borderColour_));
    return;
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(toQColor(borderColour_), 1));
  painter.drawEllipse(box);
}

void Line::set(int x1, int y1, int x2, int y2, int pixels, std::int32_t colour) {
  changed();
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2, width_ = pixels, colour_ = colour;
  move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void Line::paint(QPainter& painter) const {
  const QPointF from(px(x1_), px(y1_)), to(px(x2_), px(y2_));
  // A level or upright line covers the same pixels as its square-capped rectangle, which fills
  // far faster than a stroke.
  if ((x1_ == x2_) != (y1_ == y2_)) {
    const double half = width_ / 2.0;
    const QRectF box = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
    painter.fillRect(box, toQColor(colour_));
    return;
  }
  painter.setPen(QPen(toQColor(colour_), width_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(from, to);
}

void Image::paint(QPainter& painter) const {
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
