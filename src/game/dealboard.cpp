#include "board/deal.h"

#include "colours/colourfile.h"
#include "common/numtext.h"
#include "game/program.h"

std::int32_t Form1::fontColour() {
  // The colours window holds the font colour as decimal text; until it holds a number the
  // letters take the default button-text colour.
  const auto value = numtext::strict(program_.formfont->color2.caption());
  return value ? numtext::clamp32(*value) : colourfile::kDefaultFont;
}

board::Deal Form1::dealWord(std::string_view word, int directionsAllowed) {
  Form1Controls& c = controls();
  const std::uint64_t seed = board::clockSeed(desktop().services().secondsSinceMidnight());
  const board::Deal deal =
      board::dealBoard(cells(), word, directionsAllowed, fontColour(), program_.random, seed);
  c.wordlength.setCaption(numtext::write(deal.length));
  // The direction box shows the word's direction whenever it is turned on.
  c.MAIN.setPicture(c.directionImage(deal.direction).picture());
  c.MAIN.setAccessibleDescription(c.directionImage(deal.direction).accessibleDescription());
  return deal;
}

void Form1::DealBoard() {
  Form1Controls& c = controls();
  // The word is placed in capitals; THEWORD keeps showing it as it was.
  const std::string word = c.THEWORD.caption();
  dealWord(word, numtext::clamp32(numtext::plain(c.lbldir.caption())));
}
