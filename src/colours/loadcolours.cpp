#include "colours/colourfile.h"
#include "common/atomicfile.h"
#include "game/program.h"

// A missing "color.cfg", or one with a field missing, gives the default colours; a field without
// a number gives 0 (black); a value beyond 32 bits is taken to the nearest 32-bit value, and the
// held text is that value's.
void LoadColourSettings(Program& program) {
  const colourfile::Colours colours = colourfile::decode(atomicfile::read(colourfile::kFileName));

  program.formfont.setHeldFontColour(colours.font);
  GridCells& cells = program.form1.cells();
  for (int i = 0; i < board::kCells; ++i) {
    cells.setState(i, board::CellState::Free);
    cells.setColour(i, colours.font);
  }

  program.formfont.setHeldBackColour(colours.back);
  program.form1.setBackColour(colours.back);
}
