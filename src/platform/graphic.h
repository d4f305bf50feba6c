// Windowless controls, drawn by their form's canvas: labels, shapes, lines and images.
#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace platform {

class Canvas;
class Form;
struct TextRun;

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

  virtual void paint(QPainter& painter) const = 0;
  virtual bool takesMouse() const { return false; }

  std::function<void()> onClick;
  std::function<void()> onMouseMove;
  // Raise the events as the pointer does, through the desktop's dispatch.
  void click();
  void mouseMove();

 protected:
  void changed();
  Canvas& canvas_;
  Form& form_;

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  QRect area_;  // what a change repaints, kept as it is asked for at every change
  bool visible_ = true;
};

enum class Align { Left, Right, Centre };

class Label final : public Graphic {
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

  void paint(QPainter& painter) const override;
  bool takesMouse() const override { return true; }

 private:
  void fit();
  // The caption as one line of glyphs, or null where it needs full layout.
  const TextRun* laidOutRun() const;
  const QString& text() const;  // the caption for Qt's text layout, made when first needed
  std::string caption_;
  mutable QString text_;
  mutable bool textKnown_ = false;
  std::string tag_;
  std::int32_t foreColour_;
  std::int32_t backColour_;
  bool transparent_ = false;
  bool border_ = false;
  bool autoSize_ = false;
  Align align_ = Align::Left;
  QFont font_;
  mutable std::shared_ptr<const TextRun> run_;
  mutable bool runKnown_ = false;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle };
enum class FillStyle { Solid, HorizontalLine, Transparent };

class Shape final : public Graphic {
 public:
  explicit Shape(Form& form) : Graphic(form) {}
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
  void paint(QPainter& painter) const override;

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  FillStyle fillStyle_ = FillStyle::Transparent;
  std::int32_t fillColour_ = 0;
  bool opaque_ = false;
  std::int32_t backColour_ = 0;
  std::int32_t borderColour_ = static_cast<std::int32_t>(0x80000008u);
};

class Line final : public Graphic {
 public:
  explicit Line(Form& form) : Graphic(form) {}
  // From (x1, y1) to (x2, y2) in twips, `pixels` wide.
  void set(int x1, int y1, int x2, int y2, int pixels, std::int32_t colour);
  void paint(QPainter& painter) const override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, width_ = 1;
  std::int32_t colour_ = 0;
};

// A picture drawn in a 32 x 32 space, scaled crisply to any size and pixel ratio. It is drawn
// afresh each time it is shown, so a window's hidden pictures cost nothing when it opens.
using Picture = std::shared_ptr<const std::function<void(QPainter&)>>;

class Image final : public Graphic {
 public:
  explicit Image(Form& form) : Graphic(form) {}
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture) {
    picture_ = std::move(picture);
    changed();
  }
  void setBorder(bool border) {
    border_ = border;
    changed();
  }
  void paint(QPainter& painter) const override;
  bool takesMouse() const override { return true; }

 private:
  Picture picture_;
  bool border_ = false;
};

// Controls of one kind sharing a name, told apart by index, sharing Click and MouseMove.
template <class Control>
class ControlArray {
 public:
  ControlArray(Form& form, int count) {
    items_.reserve(count);
    for (int i = 0; i < count; ++i) {
      items_.push_back(std::make_unique<Control>(form));
      items_.back()->onClick = [this, i] {
        if (onClick) onClick(i);
      };
      items_.back()->onMouseMove = [this, i] {
        if (onMouseMove) onMouseMove(i);
      };
    }
  }
  Control& operator()(int index) { return *items_.at(index); }
  const Control& operator()(int index) const { return *items_.at(index); }
  int count() const { return static_cast<int>(items_.size()); }

  std::function<void(int)> onClick;
  std::function<void(int)> onMouseMove;

 private:
  std::vector<std::unique_ptr<Control>> items_;
};

}  // namespace platform
