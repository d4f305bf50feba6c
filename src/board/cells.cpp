// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/cells.h"

namespace board {

void MemoryCells::setLetter(int cell, std::string_view letter) {
  letters_[cell] = letter;
}

}  // namespace board
