// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid's letter and neighbour keys on a board of known letters, what a screen reader is told
// of each, and where the keys do nothing.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "game_play.h"
#include "platform/accessible.h"
#include "platform/canvas.h"

namespace {

struct Told {
  std::vector<std::string> focused;    // each focused cell: its letter and its description
  std::vector<std::string> announced;  // each notification
};
Told* told = nullptr;

void listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!told || !iface) return;
  if (event->type() == QAccessible::Focus && iface->role() == QAccessible::Cell) {
    told->focused.push_back(iface->text(QAccessible::Name).toStdString() + ". " +
                            iface->text(QAccessible::Description).toStdString());
  } else if (event->type() == QAccessible::ObjectShow &&
             iface->role() == QAccessible::Notification) {
    told->announced.push_back(iface->text(QAccessible::Name).toStdString());
  }
}

int at(int row, int column) {
  return row * board::kColumns + column;
}

class LetterKeys : public play::PlayTest {
 protected:
  LetterKeys() {
    useValues(play::manyDeals(20));
    told = &heard;
    platform::accessibility::setListener(listen);
  }
  ~LetterKeys() override {
    platform::accessibility::setListener(nullptr);
    told = nullptr;
  }
  platform::Canvas& canvas() { return form().canvas(); }
  int cursor() { return form()->Label1.cursor(); }
  // A dealt board whose letters are all dots but those given; the word's cells stay unfound.
  void board(std::initializer_list<std::pair<int, const char*>> letters) {
    play::startList(*program, {"gnu"});
    for (int i = 0; i < board::kCells; ++i) form()->Label1(i).setCaption(".");
    for (const auto& [cell, letter] : letters) form()->Label1(cell).setCaption(letter);
    form().window()->activateWindow();
    canvas().setFocus(Qt::TabFocusReason);
    form()->Label1.setCursor(0);
    settle();
    ASSERT_TRUE(canvas().hasFocus());
    said();
  }
  // A key that types text, as the window system gives it to the focused widget.
  void type(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
            QWidget* to = nullptr) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
    QApplication::sendEvent(to ? to : &canvas(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, text);
    QApplication::sendEvent(to ? to : &canvas(), &release);
  }
  void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // What was told since the last call: the focused cells, then the notifications.
  std::vector<std::string> said() {
    settle();
    std::vector<std::string> out = heard.focused;
    out.insert(out.end(), heard.announced.begin(), heard.announced.end());
    heard = {};
    return out;
  }
  Told heard;
};

using Said = std::vector<std::string>;

TEST_F(LetterKeys, ALetterGoesToTheNextCellHoldingItRowByRowAndWrapsRound) {
  board({{at(0, 3), "A"}, {at(0, 9), "A"}, {at(2, 6), "A"}, {at(4, 1), "Q"}});
  form()->Label1(at(2, 6)).setChecked(true);
  said();
  struct Step {
    const char* key;
    int cursor;
    const char* said;
  };
  const Step steps[] = {
      {"a", at(0, 3), "A. row 1, column 4"},
      {"a", at(0, 9), "A. row 1, column 10"},  // in the same row, still said in full
      {"A", at(2, 6), "A. found, row 3, column 7"},
      {"a", at(0, 3), "A. row 1, column 4"},
      {"z", at(0, 3), "No Z on the board."},
      {"q", at(4, 1), "Q. row 5, column 2"},
      {"q", at(4, 1), "Q. row 5, column 2"},  // the only Q: said again where the cursor is
  };
  for (const Step& step : steps) {
    type(QString::fromLatin1(step.key));
    EXPECT_EQ(cursor(), step.cursor) << step.key;
    EXPECT_EQ(said(), Said{step.said}) << step.key;
  }
  // No key clicked a cell: the word is still whole.
  EXPECT_EQ(form()->wordlength.caption(), "3");
}

TEST_F(LetterKeys, ShiftWithALetterGoesRoundTheNeighboursClockwiseFromUp) {
  board({{at(4, 5), "P"}, {at(4, 6), "P"}, {at(6, 4), "P"}, {at(3, 5), "P"}});
  form()->Label1.setCursor(at(5, 5));
  said();
  struct Step {
    int cursor;
    const char* said;
  };
  const Step steps[] = {
      {at(4, 5), "P. up. Row 5, column 6"},
      {at(4, 6), "P. up and right. Row 5, column 7"},
      {at(6, 4), "P. down and left. Row 7, column 5"},
      {at(4, 5), "P. up. Row 5, column 6"},
  };
  for (const Step& step : steps) {
    type(QStringLiteral("P"), Qt::ShiftModifier);
    EXPECT_EQ(cursor(), step.cursor);
    EXPECT_EQ(said(), Said{step.said});
  }
  type(QStringLiteral("X"), Qt::ShiftModifier);
  EXPECT_EQ(cursor(), at(4, 5));
  EXPECT_EQ(said(), Said{"No X next to this cell."});
}

