// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of a form's drawing surface, through Qt's accessibility (which
// reaches AT-SPI on Linux). Windowless controls that have an accessible name are children of the
// surface, before its windowed controls: a label is a static text whose text is its caption, an
// image a graphic, a letter grid a table whose cells are named by their letters. The grid's
// cursor cell is the focused cell while the grid has the focus, and says where it is. A widget
// that is a LineList reads as a list of its lines.
//
// Nothing is made or sent until assistive technology asks for the surface, so the game pays
// nothing without it.
#pragma once

#include <QRect>
#include <string>

class QAccessibleEvent;
class QAction;
class QAccessibleInterface;
class QWidget;

namespace platform {

class Canvas;
class Graphic;
class LetterGrid;

namespace accessibility {

// A widget that reads as a list of lines of text, such as a printed table. While the widget has
// the focus one of its lines is the current one, which the widget moves.
class LineList {
 public:
  virtual int lineCount() const = 0;
  // What the line says.
  virtual std::string lineText(int line) const = 0;
  // Where the line is, in the widget's coordinates.
  virtual QRect lineBounds(int line) const = 0;
  virtual int currentLine() const = 0;

 protected:
  ~LineList() = default;
};

// Lets Qt find the surfaces' accessible interfaces. Called by every surface; runs once.
void install();

QAccessibleInterface* createFor(Graphic& graphic);
QAccessibleInterface* createFor(LetterGrid& grid);
// The control's interface, made and registered the first time it is asked for.
QAccessibleInterface* interfaceOf(Graphic& graphic);
// Drops the control's interface; the control is going.
void forget(Graphic& graphic);
// Drops the surface's status; the surface is going.
void forget(Canvas& canvas);

// Tells assistive technology that a menu entry is a switch: it reads as checked or not checked,
// also while it shows no mark.
void markSwitch(QAction* entry);

// Tells assistive technology that a form's window is a main window (a frame) or a dialog.
void setWindowRole(QWidget* window, bool dialog);

// Whether anyone listens: assistive technology through Qt, or a listener of the program's own.
bool active();
// Hears every report before Qt does. Window tests listen here: Qt's offscreen platform has no
// accessibility of its own, so Qt drops the reports there.
using Listener = void (*)(QAccessibleEvent* event);
void setListener(Listener listener);

// Says a message of the game to whoever listens, without moving the focus: the surface's status
// shows it as a notification. Messages given within one turn of the event loop are said as one.
void announce(Canvas& canvas, const std::string& message);

// What changed, for whoever listens.
void textChanged(Graphic& graphic, const std::string& before);
void descriptionChanged(Graphic& graphic);
void shownChanged(Graphic& graphic);
void captionChanged(LetterGrid& grid, int cell);
void cellChecked(LetterGrid& grid, int cell);
// The grid's cursor cell became the focused cell: by a move, or as the focus arrived, in which
// case it is told after Qt's own report of the surface's focus.
// After a move, the cell says the row or the column that changed, or `place` where it is given.
void focusMoved(LetterGrid& grid, bool focusArriving = false, const std::string& place = {});
// The cursor went to the cell it was on: its letter and `place` are said again.
void cursorToldAgain(LetterGrid& grid, const std::string& place);
// A line list's current line became the focused one, in the same two ways.
void lineFocused(QWidget& list, bool focusArriving = false);

}  // namespace accessibility
}  // namespace platform
