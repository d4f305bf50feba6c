// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface of a form's client area. It paints the form's background and its
// windowless controls (labels, shapes, lines, images, letter grids) in stacking order, the first
// added at the bottom, and hands clicks and pointer moves to the topmost label, image or grid cell
// under the pointer.
// Windowed controls (text boxes, buttons, lists) are child widgets and lie above all of these.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Form;
class Graphic;

class Canvas final : public QWidget {
  Q_OBJECT
 public:
  Canvas(Form& form, QWidget* parent);
  ~Canvas() override;

  void add(Graphic* graphic);
  void removeGraphic(Graphic* graphic);
  // The topmost visible control under a point (logical pixels) that takes the pointer, and the
  // part of it there (a grid's cell).
  struct Target {
    Graphic* graphic = nullptr;
    int part = -1;
    bool operator==(const Target&) const = default;
  };
  Target targetAt(QPointF point) const;
  Graphic* hit(QPointF point) const { return targetAt(point).graphic; }
  void setBackground(const QColor& colour);
  Form& form() { return form_; }
  // Asks for an area to be repainted. A deal changes every cell: Qt rebuilds its region of many
  // areas with each one added, so past a few changes before a paint one box holds them all.
  void invalidate(const QRect& area);

  // The colour to draw a colour value in, on top of what lies under `box` below `above`: the
  // form's background and the fills of the controls below (see colourOn).
  QColor colourOn(std::int32_t value, const Graphic* above, const QRectF& box) const;
  std::vector<std::int32_t> backdrop(const Graphic* above, const QRectF& box) const;

  // The controls in stacking order, the lowest first.
  const std::vector<Graphic*>& graphics() const { return graphics_; }
  // The windowless control that takes the keyboard while the surface has the focus; giving one
  // puts the surface into the Tab order, before the windowed controls on it.
  void setKeyboardControl(Graphic* control);
  Graphic* keyboardControl() const { return keyboard_; }
  // The surface's status for assistive technology, once it has been asked for (its id).
  unsigned accessibleStatus = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Form& form_;
  std::vector<Graphic*> graphics_;
  QColor background_;
  Target pressed_;
  Graphic* keyboard_ = nullptr;
  QRect pendingBox_;    // the areas changed since the last paint
  QRect requestedBox_;  // the box last asked to be repainted
  int pendingCount_ = 0;
};

}  // namespace platform
