#include "board/cells.h"

namespace board {

void MemoryCells::setLetter(int cell, std::string_view letter) {
  letters_[cell] = letter;
}

}  // namespace board
