// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

namespace {

// Opens the colours dialog with the preview showing the main window's colours as they are (the
// letter colour of cell 1 and the background) and `option` selected. The held settings are left
// as they are.
void openColours(Form1& form1, platform::OptionButton FormFontControls::*option) {
  form1.setDealFlag(false);  // returning to the main window deals no board
  FormFont& dialog = form1.program().formfont;
  dialog->Label1.setForeColour(form1->Label1(1).foreColour());
  dialog->Label1.setBackColour(form1.backColour());
  (dialog.controls().*option).setValue(true);
  dialog.showModal();
}

}  // namespace

void Form1::mnufontcolor_Click() {
  openColours(*this, &FormFontControls::Option1);
}

void Form1::mnubackcolor_Click() {
  openColours(*this, &FormFontControls::Option2);
}
