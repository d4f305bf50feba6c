// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

void Form1::mnuhighscores_Click() {
  // Coming back from the high-score window must not deal a new board.
  setDealFlag(false);
  program_.formscore.show();
}
