// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Options switches and the skill levels.
#include "game_play.h"

namespace {

class Options : public play::PlayTest {
 protected:
  Options() { useValues(play::manyDeals(2)); }
  std::vector<platform::Shape*> shapes() {
    return {&form()->Shape1, &form()->Shape2, &form()->Shape3, &form()->Shape4, &form()->Shape5};
  }
};

TEST_F(Options, ShapesAndDirectionFollowTheirCheckMarks) {
  play::startList(*program, {"cat"});
  const std::string board = play::letters(form());

  form()->mnushapes.click();
  EXPECT_FALSE(form()->mnushapes.checked());
  for (platform::Shape* s : shapes()) EXPECT_FALSE(s->visible());
  form()->mnushapes.click();
  EXPECT_TRUE(form()->mnushapes.checked());
  for (platform::Shape* s : shapes()) EXPECT_TRUE(s->visible());

  // Turned on, the box shows the direction of the word already on the board.
  form()->mnudirection.click();
  EXPECT_TRUE(form()->mnudirection.checked());
  EXPECT_TRUE(form()->MAIN.visible());
  EXPECT_NE(form()->MAIN.picture(), nullptr);
  form()->mnudirection.click();
  EXPECT_FALSE(form()->MAIN.visible());

  form()->mnusound.click();
  EXPECT_FALSE(form()->mnusound.checked());

  // None of them deals.
  EXPECT_EQ(random->seeds().size(), 1u);
  EXPECT_EQ(play::letters(form()), board);
  EXPECT_EQ(play::unfound(form()).size(), 3u);
}

TEST_F(Options, BeforeTheFirstDealTheDirectionBoxIsEmpty) {
  program->start();
  form()->mnudirection.click();
  EXPECT_TRUE(form()->MAIN.visible());
  EXPECT_EQ(form()->MAIN.picture(), nullptr);
}

TEST_F(Options, EachLevelChecksItselfAloneAndSetsTheDirectionsAllowed) {
  play::startList(*program, {"cat"});
  const std::string board = play::letters(form());
  platform::MenuItem* levels[] = {&form()->mnulevel1, &form()->mnulevel2, &form()->mnulevel3,
                                  &form()->mnulevel4};
  const char* directions[] = {"2", "4", "6", "8"};
  for (const int chosen : {2, 0, 0, 3, 1}) {  // also the level already checked
    levels[chosen]->click();
    EXPECT_EQ(form()->lbldir.caption(), directions[chosen]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(levels[k]->checked(), k == chosen) << chosen << k;
  }
  EXPECT_EQ(random->seeds().size(), 1u);  // the board keeps its word until the next deal
  EXPECT_EQ(play::letters(form()), board);
}

}  // namespace
