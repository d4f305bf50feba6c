// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing by keyboard: the grid's cursor, its keys, the Tab order, and a whole word found by keys.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "common/utf8.h"
#include "game_play.h"
#include "keys.h"
#include "platform/canvas.h"

namespace {

constexpr std::int32_t kGreen = 0x0000FF00;

class KeyboardPlay : public play::PlayTest {
 protected:
  KeyboardPlay() { useValues(play::manyDeals(20)); }

  platform::Canvas& canvas() { return form().canvas(); }
  int cursor() { return form()->Label1.cursor(); }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&canvas(), k, modifiers);
  }
  // Gives the grid the focus, as a Tab or the window's opening does.
  void focusGrid() {
    form().window()->activateWindow();
    canvas().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(canvas().hasFocus());
  }
  // Walks the cursor to a cell with the arrow keys, from the first cell of its row.
  void walkTo(int cell) {
    key(Qt::Key_Home, Qt::ControlModifier);
    for (int r = 0; r < board::rowOf(cell); ++r) key(Qt::Key_Down);
    for (int c = 0; c < board::columnOf(cell); ++c) key(Qt::Key_Right);
    ASSERT_EQ(cursor(), cell);
  }
};

TEST_F(KeyboardPlay, TheCursorMovesByArrowsStopsAtTheEdgesAndJumpsWithHomeAndEnd) {
  play::startList(*program, {"gnu"});
  focusGrid();
  EXPECT_EQ(cursor(), 0);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expected;
  };
  const Step steps[] = {
      {Qt::Key_Left, Qt::NoModifier, 0},       {Qt::Key_Up, Qt::NoModifier, 0},
      {Qt::Key_Right, Qt::NoModifier, 1},      {Qt::Key_Down, Qt::NoModifier, 16},
      {Qt::Key_End, Qt::NoModifier, 29},       {Qt::Key_Right, Qt::NoModifier, 29},
      {Qt::Key_Home, Qt::NoModifier, 15},      {Qt::Key_Left, Qt::NoModifier, 15},
      {Qt::Key_End, Qt::ControlModifier, 179}, {Qt::Key_Down, Qt::NoModifier, 179},
      {Qt::Key_Right, Qt::NoModifier, 179},    {Qt::Key_Home, Qt::NoModifier, 165},
      {Qt::Key_Left, Qt::KeypadModifier, 165}, {Qt::Key_Up, Qt::KeypadModifier, 150},
      {Qt::Key_Home, Qt::ControlModifier, 0},  {Qt::Key_Right, Qt::ShiftModifier, 0},
      {Qt::Key_Right, Qt::ControlModifier, 0},
  };
  for (const Step& step : steps) {
    key(step.key, step.modifiers);
    EXPECT_EQ(cursor(), step.expected) << "key " << step.key;
  }
}

TEST_F(KeyboardPlay, SpaceAndEnterDoWhatAClickOnTheCursorCellDoesAndAClickMovesTheCursor) {
  play::startList(*program, {"gnu", "yak"});
  focusGrid();
  const std::vector<int> cells = play::unfound(form());
  form()->Label1(cells[0]).click();
  EXPECT_EQ(cursor(), cells[0]);

  walkTo(cells[1]);
  key(Qt::Key_Space);
  EXPECT_EQ(form()->Label1(cells[1]).foreColour(), kGreen);
  EXPECT_EQ(form()->wordlength.caption(), "1");
  // A found letter changes nothing, by key as by click.
  key(Qt::Key_Return);
  EXPECT_EQ(form()->wordlength.caption(), "1");
  EXPECT_EQ(services.sounds().size(), 2u);

  walkTo(cells[2]);
  key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form()->lblscore.caption(), "1");
  EXPECT_EQ(services.sounds().size(), 3u);
  // The cursor stays where it was across the deal.
  EXPECT_EQ(cursor(), cells[2]);
}

