// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <map>

namespace pictures {

namespace {

// The sixteen-colour palette's greys.
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);

constexpr double kSide = 32.0;

// A raised grey square: light top and left edges, dark bottom and right edges.
void raisedSquare(QPainter& p) {
  p.fillRect(QRectF(0, 0, kSide, kSide), kSilver);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(QPolygonF({{1, 31}, {1, 1}, {31, 1}}));
  p.setPen(QPen(kGrey, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(QPolygonF({{3, 29}, {29, 29}, {29, 3}}));
  p.setPen(QPen(kBlack, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(QPolygonF({{0.5, 31.5}, {31.5, 31.5}, {31.5, 0.5}}));
}

// The outline of a triangle pointing up, turned by `degrees` clockwise about the centre.
void triangle(QPainter& p, double degrees) {
  QTransform turn;
  turn.translate(16, 16).rotate(degrees).translate(-16, -16);
  const QPolygonF up({{16, 7}, {25, 23}, {7, 23}});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlack, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(turn.map(up));
}

// A grey block arrow pointing up, turned by `degrees` clockwise about the centre.
void blockArrow(QPainter& p, double degrees) {
  QTransform turn;
  turn.translate(16, 16).rotate(degrees).translate(-16, -16);
  const QPolygonF up({{16, 1}, {30, 15}, {21, 15}, {21, 29}, {11, 29}, {11, 15}, {2, 15}});
  p.setBrush(kGrey);
  p.setPen(QPen(kBlack, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(turn.map(up));
}

// Clockwise turn from "up" for each direction number 1 to 8.
constexpr double kTurn[] = {0, 180, 90, 270, 45, 225, 135, 315};

}  // namespace

platform::Picture direction(int d) {
  d = std::clamp(d, 1, 8);
  return std::make_shared<const std::function<void(QPainter&)>>([d](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const double turn = kTurn[d - 1];
    if (d <= 4) {
      raisedSquare(p);
      triangle(p, turn);
    } else {
      blockArrow(p, turn);
    }
  });
}

// White between two arcs, a blue iris, a black pupil with a glint.
void drawEye(QPainter& p) {
  QPainterPath lids;
  lids.moveTo(2, 16);
  lids.quadTo(16, 1, 30, 16);
  lids.quadTo(16, 31, 2, 16);
  lids.closeSubpath();
  p.setPen(QPen(kBlack, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kWhite);
  p.drawPath(lids);

  p.save();
  p.setClipPath(lids);
  p.setPen(QPen(QColor(0, 0, 128), 1));
  p.setBrush(QColor(0, 0, 255));
  p.drawEllipse(QPointF(16, 16), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlack);
  p.drawEllipse(QPointF(16, 16), 3, 3);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(18.5, 13.5), 1.5, 1.5);
  p.restore();
}

namespace {

// Renders the eye at each size only when the window system first asks for it, so opening the
// window costs nothing for sizes never shown.
class EyeEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kSide, rect.height() / kSide);
    drawEye(*painter);
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = nearest(std::min(size.width(), size.height()));
    QPixmap& cached = cache_[side];
    if (cached.isNull()) {
      cached = QPixmap(side, side);
      cached.fill(Qt::transparent);
      QPainter p(&cached);
      paint(&p, QRect(0, 0, side, side), mode, state);
    }
    return cached;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kSizes) sizes.append(QSize(side, side));
    return sizes;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = nearest(std::min(size.width(), size.height()));
    return QSize(side, side);
  }
  QIconEngine* clone() const override { return new EyeEngine(*this); }

 private:
  static constexpr int kSizes[] = {16, 32, 48, 64, 128};
  // The largest drawn size that fits the request, or the smallest.
  static int nearest(int wanted) {
    int best = kSizes[0];
    for (const int side : kSizes) {
      if (side <= wanted) best = side;
    }
    return best;
  }
  std::map<int, QPixmap> cache_;
};

}  // namespace

QIcon eye() {
  return QIcon(new EyeEngine);
}

}  // namespace pictures
