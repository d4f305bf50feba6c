// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windowless controls, drawn by their form's canvas: labels, shapes, lines and images.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"

class QAccessibleInterface;
class QKeyEvent;
class QPainter;

namespace platform {

class Canvas;
class Form;

class Graphic {
 public:
  explicit Graphic(Form& form);
  virtual ~Graphic();
  Graphic(const Graphic&) = delete;
  Graphic& operator=(const Graphic&) = delete;

  // Position and size in twips.
  void move(int left, int top, int width, int height);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  QRectF bounds() const;                       // logical pixels
  const QRect& area() const { return area_; }  // the pixels it may draw on

  bool visible() const { return visible_; }
  void setVisible(bool visible);

  // Draws what of the control lies in `dirty` (logical pixels); the painter is clipped to it.
  virtual void paint(QPainter& painter, const QRegion& dirty) const = 0;

  // The part of the control under a point (logical pixels) that takes the pointer, or -1. Most
  // controls are one part; a grid is one part a cell.
  virtual int partAt(QPointF) const { return -1; }
  // Raise the part's Click and MouseMove as the pointer does.
  virtual void clickPart(int) {}
  virtual void moveOverPart(int) {}

  // Adds the colour values it fills within `box` (logical pixels), for what is drawn over it;
  // true when one fill covers all of the box, hiding what lies under it.
  virtual bool fillsUnder(const QRectF&, std::vector<std::int32_t>&) const { return false; }

  // Keys while the form's drawing surface has the focus and this control takes the keyboard;
  // true when the key was used.
  virtual bool keyPress(const QKeyEvent&) { return false; }
  virtual void focusChanged(bool) {}

  // What assistive technology is told of the control. Only controls with a name are shown to it.
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }
  const std::string& accessibleDescription() const { return accessibleDescription_; }
  void setAccessibleDescription(std::string description);
  // The text it shows, for a control that shows text, and where a character of it (a position
  // in its UTF-16 form) is drawn, in logical pixels; empty where it is not drawn.
  virtual const std::string* accessibleText() const { return nullptr; }
  virtual QRectF characterBounds(int) const { return {}; }
  // Makes the control's accessible interface; Qt's cache owns it, and the control keeps its id.
  virtual QAccessibleInterface* createAccessible();
  unsigned accessibleId = 0;

  Canvas& canvas() const { return canvas_; }

 protected:
  void changed();
  // The colour to draw text of a colour value in within `box`: over `back` where the control
  // fills the box with it, or else over what lies under the control there (see colourOn).
  QColor textColour(std::int32_t value, bool transparent, std::int32_t back,
                    const QRectF& box) const;
  // Runs an event handler through the desktop's dispatch.
  void raise(const std::function<void()>& handler);
  Canvas& canvas_;
  Form& form_;

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string accessibleName_, accessibleDescription_;
  QRect area_;  // what a change repaints, kept as it is asked for at every change
  bool visible_ = true;
};

// The pixels a control with these bounds (logical pixels) may draw on.
QRect drawingArea(const QRectF& bounds);

// A control that is one target for the pointer, with Click and MouseMove.
class PointerTarget : public Graphic {
 public:
  using Graphic::Graphic;
  std::function<void()> onClick;
  std::function<void()> onMouseMove;
  // Raise the events as the pointer does, through the desktop's dispatch.
  void click() { raise(onClick); }
  void mouseMove() { raise(onMouseMove); }

  int partAt(QPointF point) const override { return bounds().contains(point) ? 0 : -1; }
  void clickPart(int) override { click(); }
  void moveOverPart(int) override { mouseMove(); }
};

enum class Align { Left, Right, Centre };

class Label final : public PointerTarget {
 public:
  explicit Label(Form& form);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  std::int32_t foreColour() const { return foreColour_; }
  void setForeColour(std::int32_t colour);
  std::int32_t backColour() const { return backColour_; }
  void setBackColour(std::int32_t colour);
  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent);
  void setAlignment(Align align);
  void setBorder(bool border);
  void setFont(const QFont& font);
  const QFont& font() const { return font_; }
  // Sizes the label to its caption from now on.
  void setAutoSize(bool autoSize);

  void paint(QPainter& painter, const QRegion& dirty) const override;
  const std::string* accessibleText() const override { return &caption_; }
  QRectF characterBounds(int position) const override;
  bool fillsUnder(const QRectF& box, std::vector<std::int32_t>& out) const override;
  // The box the caption is laid out in, and how (alignment and word wrap, as drawText takes it).
  QRectF textBox() const;
  int textFlags() const;

 private:
  void fit();
  std::string caption_;
  std::string tag_;
  std::int32_t foreColour_;
  std::int32_t backColour_;
  bool transparent_ = false;
  bool border_ = false;
  bool autoSize_ = false;
  Align align_ = Align::Left;
  QFont font_;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle };
enum class FillStyle { Solid, HorizontalLine, Transparent };

class Shape final : public Graphic {
 public:
  explicit Shape(Form& form) : Graphic(form) {}
  // A shape of `kind` at left, top (twips), width × height, filled solid in `fill`.
  void place(ShapeKind kind, int left, int top, int width, int height, std::int32_t fill,
             std::int32_t border = kWindowText);
  void setKind(ShapeKind kind) {
    kind_ = kind;
    changed();
  }
  void setFill(FillStyle style, std::int32_t colour) {
    fillStyle_ = style;
    fillColour_ = colour;
    changed();
  }
  // An opaque back colour shows under a hatch fill.
  void setBack(bool opaque, std::int32_t colour) {
    opaque_ = opaque;
    backColour_ = colour;
    changed();
  }
  void setBorderColour(std::int32_t colour) {
    borderColour_ = colour;
    changed();
  }
  void paint(QPainter& painter, const QRegion& dirty) const override;
  bool fillsUnder(const QRectF& box, std::vector<std::int32_t>& out) const override;

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  FillStyle fillStyle_ = FillStyle::Transparent;
  std::int32_t fillColour_ = 0;
  bool opaque_ = false;
  std::int32_t backColour_ = 0;
  std::int32_t borderColour_ = kWindowText;
};

class Line final : public Graphic {
 public:
  explicit Line(Form& form) : Graphic(form) {}
  // From (x1, y1) to (x2, y2) in twips, `pixels` wide.
  void set(int x1, int y1, int x2, int y2, int pixels, std::int32_t colour);
  void paint(QPainter& painter, const QRegion& dirty) const override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, width_ = 1;
  std::int32_t colour_ = 0;
};

// A picture drawn in a 32 x 32 space, scaled crisply to any size and pixel ratio. It is drawn
// afresh each time it is shown, so a window's hidden pictures cost nothing when it opens.
using Picture = std::shared_ptr<const std::function<void(QPainter&)>>;

class Image final : public PointerTarget {
 public:
  explicit Image(Form& form) : PointerTarget(form) {}
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture) {
    picture_ = std::move(picture);
    changed();
  }
  void setBorder(bool border) {
    border_ = border;
    changed();
  }
  void paint(QPainter& painter, const QRegion& dirty) const override;

 private:
  Picture picture_;
  bool border_ = false;
};

// Controls of one kind sharing a name, told apart by index.
template <class Control>
class ControlArray {
 public:
  ControlArray(Form& form, int count) {
    items_.reserve(count);
    for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<Control>(form));
  }
  Control& operator()(int index) { return *items_.at(index); }
  const Control& operator()(int index) const { return *items_.at(index); }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::unique_ptr<Control>> items_;
};

}  // namespace platform
