// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing a board into the main window's grid.
#include "board/deal.h"

#include "colours/colourfile.h"
#include "game_play.h"

namespace {

using play::dealValues;

using DealTest = play::PlayTest;

TEST_F(DealTest, PlacesTheWordInCapitalsAndFillsTheRestFromTheDraws) {
  // Direction 3 (right) of 4, start cell 16, every filler letter 'B'.
  useValues(dealValues(3, 4, 16));
  services.clock = 4321.5;
  form()->THEWORD.setCaption("cat");
  form()->lbldir.setCaption("4");
  program->formfont->color2.setCaption("255");
  form()->Label1(40).setForeColour(0x0000FF00);  // green from the last board

  form().DealBoard();

  EXPECT_EQ(random->drawn(), 182u);
  EXPECT_EQ(random->seeds(), std::vector<std::uint64_t>{board::clockSeed(4321.5)});
  EXPECT_EQ(form()->THEWORD.caption(), "cat");  // shown as it was
  EXPECT_EQ(form()->wordlength.caption(), "3");
  EXPECT_EQ(play::unfound(form()), (std::vector<int>{16, 17, 18}));
  const std::string letters = play::letters(form());
  EXPECT_EQ(letters.substr(16, 3), "CAT");
  EXPECT_EQ(letters.substr(0, 16) + letters.substr(19), std::string(177, 'B'));
  for (int i = 0; i < board::kCells; ++i) {
    ASSERT_EQ(form()->Label1(i).foreColour(), 255) << "cell " << i;
    if (i < 16 || i > 18) {
      ASSERT_EQ(form()->Label1(i).tag(), "1") << "cell " << i;
    }
  }
  // The direction box gets the picture even while it is hidden.
  EXPECT_FALSE(form()->MAIN.visible());
  EXPECT_EQ(form()->MAIN.picture(), form()->Image3.picture());
  EXPECT_NE(form()->MAIN.picture(), nullptr);
}

// The direction drawn for a word depends on its length and on the skill level.
TEST_F(DealTest, DirectionFollowsTheLevelAndTheWordsLength) {
  struct Case {
    const char* word;
    const char* lbldir;
    int drawnOf;  // the direction draw picks the last of this many
    int direction;
  };
  const Case cases[] = {
      {"owl", "8", 8, 8},       {"owl", "2", 2, 2}, {"owl", "6", 6, 6}, {"elephants", "8", 4, 4},
      {"elephants", "2", 4, 4}, {"", "2", 2, 2},  // an empty word draws a direction too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " at " + c.lbldir);
    useValues(dealValues(c.drawnOf, c.drawnOf, 90));
    form()->THEWORD.setCaption(c.word);
    form()->lbldir.setCaption(c.lbldir);
    form().DealBoard();
    EXPECT_EQ(form()->MAIN.picture(), form()->directionImage(c.direction).picture());
    const std::size_t length = std::string(c.word).size();
    EXPECT_EQ(play::unfound(form()).size(), length);
    EXPECT_EQ(form()->wordlength.caption(), std::to_string(length));
  }
}

TEST_F(DealTest, AFontColourThatIsNoNumberGivesTheDefaultLetterColour) {
  for (const char* text : {"", "red", "12x"}) {
    useValues(dealValues(1, 8, 100));
    program->formfont->color2.setCaption(text);
    form()->THEWORD.setCaption("emu");
    form().DealBoard();
    for (int i = 0; i < board::kCells; ++i) {
      ASSERT_EQ(form()->Label1(i).foreColour(), colourfile::kDefaultFont) << text << " " << i;
    }
  }
  // A number beyond 32 bits is taken to the nearest 32-bit value.
  useValues(dealValues(1, 8, 100));
  program->formfont->color2.setCaption("99999999999");
  form().DealBoard();
  EXPECT_EQ(form()->Label1(0).foreColour(), 0x7FFFFFFF);
}

TEST_F(DealTest, BlanksAndDigitsArePlacedAsTheyAre) {
  useValues(dealValues(2, 8, 0));  // down from cell 0
  form()->THEWORD.setCaption("a 1");
  form().DealBoard();
  EXPECT_EQ(play::unfound(form()), (std::vector<int>{0, 15, 30}));
  EXPECT_EQ(form()->Label1(0).caption(), "A");
  EXPECT_EQ(form()->Label1(15).caption(), " ");
  EXPECT_EQ(form()->Label1(30).caption(), "1");
}

}  // namespace

namespace {

// The board code sees a cell's tag as its state: only a whole number above 0 reads as free.
TEST_F(DealTest, CellStatesAreTheTagsReadStrictly) {
  GridCells& cells = form().cells();
  const std::pair<const char*, board::CellState> cases[] = {
      {"1", board::CellState::Free},     {"2", board::CellState::Free},
      {" 1 ", board::CellState::Free},   {"0", board::CellState::Unfound},
      {"-1", board::CellState::Unfound}, {"0,1", board::CellState::Unfound},
      {"1x", board::CellState::Unfound}, {"", board::CellState::Unfound},
  };
  for (const auto& [tag, state] : cases) {
    form()->Label1(5).setTag(tag);
    EXPECT_EQ(cells.state(5), state) << '"' << tag << '"';
  }
  cells.setState(5, board::CellState::Free);
  EXPECT_EQ(form()->Label1(5).tag(), "1");
  cells.setState(5, board::CellState::Unfound);
  EXPECT_EQ(form()->Label1(5).tag(), "0");
}

}  // namespace
