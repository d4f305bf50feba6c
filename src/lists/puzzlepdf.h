// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws puzzles as PDF pages with Qt's PDF writer, one puzzle a page: title, instructions, a line
// for name, class and date, the grid as large as the page allows, and the word bank under it. The
// key is a PDF of its own: each grid again with row and column numbers, every word ringed, and
// its key line. Needs a QGuiApplication.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lists/pdfoutput.h"
#include "lists/puzzlesheet.h"

namespace worksheet {

// What a puzzle's pages look like.
struct PuzzleLook {
  Paper paper = Paper::A4;
  puzzle::Size size;
  bool largePrint = false;  // letters of at least 18 points, fewer cells a page
  puzzlesheet::Bank bank = puzzlesheet::Bank::Sorted;
};

// The widest grid, in cells, that the page takes across.
int widestGrid(Paper paper, bool largePrint);

// The most words a puzzle may have for its bank to fit under its grid and its key lines on its
// key page; 0 when the grid does not fit on the page at all.
int wordsPerPage(const PuzzleLook& look);

// Where the grid of a puzzle of this many words lies on its page and on its key page.
Area sheetGridArea(const PuzzleLook& look, int words);
Area keyGridArea(const PuzzleLook& look, int words);

// What every page prints beside its puzzle.
struct PuzzleTexts {
  std::string name;   // the list's, in the footer
  std::string title;  // at the head of each page
  puzzle::Directions directions;
  std::uint64_t seed = 0;
};

// Draws each puzzle given on a page of the sheet, and on a page of the key where there is one;
// every page goes out to its target as soon as it is drawn.
class PuzzleWriter {
 public:
  PuzzleWriter(PdfTarget& sheet, PdfTarget* key, const PuzzleLook& look, const PuzzleTexts& texts,
               int puzzles);
  ~PuzzleWriter();
  void add(const puzzle::Puzzle& puzzle);
  // Ends both documents; false when a target took not every byte.
  bool finish();

 private:
  struct Pages;
  std::unique_ptr<Pages> pages_;
};

}  // namespace worksheet
