// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/accessible.h"
#include "platform/colour.h"
#include "platform/form.h"
#include "platform/graphic.h"

namespace platform {

namespace {
// Changes up to this many repaint their own areas; past that, one box around them all.
constexpr int kSeparateAreas = 8;
}  // namespace

Canvas::Canvas(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  accessibility::install();
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() {
  accessibility::forget(*this);
}

void Canvas::setKeyboardControl(Graphic* control) {
  keyboard_ = control;
  setFocusPolicy(control ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::add(Graphic* graphic) {
  graphics_.push_back(graphic);
}

void Canvas::removeGraphic(Graphic* graphic) {
  std::erase(graphics_, graphic);
  if (keyboard_ == graphic) setKeyboardControl(nullptr);
  if (pressed_.graphic == graphic) pressed_ = {};
  update(graphic->area());
}

void Canvas::setBackground(const QColor& colour) {
  background_ = colour;
  update();
}

Canvas::Target Canvas::targetAt(QPointF point) const {
  for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
    Graphic* g = *it;
    if (!g->visible()) continue;
    if (const int part = g->partAt(point); part >= 0) return {g, part};
  }
  return {};
}

std::vector<std::int32_t> Canvas::backdrop(const Graphic* above, const QRectF& box) const {
  std::vector<std::int32_t> under;
  under.reserve(8);
  under.push_back(form_.backColour());
  for (const Graphic* g : graphics_) {
    if (g == above) break;
    if (!g->visible() || !g->bounds().intersects(box)) continue;
    const auto before = static_cast<std::ptrdiff_t>(under.size());
    // A fill that covers the whole box hides what was under it.
    if (g->fillsUnder(box, under)) under.erase(under.begin(), under.begin() + before);
  }
  return under;
}

QColor Canvas::colourOn(std::int32_t value, const Graphic* above, const QRectF& box) const {
  // Gathering the backdrop costs more than drawing a letter: skip it where it cannot matter.
  if (!dependsOnBackdrop(value)) return toQColor(value);
  return platform::colourOn(value, backdrop(above, box));
}

void Canvas::invalidate(const QRect& area) {
  // A canvas that is not shown repaints nothing (Qt drops the update), and paints all when shown.
  if (!isVisible()) return;
  pendingBox_ |= area;
  if (++pendingCount_ <= kSeparateAreas) {
    update(area);
    return;
  }
  // Asking again for an area already asked for costs Qt a merge of regions and changes nothing.
  if (requestedBox_.contains(pendingBox_)) return;
  requestedBox_ = pendingBox_;
  update(pendingBox_);
}

void Canvas::paintEvent(QPaintEvent* event) {
  pendingBox_ = requestedBox_ = QRect();
  pendingCount_ = 0;
  QPainter painter(this);
  // The areas asked for, not the box around them: a found letter and a panel label far below it
  // repaint those two, not every cell between them.
  const QRegion& dirty = event->region();
  for (const QRect& area : dirty) painter.fillRect(area, background_);
  for (const Graphic* g : graphics_) {
    if (g->visible() && dirty.intersects(g->area())) g->paint(painter, dirty);
  }
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  form_.desktop().userActivated(form_);
  pressed_ = event->button() == Qt::LeftButton ? targetAt(event->position()) : Target{};
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release on the same control (the same cell of a grid).
  const Target target = pressed_;
  pressed_ = {};
  if (target.graphic && event->button() == Qt::LeftButton && targetAt(event->position()) == target)
    target.graphic->clickPart(target.part);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  if (const Target target = targetAt(event->position()); target.graphic)
    target.graphic->moveOverPart(target.part);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  // Keys that a windowed control on the surface left pass through here on their way to the
  // window: only keys made while the surface itself has the focus are its control's.
  if (hasFocus() && keyboard_ && keyboard_->visible() && keyboard_->keyPress(*event)) return;
  QWidget::keyPressEvent(event);
}

void Canvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (keyboard_) keyboard_->focusChanged(true);
}

void Canvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (keyboard_) keyboard_->focusChanged(false);
}

}  // namespace platform
