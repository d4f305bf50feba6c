// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <QMenu>
#include <QWidget>

#include "common/numtext.h"
#include "common/translate.h"
#include "game/pictures.h"
#include "game/program.h"
#include "platform/colour.h"
#include "platform/twips.h"

using platform::Align;
using platform::FillStyle;
using platform::ShapeKind;

namespace {

// Builds the main window and joins its controls to the game. The Form1Controls constructor creates
// and lays out the controls, wire connects their events to Form1's handlers, and GridCells lets
// the board code read and write the same grid cells the player sees. Game state lives in the
// controls themselves: a cell's caption is its letter and its tag is its state, and hidden labels
// hold values too. Changing a starting caption or tag here therefore changes how the game behaves,
// not just how it looks.
constexpr std::int32_t kBlack = 0x00000000;

// Gives the value boxes along the bottom one look: border, alignment and the 18-point font.
void panelLabel(platform::Label& label, int left, int top, int width, int height, Align align) {
  label.move(left, top, width, height);
  label.setBorder(true);
  label.setAlignment(align);
  label.setFont(platform::formsFont(18));
}

}  // namespace

Form1Controls::Form1Controls(platform::Form& form)
    : Shape5(form),
      Shape4(form),
      Shape1(form),
      Shape3(form),
      Shape2(form),
      Label1(form, board::kColumns, board::kRows),
      Line1(form, 2),
      Line2(form, 2),
      tip(form),
      THEWORD(form),
      wordlength(form),
      lettersfound(form),
      Label2(form),
      MAIN(form),
      Label3(form),
      lblscore(form),
      Label5(form),
      Label4(form),
      lbldir(form),
      Image1(form),
      Image2(form),
      Image3(form),
      Image4(form),
      Image5(form),
      Image6(form),
      Image7(form),
      Image8(form),
      Text1(form),
      Command2(form),
      repeatStatus(form, Qt::Key_F2),
      mnufile(platform::addMenu(form, i18n::tr("&File"))),
      mnuwordlist(form, mnufile, i18n::tr("Word Lists")),
      mnuhighscores(form, mnufile, i18n::tr("High Scores")),
      mnuhyphen2(form, mnufile, "-"),
      mnuexit(form, mnufile, i18n::tr("Exit")),
      mnuoptions(platform::addMenu(form, i18n::tr("&Options"))),
      mnushapes(form, mnuoptions, i18n::tr("Shapes")),
      mnusound(form, mnuoptions, i18n::tr("Sound")),
      mnudirection(form, mnuoptions, i18n::tr("Direction")),
      MNUDASH(form, mnuoptions, "-"),
      mnufontcolor(form, mnuoptions, i18n::tr("Font Color")),
      mnubackcolor(form, mnuoptions, i18n::tr("Back Color")),
      mnuskill(platform::addMenu(form, i18n::tr("&Skill Level"))),
      mnulevel1(form, mnuskill, i18n::tr("Level 1")),
      mnulevel2(form, mnuskill, i18n::tr("Level 2")),
      mnulevel3(form, mnuskill, i18n::tr("Level 3")),
      mnulevel4(form, mnuskill, i18n::tr("Level 4")),
      mnuhelp(platform::addMenu(form, i18n::tr("&Help"))),
      mnucontents(form, mnuhelp, i18n::tr("Contents")),
      mnuabout(form, mnuhelp, i18n::tr("About")) {
  // Shapes behind the grid.
  Shape1.place(ShapeKind::Rectangle, 720, 720, 2415, 2535, 0x000000FF, kBlack);
  Shape2.place(ShapeKind::Rectangle, 2520, 1440, 5175, 615, 0x00FF0000);
  Shape2.setFill(FillStyle::HorizontalLine, 0x00FF0000);
  Shape2.setBack(true, 0x00FF0000);
  Shape3.place(ShapeKind::Circle, 4920, 1920, 2055, 2055, 0x00C0C000);
  Shape4.place(ShapeKind::Oval, 2520, 3120, 3015, 1095, 0x0080FFFF);
  Shape5.place(ShapeKind::Rectangle, 7560, 840, 855, 3615, 0x00FF00FF);

  // The grid: cells overlap their neighbours by 15 twips; they are transparent and centre their
  // letters.
  Label1.layOut(120, 480, 600, 360, 615, 375);
  Label1.setFont(platform::formsFont(13.5, true));
  // The grid takes the keyboard first in the Tab order, before the own-word box and Hide Word.
  Label1.setAccessibleName(i18n::tr("Letters"));
  Label1.takeKeyboard();
  for (int i = 0; i < board::kCells; ++i) {
    platform::GridCell& cell = Label1(i);
    const int column = board::columnOf(i);
    cell.setCaption("X");
    cell.setForeColour(i >= 7 && i <= 9 ? kBlack : platform::kButtonText);
    cell.setTag(column == 0 || column >= 13 ? "0,0"
                : column == 1               ? "0,1"
                : column == 2               ? "0,2"
                                            : "");
  }

  // The frame.
  Line2(0).set(120, 360, 9120, 360, 3, platform::kWindowText);
  Line2(1).set(120, 4920, 9120, 4920, 3, platform::kWindowText);
  Line1(0).set(120, 360, 120, 4920, 3, kBlack);
  Line1(1).set(9120, 360, 9120, 4920, 3, kBlack);

  // The panel.
  tip.move(0, 5160, 5295, 615);
  tip.setBorder(true);
  tip.setBackColour(0x00C0C0C0);
  panelLabel(THEWORD, 0, 5760, 3615, 510, Align::Centre);
  panelLabel(wordlength, 3600, 5760, 615, 510, Align::Centre);
  panelLabel(lettersfound, 4200, 5760, 615, 510, Align::Left);
  panelLabel(Label2, 4800, 5760, 525, 510, Align::Centre);
  MAIN.move(4800, 5760, 525, 510);
  MAIN.setBorder(true);
  MAIN.setVisible(false);
  Label3.move(5280, 5160, 4095, 1110);
  Label3.setBorder(true);
  panelLabel(lblscore, 5280, 5760, 4075, 495, Align::Right);
  Label5.move(5400, 5760, 960, 435);
  Label5.setTransparent(true);
  Label5.setFont(platform::formsFont(18));
  Label5.setAutoSize(true);
  Label5.setCaption(i18n::tr("Score"));

  // What a screen reader calls the panel's values.
  tip.setAccessibleName(i18n::tr("Tip"));
  THEWORD.setAccessibleName(i18n::tr("Current word"));
  wordlength.setAccessibleName(i18n::tr("Letters left"));
  lettersfound.setAccessibleName(i18n::tr("Words left"));
  lblscore.setAccessibleName(i18n::tr("Score"));
  MAIN.setAccessibleName(i18n::tr("Direction"));

  // Never visible: the deal flag, the directions allowed and the eight direction pictures.
  Label4.move(8040, 4680, 1215, 495);
  Label4.setCaption("False");
  Label4.setVisible(false);
  lbldir.move(9120, 4920, 375, 255);
  lbldir.setCaption("8");
  lbldir.setVisible(false);
  static const char* const kDirectionWords[] = {
      N_("up"),           N_("down"),          N_("right"),          N_("left"),
      N_("up and right"), N_("down and left"), N_("down and right"), N_("up and left")};
  for (int d = 1; d <= 8; ++d) {
    directionImage(d).setPicture(pictures::direction(d));
    directionImage(d).setAccessibleDescription(i18n::tr(kDirectionWords[d - 1]));
    directionImage(d).setVisible(false);
  }

  Text1.move(5520, 5280, 2295, 420);
  Text1.setText("XXXXXXXXXXXX");
  Text1.setCentred(true);
  Text1.setMaxLength(12);
  Text1.setFont(platform::formsFont(12, true));
  Text1.setAccessibleName(i18n::tr("Your own word"));
  Command2.move(7920, 5280, 1215, 420);
  Command2.setCaption(i18n::tr("Hide Word"));
  // Enter in the own-word box hides the word, as the button does.
  Command2.setDefault(true);

  mnushapes.setChecked(true);
  mnusound.setChecked(true);
  mnudirection.setChecked(false);
  mnulevel1.setChecked(false);
  mnulevel2.setChecked(false);
  mnulevel3.setChecked(false);
  mnulevel4.setChecked(true);
}