TEST_F(KeyboardPlay, AWholeListIsPlayedWithKeysAlone) {
  play::startList(*program, {"elk", "gnu"});
  focusGrid();
  // The used-up list brings the word-list dialog, whose OK starts the list again.
  services.whenModal([&](platform::Form& dialog) { play::pressOk(*program, dialog); });
  for (const char* word : {"elk", "gnu"}) {
    ASSERT_EQ(form()->THEWORD.caption(), word);
    for (const int cell : play::unfound(form())) {
      walkTo(cell);
      key(Qt::Key_Space);
    }
  }
  EXPECT_EQ(form()->lblscore.caption(), "2");
  EXPECT_EQ(services.modalForms(), std::vector<std::string>{"formwordlist"});
  EXPECT_EQ(form()->THEWORD.caption(), "elk");
}

TEST_F(KeyboardPlay, AHeldSpaceClicksOnce) {
  play::startList(*program, {"gnu"});
  focusGrid();
  int clicks = 0;
  form()->Label1.onClick = [&](int) { ++clicks; };
  for (const bool repeated : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", repeated);
    QApplication::sendEvent(&canvas(), &press);
  }
  EXPECT_EQ(clicks, 1);
}

// Keys made in the own-word box or on Hide Word never reach the grid: Enter in either hides the
// word, and the arrows stay where they were made.
TEST_F(KeyboardPlay, EnterInTheOwnWordBoxOrOnHideWordHidesTheWordAndNoKeyReachesTheGrid) {
  play::startList(*program, {"gnu", "yak"});
  focusGrid();
  int clicks = 0;
  const auto click = form()->Label1.onClick;
  form()->Label1.onClick = [&](int cell) {
    ++clicks;
    click(cell);
  };
  // The box leaves the arrows it has no use for; on the button they move the focus, as Qt's
  // buttons do, so only Enter goes there.
  const struct {
    QWidget* control;
    const char* word;
    std::vector<Qt::Key> keys;
  } cases[] = {
      {form()->Text1.widget(), "owl", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}},
      {form()->Command2.widget(), "emu", {Qt::Key_Return}},
  };
  for (const auto& c : cases) {
    form()->Text1.setText(c.word);
    c.control->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(form().window()->focusWidget(), c.control);
    const int before = cursor();
    for (const Qt::Key key : c.keys) keys::press(form(), key);
    EXPECT_EQ(cursor(), before) << c.word;
    EXPECT_EQ(clicks, 0) << c.word;
    // The own word is dealt whole: no click took a letter of it.
    EXPECT_EQ(form()->THEWORD.caption(), utf8::toUpper(c.word));
    EXPECT_EQ(form()->wordlength.caption(), "3") << c.word;
    // Found by clicks, it gives Hide Word back for the next round.
    play::findWord(form());
    clicks = 0;
  }
}

TEST_F(KeyboardPlay, TabGoesFromTheGridToTheOwnWordBoxToHideWord) {
  play::startList(*program, {"gnu"});
  QWidget* window = form().window();
  focusGrid();
  const QWidget* expected[] = {form()->Text1.widget(), form()->Command2.widget(), &canvas()};
  for (const QWidget* next : expected) {
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), next);
  }
}

TEST_F(KeyboardPlay, TheFocusMarkShowsDarkAndLightOverEveryColourAtEveryScale) {
  play::startList(*program, {"gnu"});
  // Cells over the background, the red, hatched blue, cyan, yellow and magenta shapes, and at the
  // frame.
  const int cells[] = {0, 32, 41, 83, 129, 73, 179};
  for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    for (const int cell : cells) {
      form()->Label1.setCursor(cell);
      focusGrid();
      QImage image(canvas().size() * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      canvas().render(&image);
      // The ring's two edges, halfway along the cell's top side.
      const QRectF box = form()->Label1.cellBounds(cell);
      const int x = static_cast<int>(box.center().x() * ratio);
      int darkest = 255 * 3, lightest = 0;
      for (int y = static_cast<int>(box.top() * ratio); y < box.center().y() * ratio - 6; ++y) {
        const QColor c = image.pixelColor(x, y);
        darkest = std::min(darkest, c.red() + c.green() + c.blue());
        lightest = std::max(lightest, c.red() + c.green() + c.blue());
      }
      EXPECT_LT(darkest, 40) << "cell " << cell << " ratio " << ratio;
      EXPECT_GT(lightest, 3 * 240) << "cell " << cell << " ratio " << ratio;
    }
  }
  // Without the focus there is no mark.
  form()->Command2.widget()->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(canvas().hasFocus());
}

}  // namespace
