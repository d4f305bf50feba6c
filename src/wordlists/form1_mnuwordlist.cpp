// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

// File, Word Lists: ask for a deal when the main window is next active, then open the dialog.
void Form1::mnuwordlist_Click() {
  setDealFlag(true);
  program().formwordlist.showModal();
}
