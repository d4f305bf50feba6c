// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>
#include <string>

#include "colours/colourfile.h"
#include "common/atomicfile.h"
#include "common/translate.h"
#include "game/program.h"

// A missing "color.cfg", or one with a field missing, gives the default colours; a field without
// a number gives 0 (black); a value beyond 32 bits is taken to the nearest 32-bit value, and the
// held text is that value's. One that is there but cannot be read gives the defaults too, and
// the player is told; the colours dialog's OK then leaves it alone.
void LoadColourSettings(Program& program) {
  atomicfile::Unreadable why{};
  const std::optional<std::string> bytes = atomicfile::read(colourfile::kFileName, why);
  if (!bytes && atomicfile::present(why)) {
    program.desktop.msgBox(
        i18n::format(i18n::tr("The colors could not be read: the file \"color.cfg\" could not "
                              "be opened (%1).\nThe default colors are used, and the file is "
                              "left as it is."),
                     {atomicfile::reason(why)}),
        platform::Buttons::Ok, platform::Icon::Exclamation);
    if (program.desktop.ended() || !program.form1.loaded()) return;
  }
  const colourfile::Colours colours = colourfile::decode(bytes);

  program.formfont.setHeldFontColour(colours.font);
  GridCells& cells = program.form1.cells();
  for (int i = 0; i < board::kCells; ++i) {
    cells.setState(i, board::CellState::Free);
    cells.setColour(i, colours.font);
  }

  program.formfont.setHeldBackColour(colours.back);
  program.form1.setBackColour(colours.back);
}
