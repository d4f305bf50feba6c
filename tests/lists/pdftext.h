// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet's PDF as readers see it: its text through poppler's pdftotext, and its pages
// rendered in grey through pdftoppm, as a black-and-white printer takes them.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lists/pdfoutput.h"

inline std::string command(const std::string& line) {
  std::string text;
  if (FILE* pipe = ::popen(line.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// The text of a page, or of the area of it, at 72 dots an inch: one dot a point. Laid out as on
// the page, or (raw) in the order it was drawn.
inline std::string pdfText(const std::string& pdf, int page = 0,
                           const worksheet::Area* area = nullptr, bool raw = false) {
  std::string line = std::string(VELLUMORA_PDFTOTEXT) + (raw ? " -raw" : " -layout") + " -r 72";
  if (page > 0) line += " -f " + std::to_string(page) + " -l " + std::to_string(page);
  if (area) {
    char crop[96];
    std::snprintf(crop, sizeof crop, " -x %d -y %d -W %d -H %d", static_cast<int>(area->left) + 1,
                  static_cast<int>(area->top) + 1, static_cast<int>(area->width) - 2,
                  static_cast<int>(area->height) - 2);
    line += crop;
  }
  return command(line + " '" + pdf + "' -");
}

inline std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line != "\f") lines.push_back(line);
  return lines;
}

// A page rendered in 256 greys (0 black) at `dpi`, row by row.
struct GreyPage {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline GreyPage greyPage(const std::string& pdf, int page, int dpi, const std::string& into) {
  command(std::string(VELLUMORA_PDFTOPPM) + " -gray -singlefile -r " + std::to_string(dpi) +
          " -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' '" +
          into + "'");
  std::ifstream in(into + ".pgm", std::ios::binary);
  std::string magic;
  int most = 0;
  GreyPage g;
  in >> magic >> g.width >> g.height >> most;
  in.get();
  g.pixels.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  in.read(reinterpret_cast<char*>(g.pixels.data()), static_cast<std::streamsize>(g.pixels.size()));
  if (magic != "P5" || most != 255 || !in) g = {};
  return g;
}
