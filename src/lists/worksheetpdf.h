// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws a worksheet of boards as PDF pages with Qt's PDF writer: the boards, several to a page,
// each with its word under it; then the answer-key pages, each board again with its word marked
// and its key line. Every page's footer names the list, the level and the seed. Needs a
// QGuiApplication.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lists/pdfoutput.h"
#include "lists/worksheet.h"

namespace worksheet {

// How the boards share a page.
struct PageLayout {
  int columns = 0;
  int rows = 0;
  int boardsPerPage() const { return columns * rows; }
};
PageLayout layoutFor(Paper paper);

// Where the board in slot k of a page lies (k counted row by row from 0), and its caption: the
// word under a board, or its key line on the answer-key pages.
Area boardArea(Paper paper, int slot);
Area captionArea(Paper paper, int slot);

// The number of pages the boards of this many words take, answer key included.
int boardPages(std::size_t words, Paper paper);

// Deals and draws the boards page by page, each page going out to the target as it is drawn;
// progress(page, pages) follows each page. False when the target took not every byte.
bool writeBoards(PdfTarget& target, const std::string& name, const std::vector<std::string>& words,
                 int level, std::uint64_t seed, Paper paper,
                 const std::function<void(int, int)>& progress = {});

}  // namespace worksheet
