// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 180 cells of the letter grid as the board code sees them: each cell holds a letter (one
// character), a state and a letter colour. The main window keeps these in its grid's cells, the
// state as the tag text "1" (free) or "0" (unfound); MemoryCells keeps them in plain arrays for
// tests and benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace board {

constexpr int kColumns = 15;
constexpr int kRows = 12;
constexpr int kCells = kColumns * kRows;

constexpr int rowOf(int cell) {
  return cell / kColumns;
}
constexpr int columnOf(int cell) {
  return cell % kColumns;
}

// Free: a filler letter, or a letter of the current word already found. Unfound: a letter of the
// current word not yet found.
enum class CellState { Free, Unfound };

class Cells {
 public:
  virtual ~Cells() = default;
  virtual std::string letter(int cell) const = 0;
  virtual void setLetter(int cell, std::string_view letter) = 0;
  virtual CellState state(int cell) const = 0;
  virtual void setState(int cell, CellState state) = 0;
  virtual std::int32_t colour(int cell) const = 0;
  virtual void setColour(int cell, std::int32_t colour) = 0;
};

class MemoryCells final : public Cells {
 public:
  std::string letter(int cell) const override { return letters_[cell]; }
  // Out of line: inlined into a loop, GCC 12 warns of a copy that cannot happen.
  void setLetter(int cell, std::string_view letter) override;
  CellState state(int cell) const override { return states_[cell]; }
  void setState(int cell, CellState state) override { states_[cell] = state; }
  std::int32_t colour(int cell) const override { return colours_[cell]; }
  void setColour(int cell, std::int32_t colour) override { colours_[cell] = colour; }

 private:
  std::array<std::string, kCells> letters_{};
  std::array<CellState, kCells> states_{};
  std::array<std::int32_t, kCells> colours_{};
};

}  // namespace board