platform::Image& Form1Controls::directionImage(int d) {
  // The table holds pointers to the members, so the caller gets the control itself and can change
  // it.
  platform::Image* images[] = {&Image1, &Image2, &Image3, &Image4,
                               &Image5, &Image6, &Image7, &Image8};
  // A direction outside 1 to 8 takes the nearest picture: 0 gives Image1 and 9 gives Image8.
  return *images[std::clamp(d, 1, 8) - 1];
}

std::string GridCells::letter(int cell) const {
  return form_->Label1(cell).caption();
}
void GridCells::setLetter(int cell, std::string_view letter) {
  form_->Label1(cell).setCaption(std::string(letter));
}
board::CellState GridCells::state(int cell) const {
  // A tag that is no whole number, such as the layout's "0,0", falls back to 0 and so reads as
  // unfound. A letter the player has found carries "1", the same tag as a free cell, and reads as
  // free.
  return numtext::strict(form_->Label1(cell).tag()).value_or(0) > 0 ? board::CellState::Free
                                                                    : board::CellState::Unfound;
}
void GridCells::setState(int cell, board::CellState state) {
  // Label1_Click reads these same tags: "0" is a letter still to be found and scores a hit, "1"
  // does not.
  form_->Label1(cell).setTag(state == board::CellState::Free ? "1" : "0");
  // A deal or a reset writes every state: no letter is found on the board it makes.
  form_->Label1(cell).setChecked(false);
}
std::int32_t GridCells::colour(int cell) const {
  return form_->Label1(cell).foreColour();
}
void GridCells::setColour(int cell, std::int32_t colour) {
  // The cell's text colour is the stored value: colour reads it back from the control, and a hit
  // in Label1_Click overwrites it with the found colour.
  form_->Label1(cell).setForeColour(colour);
}

