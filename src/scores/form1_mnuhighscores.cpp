#include "game/program.h"

void Form1::mnuhighscores_Click() {
  // Coming back from the high-score window must not deal a new board.
  setDealFlag(false);
  program_.formscore.show();
}
