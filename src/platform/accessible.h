// What assistive technology sees of a form's drawing surface, through Qt's accessibility (which
// reaches AT-SPI on Linux). Windowless controls that have an accessible name are children of the
// surface, before its windowed controls: a label is a static text whose text is its caption, an
// image a graphic, a letter grid a table whose cells are named by their letters. The grid's
// cursor cell is the focused cell while the grid has the focus.
//
// Nothing is made or sent until assistive technology asks for the surface, so the game pays
// nothing without it.
#pragma once

#include <string>

class QAccessibleInterface;

namespace platform {

class Graphic;
class LetterGrid;

namespace accessibility {

// Lets Qt find the surfaces' accessible interfaces. Called by every surface; runs once.
void install();

QAccessibleInterface* createFor(Graphic& graphic);
QAccessibleInterface* createFor(LetterGrid& grid);
// The control's interface, made and registered the first time it is asked for.
QAccessibleInterface* interfaceOf(Graphic& graphic);
// Drops the control's interface; the control is going.
void forget(Graphic& graphic);

// What changed, for whoever listens.
void textChanged(Graphic& graphic, const std::string& before);
void descriptionChanged(Graphic& graphic);
void shownChanged(Graphic& graphic);
void captionChanged(LetterGrid& grid, int cell);
void cellChecked(LetterGrid& grid, int cell);
void focusMoved(LetterGrid& grid);

}  // namespace accessibility
}  // namespace platform