// cells_ just keeps a reference to this form here; its methods need the controls, so they must not
// be called before those exist.
Form1::Form1(Program& program)
    : FormOf(program.desktop, "Form1"), program_(program), cells_(*this) {}

// Measures are in twips, like the control positions above. The client area has to be wide enough
// for the frame's right edge at 9120.
platform::WindowStyle Form1::style() const {
  return {.caption = "Vellumora",
          .clientWidth = 9315,
          .clientHeight = 6255,
          .left = 60,
          .top = 630,
          .border = platform::Border::FixedSingle,
          .controlBox = true,
          .menuBar = true,
          .backColour = 0x00FF8080};
}

void Form1::wire() {
  Form1Controls& c = controls();
  window()->setWindowIcon(pictures::eye());
  c.Label1.onClick = [this](int i) {
    Label1_Click(i);
    // After a miss a neighbour key goes on round the same cell; from a found letter it starts
    // round that letter, which the word goes on from.
    if (!desktop().ended() && loaded() && controls().Label1(i).checked()) neighbours_.reset();
  };
  c.Label1.onLetterKey = [this](const std::string& letter, bool shift) {
    Label1_LetterKey(letter, shift);
  };
  c.Label1.onMouseMove = [this](int) { showTip(i18n::tr("SEARCHING.....")); };
  c.lblscore.onMouseMove = [this] { showTip(i18n::tr("This Is Your Score")); };
  c.tip.onMouseMove = [this] { showTip(i18n::tr("This Is The Tip Window")); };
  c.Command2.onMouseMove = [this] { showTip(i18n::tr("Click Here After Entering Your Word")); };
  c.THEWORD.onMouseMove = [this] { showTip(i18n::tr("This Is The Word You Are Searching For")); };
  c.lettersfound.onMouseMove = [this] {
    showTip(i18n::tr("This Is The Number Of Words In Your List"));
  };
  c.wordlength.onMouseMove = [this] {
    showTip(i18n::tr("This Is The Number Of Letters Left To Find"));
  };
  c.Text1.onMouseMove = [this] {
    showTip(i18n::tr("Enter Your Own Word Here (Maximum 12 Characters)"));
  };
  c.Label2.onMouseMove = [this] {
    showTip(
        i18n::tr("This Indicates The Direction The Word Is Spelled (When Turned On--See Options)"));
  };
  c.Command2.onClick = [this] { Command2_Click(); };
  c.repeatStatus.onPress = [this] { sayStatus(); };
  c.Text1.onGotFocus = [this] { Text1_GotFocus(); };
  c.mnuwordlist.onClick = [this] { mnuwordlist_Click(); };
  c.mnuhighscores.onClick = [this] { mnuhighscores_Click(); };
  c.mnuexit.onClick = [this] { mnuexit_Click(); };
  c.mnushapes.onClick = [this] { mnushapes_Click(); };
  c.mnusound.onClick = [this] { mnusound_Click(); };
  c.mnudirection.onClick = [this] { mnudirection_Click(); };
  c.mnulevel1.onClick = [this] { mnulevel_Click(1); };
  c.mnulevel2.onClick = [this] { mnulevel_Click(2); };
  c.mnulevel3.onClick = [this] { mnulevel_Click(3); };
  c.mnulevel4.onClick = [this] { mnulevel_Click(4); };
  c.mnufontcolor.onClick = [this] { mnufontcolor_Click(); };
  c.mnubackcolor.onClick = [this] { mnubackcolor_Click(); };
  c.mnucontents.onClick = [this] { mnucontents_Click(); };
  c.mnuabout.onClick = [this] { mnuabout_Click(); };
}

void Form1::showTip(const char* text) {
  controls().tip.setCaption(text);
}
