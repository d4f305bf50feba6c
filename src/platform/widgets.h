// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windowed controls: each a Qt widget on its form's canvas, above every windowless control.
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QListView;
class QListWidget;
class QWidget;

namespace platform {

class Form;
class SortedModel;
class PrintSurface;

// Base of the windowed controls: position in twips, visibility, enabled state, stacking.
class Windowed {
 public:
  // The widget may outlive the control by a moment (its window is deleted later): cut every
  // connection back to the control first.
  virtual ~Windowed();
  void move(int left, int top, int width, int height);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const;
  void setEnabled(bool enabled);
  void setFont(const QFont& font);
  void bringToFront();
  QWidget* widget() const { return widget_; }
  // What a screen reader calls the control when its caption does not say it.
  void setAccessibleName(const std::string& name);

  std::function<void()> onMouseMove;

 protected:
  Windowed(Form& form, QWidget* widget);
  void raise(const std::function<void()>& handler);
  Form& form_;
  QWidget* widget_;
  QPointer<QWidget> alive_;
  // Passes pointer moves over `target` to onMouseMove.
  void watchMoves(QWidget* target);
  std::vector<QPointer<QObject>> filters_;
  bool visible_ = true;
};

class TextBox final : public Windowed {
 public:
  explicit TextBox(Form& form);
  ~TextBox() override;
  // Composed to NFC.
  std::string text() const;
  void setText(const std::string& text);
  // At most `length` characters (code points), not UTF-16 units.
  void setMaxLength(int length);
  void setCentred(bool centred);
  // Selects `length` characters from `start` (counted from 0).
  void select(int start, int length);
  int selectionStart() const;
  int selectionLength() const;
  // Gives the box the keyboard focus, raising GotFocus.
  void focus();

  std::function<void()> onGotFocus;

 private:
  QLineEdit* edit_;
};

class Button final : public Windowed {
 public:
  explicit Button(Form& form);
  void setCaption(const std::string& caption);
  std::string caption() const;
  // Clicks the button as the player does; a disabled or hidden button does nothing.
  void click();
  // Enter presses a default button and Escape a cancel button, where the player can reach it:
  // visible, enabled and not covered by another control.
  void setDefault(bool on);
  void setCancel(bool on);
  std::function<void()> onClick;

 private:
  QPushButton* button_;
};

// A list box that keeps its items sorted: case-insensitive for ASCII letters, ties by code.
class SortedList final : public Windowed {
 public:
  explicit SortedList(Form& form);
  void add(const std::string& item);
  // Replaces every item by these, sorted once.
  void setItems(std::vector<std::string> items);
  void remove(int index);
  void clear();
  int count() const;
  const std::string& item(int index) const;
  const std::vector<std::string>& items() const;
  int selected() const;  // -1 when none
  void setSelected(int index);
  // Selects the item and raises Click, as a click on it does.
  void clickItem(int index);
  std::function<void()> onClick;

 private:
  QListView* view_;
  SortedModel* model_;
};

// The entries of the working directory whose names match a pattern such as "*.vlm": files,
// readable or not, and folders.
class FileList final : public Windowed {
 public:
  FileList(Form& form, std::string pattern);
  void refresh();
  int count() const;
  std::string name(int index) const;
  // The bare name of the selected file; empty when none is selected.
  std::string fileName() const;
  int selected() const;
  void setSelected(int index);
  // Selects the file of that name and raises Click, as a click on it does; false if not listed.
  bool clickFile(const std::string& name);
  std::function<void()> onClick;

 private:
  QListWidget* list_;
  std::string pattern_;
};

// A picture box that keeps the lines printed on it, with print zones every 14 columns of the
// font's average character width.
class PictureBox final : public Windowed {
 public:
  explicit PictureBox(Form& form);
  void setColours(std::int32_t fore, std::int32_t back);
  // Prints text at the print position and moves past it.
  void print(const std::string& text);
  // A number: digits with a leading space when not negative, a minus sign otherwise.
  void printNumber(std::int64_t value);
  // Moves the print position to the start of the next print zone.
  void nextZone();
  void newLine();
  // What a screen reader reads for a line (counted from 0) in place of what is printed on it.
  void setSpokenLine(int line, std::string text);
  // What has been printed, one string per line, with each zone move shown as a tab.
  std::vector<std::string> lines() const;
  // Where each item printed on the line starts and ends, in columns (average character widths).
  struct Span {
    double start, end;
  };
  std::vector<Span> spans(int line) const;

 private:
  PrintSurface* surface_;
};

// Option buttons of one group: selecting one clears the others. Click runs when a button
// becomes selected, by the player or by the program.
class OptionButton final : public Windowed {
 public:
  explicit OptionButton(Form& form);
  // Placed as Windowed::move places it, but made wider where the style needs more room for the
  // caption.
  void move(int left, int top, int width, int height);
  void setCaption(const std::string& caption);
  bool value() const;
  void setValue(bool value);
  void click();
  std::function<void()> onClick;

 private:
  QRadioButton* radio_;
};

}  // namespace platform
