// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the letter grid, the panel with the game values, the menus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/cells.h"
#include "board/deal.h"
#include "board/jump.h"
#include "platform/form.h"
#include "platform/graphic.h"
#include "platform/lettergrid.h"
#include "platform/menu.h"
#include "platform/widgets.h"

class Program;
class QMenu;
class Form1;

// Controls are created in stacking order, the lowest first.
struct Form1Controls {
  explicit Form1Controls(platform::Form& form);

  // Decorative shapes behind the grid.
  platform::Shape Shape5, Shape4, Shape1, Shape3, Shape2;
  // The grid: cell i is Label1(i); its caption is the letter, its tag the state.
  platform::LetterGrid Label1;
  // The frame, over the cells.
  platform::ControlArray<platform::Line> Line1, Line2;
  // The panel.
  platform::Label tip, THEWORD, wordlength, lettersfound, Label2;
  platform::Image MAIN;
  platform::Label Label3, lblscore, Label5;
  // Never-visible value holders and direction pictures.
  platform::Label Label4, lbldir;
  platform::Image Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8;
  // Windowed controls, above everything drawn.
  platform::TextBox Text1;
  platform::Button Command2;
  // Repeats the word and the game values to a screen reader.
  platform::KeyCommand repeatStatus;

  // Menus, each followed by its entries.
  QMenu* mnufile;
  platform::MenuItem mnuwordlist, mnuhighscores, mnuhyphen2, mnuexit;
  QMenu* mnuoptions;
  platform::MenuItem mnushapes, mnusound, mnudirection, MNUDASH, mnufontcolor, mnubackcolor;
  QMenu* mnuskill;
  platform::MenuItem mnulevel1, mnulevel2, mnulevel3, mnulevel4;
  QMenu* mnuhelp;
  platform::MenuItem mnucontents, mnuabout;

  // The direction picture for direction d (1 to 8).
  platform::Image& directionImage(int d);
};

// The grid cells as the board code reads and writes them.
class GridCells final : public board::Cells {
 public:
  explicit GridCells(Form1& form) : form_(form) {}
  std::string letter(int cell) const override;
  void setLetter(int cell, std::string_view letter) override;
  // The state as the cell's tag: "1" free, "0" unfound. A tag is read strictly: a whole number
  // greater than 0 is free, anything else unfound.
  board::CellState state(int cell) const override;
  void setState(int cell, board::CellState state) override;
  std::int32_t colour(int cell) const override;
  void setColour(int cell, std::int32_t colour) override;

 private:
  Form1& form_;
};

class Form1 final : public platform::FormOf<Form1Controls> {
 public:
  explicit Form1(Program& program);
  Program& program() { return program_; }
  GridCells& cells() { return cells_; }

  // Deals a new board for the current word.
  void DealBoard();

  // The game values, each read from and written to the control that holds it. Counts are read
  // by their leading number, so an empty caption reads as 0, and written in plain decimal.
  bool dealFlag();  // Label4 reads "True": the next activation deals
  void setDealFlag(bool deal);
  std::int64_t lettersLeft();  // wordlength
  void setLettersLeft(std::int64_t count);
  std::int64_t wordsLeft();  // lettersfound
  // The words-left count read strictly: nullopt where the caption is not a whole number.
  std::optional<std::int64_t> wordsLeftStrictly();
  void setWordsLeft(std::int64_t count);
  std::int64_t score();  // lblscore
  void setScore(std::int64_t score);
  int directionsAllowed();  // lbldir
  void setDirectionsAllowed(int count);

  // Handlers, in the files of their subsystems.
  void Label1_Click(int index);
  // A letter key in the grid: to the next cell holding it, or with Shift to a neighbour.
  void Label1_LetterKey(const std::string& letter, bool shift);
  void Command2_Click();
  void Text1_GotFocus();
  void mnuwordlist_Click();
  void mnuhighscores_Click();
  void mnuexit_Click();
  void mnushapes_Click();
  void mnusound_Click();
  void mnudirection_Click();
  void mnulevel_Click(int level);
  void mnufontcolor_Click();
  void mnubackcolor_Click();
  void mnucontents_Click();
  void mnuabout_Click();
  // The key that repeats the word and the game values.
  void sayStatus();

 protected:
  platform::WindowStyle style() const override;
  void wire() override;
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  void showTip(const char* text);
  // Deals a board for the word, shows its length as the letters-left count and puts its
  // direction's picture into MAIN.
  board::Deal dealWord(std::string_view word, int directionsAllowed);
  // What the game tells a screen reader (game/spoken.cpp): the word to find, each click's
  // outcome, a found word with the next one, the end of a list and a hidden own word.
  std::string wordToFind();
  void sayWordToFind();
  void sayClick(platform::GridCell& cell, bool hit);
  void sayWordFound(const std::string& word);
  void sayListFinished();
  void sayOwnWordHidden();
  Program& program_;
  GridCells cells_;
  // Where repeated presses of one neighbour key have got to.
  board::NeighbourRound neighbours_;
};
