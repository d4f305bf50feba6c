// Draws a worksheet as PDF pages with Qt's PDF writer: the boards, several to a page, each with
// its word under it; then the answer-key pages, each board again with its word marked and its
// key line. Every page's footer names the list, the level and the seed. Needs a QGuiApplication.
#pragma once

#include <optional>
#include <string>

#include "lists/worksheet.h"

namespace worksheet {

enum class Paper { A4, Letter };

// How the boards share a page.
struct PageLayout {
  int columns = 0;
  int rows = 0;
  int boardsPerPage() const { return columns * rows; }
};
PageLayout layoutFor(Paper paper);

// A rectangle on a page in points, from the page's top-left corner.
struct Area {
  double left = 0, top = 0, width = 0, height = 0;
};
// Where the board in slot k of a page lies (k counted row by row from 0), and its caption: the
// word under a board, or its key line on the answer-key pages.
Area boardArea(Paper paper, int slot);
Area captionArea(Paper paper, int slot);

// The PDF's bytes.
std::string renderPdf(const Sheet& sheet, Paper paper);

}  // namespace worksheet