// After a miss the next press goes on round the same cell; after a hit it starts round the
// letter just found, as the word goes on from there.
TEST_F(LetterKeys, AMissGoesOnRoundTheSameCellAndAHitStartsRoundTheLetterFound) {
  // The word runs down from (5, 5); an N that is no letter of it lies up from its G.
  board({{at(5, 5), "G"}, {at(6, 5), "N"}, {at(7, 5), "U"}, {at(4, 5), "N"}});
  for (int i = 0; i < board::kCells; ++i) form()->Label1(i).setTag("1");
  for (const int cell : {at(5, 5), at(6, 5), at(7, 5)}) form()->Label1(cell).setTag("0");
  form()->Label1.setCursor(at(5, 5));
  QTest::keyClick(&canvas(), Qt::Key_Space);
  said();
  type(QStringLiteral("N"), Qt::ShiftModifier);
  EXPECT_EQ(cursor(), at(4, 5));
  QTest::keyClick(&canvas(), Qt::Key_Space);
  EXPECT_EQ(said().back(), "not in the word");
  // Round the decoy there is no N; round the G the next is down.
  type(QStringLiteral("N"), Qt::ShiftModifier);
  EXPECT_EQ(cursor(), at(6, 5));
  QTest::keyClick(&canvas(), Qt::Key_Space);
  EXPECT_EQ(said().back(), "1 left");
  // Round the N found there is no other N; round the G there would be the decoy.
  type(QStringLiteral("N"), Qt::ShiftModifier);
  EXPECT_EQ(cursor(), at(6, 5));
  EXPECT_EQ(said(), Said{"No N next to this cell."});
}

TEST_F(LetterKeys, LettersBeyondAToZAreFoundAsTheBoardShowsThem) {
  board({{at(1, 1), "É"}, {at(2, 2), "Ж"}});
  type(QStringLiteral("é"));
  EXPECT_EQ(cursor(), at(1, 1));
  type(QStringLiteral("Ж"), Qt::ShiftModifier);
  EXPECT_EQ(cursor(), at(2, 2));
  EXPECT_EQ(said(), (Said{"É. row 2, column 2", "Ж. down and right. Row 3, column 3"}));
}

TEST_F(LetterKeys, ArrivalSaysTheCellInFullAndAnArrowThatCannotGoOnSaysEdge) {
  board({});
  form()->Text1.widget()->setFocus();
  settle();
  said();
  canvas().setFocus(Qt::TabFocusReason);
  // The screen reader names the group of cells the focus enters, then the cell in full.
  EXPECT_EQ(said(), Said{form()->Label1(0).caption() + ". row 1, column 1"});
  QTest::keyClick(&canvas(), Qt::Key_Up);
  EXPECT_EQ(said(), Said{"edge"});
  QTest::keyClick(&canvas(), Qt::Key_Right);
  EXPECT_EQ(said(), Said{form()->Label1(1).caption() + ". column 2"});
  QTest::keyClick(&canvas(), Qt::Key_Home);  // Home at the row's start is no edge
  EXPECT_EQ(said().size(), 1u);
  QTest::keyClick(&canvas(), Qt::Key_Home);
  EXPECT_EQ(said(), Said{});
}

// Letter keys belong to the grid alone: typed into the own-word box they stay there, and while
// a dialog is open the main window gets no key.
TEST_F(LetterKeys, LetterKeysDoNothingOutsideTheGrid) {
  board({{at(3, 3), "A"}});
  QWidget* box = form()->Text1.widget();
  box->setFocus();
  settle();
  QTest::keyClicks(box, "aa");
  EXPECT_EQ(cursor(), 0);
  EXPECT_TRUE(static_cast<QLineEdit*>(box)->text().endsWith(QLatin1String("AA")) ||
              static_cast<QLineEdit*>(box)->text().endsWith(QLatin1String("aa")));

  canvas().setFocus(Qt::TabFocusReason);
  settle();
  bool ran = false;
  services.whenModal([&](platform::Form& dialog) {
    QTest::keyClick(form().window()->windowHandle(), Qt::Key_A);
    QTest::keyClick(form().window()->windowHandle(), Qt::Key_A, Qt::ShiftModifier);
    settle();
    ran = true;
    form()->Label4.setCaption("False");  // no new board on the way back
    dialog.hide();
  });
  form()->mnuwordlist.click();
  EXPECT_TRUE(ran);
  EXPECT_EQ(cursor(), 0);
  // The same key with the dialog closed does move it: the test above can fail.
  form().window()->activateWindow();
  settle();
  QTest::keyClick(form().window()->windowHandle(), Qt::Key_A);
  settle();
  EXPECT_EQ(cursor(), at(3, 3));
}

TEST_F(LetterKeys, F2BeforeAnyListSaysNoneIsChosen) {
  program->start();
  form().window()->activateWindow();
  said();
  form()->repeatStatus.press();
  EXPECT_EQ(said(), Said{"No word list is chosen yet."});
}

}  // namespace
