// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the main window's play tests: starting a list, finding the hidden word, and
// scripting the random values of a deal.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/cells.h"
#include "common/random.h"
#include "fixture.h"

namespace play {

// The cells of the hidden word that are still to be found, in index order.
inline std::vector<int> unfound(Form1& form) {
  std::vector<int> cells;
  for (int i = 0; i < board::kCells; ++i) {
    if (form->Label1(i).tag() == "0") cells.push_back(i);
  }
  return cells;
}

// The letters of the board, one string of 180 characters (each cell one byte here).
inline std::string letters(Form1& form) {
  std::string all;
  for (int i = 0; i < board::kCells; ++i) all += form->Label1(i).caption();
  return all;
}

// Clicks every letter of the hidden word, first cell first or, `backwards`, last cell first, and
// gives the number of letters clicked.
inline int findWord(Form1& form, bool backwards = false) {
  std::vector<int> cells = unfound(form);
  if (backwards) std::reverse(cells.begin(), cells.end());
  for (const int cell : cells) form->Label1(cell).click();
  return static_cast<int>(cells.size());
}

// The player has chosen a list in the word-list dialog and pressed its OK: the list stands in its
// List1 and the main window opens with its deal flag set, so its activation deals item 0.
inline void startList(Program& program, std::vector<std::string> words) {
  program.formwordlist->List1.setItems(std::move(words));
  program.form1->Label4.setCaption("True");
  program.start();
}

// What the word-list dialog's OK does with a non-empty list: set the deal flag, hide the dialog
// and show the main window.
inline void pressOk(Program& program, platform::Form& dialog) {
  program.form1->Label4.setCaption("True");
  dialog.hide();
  program.form1.show();
}

// The value r that makes floor(n * r) give k.
inline std::uint32_t pick(int k, int n) {
  return rnd::Scripted::fromUnit((k + 0.5) / n);
}

// The 182 values of one deal: direction d of n choices, start cell s, every filler letter
// `fill` (0 = 'A').
inline std::vector<std::uint32_t> dealValues(int d, int n, int s, int fill = 1) {
  std::vector<std::uint32_t> values{pick(d - 1, n), pick(s, board::kCells)};
  values.insert(values.end(), board::kCells, pick(fill, 26));
  return values;
}

// `deals` deals' worth of values from the game's generator.
inline std::vector<std::uint32_t> manyDeals(int deals) {
  rnd::Generator generator(7);
  std::vector<std::uint32_t> values(static_cast<std::size_t>(deals) * (board::kCells + 2));
  for (auto& v : values) v = generator.next();
  return values;
}

// A window test whose program deals from scripted values, once useValues() has been called.
class PlayTest : public WindowTest {
 protected:
  ~PlayTest() override { program.reset(); }  // before the values it refers to
  void useValues(std::vector<std::uint32_t> values) {
    auto next = std::make_unique<rnd::Scripted>(std::move(values));
    program = std::make_unique<Program>(services, next.get());  // the old program goes first
    random = std::move(next);
  }
  Form1& form() { return program->form1; }
  std::unique_ptr<rnd::Scripted> random;
};

}  // namespace play
