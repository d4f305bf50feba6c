// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds through Qt's accessibility: the grid as a table of letters, the
// focused cell following the cursor, the panel's values and their changes, and the dialogs'
// control names.
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <functional>
#include <set>

#include "game_play.h"
#include "platform/accessible.h"
#include "platform/canvas.h"

namespace {

struct Heard {
  QAccessible::Event type;
  std::string name;
  std::string inserted;  // for a text change
  QAccessible::Role role;
};
std::vector<Heard>* heard = nullptr;

void listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!heard || !iface) return;
  Heard h{event->type(), iface->text(QAccessible::Name).toStdString(), {}, iface->role()};
  if (event->type() == QAccessible::TextUpdated)
    h.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted().toStdString();
  heard->push_back(std::move(h));
}

// Lets the window system's focus arrive, and then the reports queued after it.
void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

std::string nameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

// The first object below `root` with this name, depth first.
QAccessibleInterface* find(QAccessibleInterface* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (!child) continue;
    if (nameOf(child) == name) return child;
    if (QAccessibleInterface* below = find(child, name)) return below;
  }
  return nullptr;
}

// The names of a form's controls that the player can reach with the keyboard.
std::set<std::string> focusableNames(platform::Form& form) {
  std::set<std::string> names;
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(&form.canvas());
  for (int i = 0; i < surface->childCount(); ++i) {
    QAccessibleInterface* child = surface->child(i);
    if (child->state().focusable && !child->state().invisible) names.insert(nameOf(child));
  }
  return names;
}

class ScreenReader : public play::PlayTest {
 protected:
  ScreenReader() {
    useValues(play::manyDeals(20));
    heard = &events;
    platform::accessibility::setListener(listen);
  }
  ~ScreenReader() override {
    platform::accessibility::setListener(nullptr);
    heard = nullptr;
  }
  QAccessibleInterface* window() { return QAccessible::queryAccessibleInterface(form().window()); }
  // A control of the main window's client area (the menus have entries of the same names).
  QAccessibleInterface* object(const std::string& name) {
    QAccessibleInterface* found =
        find(QAccessible::queryAccessibleInterface(&form().canvas()), name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  std::string textOf(const std::string& name) {
    QAccessibleInterface* iface = object(name);
    if (!iface || !iface->textInterface()) return "(no text)";
    return iface->textInterface()->text(0, iface->textInterface()->characterCount()).toStdString();
  }
  std::vector<std::string> announced(QAccessible::Event type, const std::string& name) {
    std::vector<std::string> out;
    for (const Heard& h : events) {
      if (h.type == type && h.name == name) out.push_back(h.inserted);
    }
    return out;
  }
  std::vector<Heard> events;
};

TEST_F(ScreenReader, TheGridIsATableOfLettersThatShowsOnlyTheFoundOnesAndWhereEachIs) {
  play::startList(*program, {"gnu", "yak"});
  QAccessibleInterface* table = object("Letters");
  ASSERT_NE(table, nullptr);
  // No table: a screen reader would read a whole row on every move up or down. What it claims to
  // be it offers: a group of cells, each with its row and column.
  EXPECT_EQ(table->role(), QAccessible::Grouping);
  EXPECT_EQ(table->tableInterface(), nullptr);
  ASSERT_NE(table->child(16)->tableCellInterface(), nullptr);
  EXPECT_EQ(table->child(16)->tableCellInterface()->rowIndex(), 1);
  EXPECT_EQ(table->child(16)->tableCellInterface()->columnIndex(), 1);
  EXPECT_EQ(table->childCount(), 180);

  const std::vector<int> word = play::unfound(form());
  form()->Label1(word[1]).click();
  for (int i = 0; i < board::kCells; ++i) {
    QAccessibleInterface* cell = table->child(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(nameOf(cell), form()->Label1(i).caption()) << i;
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), i / 15);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), i % 15);
    EXPECT_EQ(table->indexOfChild(cell), i);
    // Only the found letter differs: nothing tells the other letters of the word from fillers.
    const bool found = i == word[1];
    EXPECT_EQ(cell->state().checked, found) << i;
    EXPECT_TRUE(cell->state().checkable);
    const std::string place =
        "row " + std::to_string(i / 15 + 1) + ", column " + std::to_string(i % 15 + 1);
    EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), found ? "found, " + place : place)
        << i;
  }

  // A new board's letters are told as names changed, once the deal is over.
  events.clear();
  form()->Label1(word[0]).click();
  form()->Label1(word[2]).click();
  QApplication::processEvents();
  int renamed = 0;
  for (const Heard& h : events) renamed += h.type == QAccessible::NameChanged;
  EXPECT_GT(renamed, 100);
}

TEST_F(ScreenReader, ANewDealClearsEveryFoundMark) {
  play::startList(*program, {"gnu", "yak"});
  QAccessibleInterface* table = object("Letters");
  auto anyChecked = [&] {
    for (int i = 0; i < board::kCells; ++i) {
      if (form()->Label1(i).checked() || table->child(i)->state().checked) return true;
    }
    return false;
  };
  // By a found word, and by the player's own word dealt over a word half found.
  const std::vector<int> word = play::unfound(form());
  form()->Label1(word[0]).click();
  ASSERT_TRUE(anyChecked());
  form()->Label1(word[1]).click();
  form()->Label1(word[2]).click();
  EXPECT_FALSE(anyChecked());
  form()->Label1(play::unfound(form())[0]).click();
  ASSERT_TRUE(anyChecked());
  form()->Text1.setText("owl");
  form()->Command2.click();
  EXPECT_FALSE(anyChecked());
}

TEST_F(ScreenReader, TheFocusedCellFollowsTheCursor) {
  play::startList(*program, {"gnu"});
  object("Letters");  // the screen reader has looked at the window
  form()->Text1.widget()->setFocus();
  form().window()->activateWindow();
  form().canvas().setFocus(Qt::TabFocusReason);
  settle();
  ASSERT_TRUE(form().canvas().hasFocus());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, QAccessible::Focus);
  EXPECT_EQ(events.back().name, form()->Label1(0).caption());

  QTest::keyClick(&form().canvas(), Qt::Key_Down);
  QTest::keyClick(&form().canvas(), Qt::Key_Right);
  settle();
  std::vector<std::string> focused;
  for (const Heard& h : events) {
    if (h.type == QAccessible::Focus) focused.push_back(h.name);
  }
  ASSERT_GE(focused.size(), 3u);
  EXPECT_EQ(focused[focused.size() - 2], form()->Label1(15).caption());
  EXPECT_EQ(focused.back(), form()->Label1(16).caption());

  QAccessibleInterface* cell = window()->focusChild();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell, object("Letters")->child(16));
  EXPECT_TRUE(cell->state().focused);
  // A move says only the row or column it changed, so that it is heard in about a second.
  EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "column 2");
  QTest::keyClick(&form().canvas(), Qt::Key_Down);
  EXPECT_EQ(window()->focusChild()->text(QAccessible::Description).toStdString(), "row 3");
  QTest::keyClick(&form().canvas(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(window()->focusChild()->text(QAccessible::Description).toStdString(),
            "row 1, column 1");
}

TEST_F(ScreenReader, ThePanelsValuesAreNamedTextsWhoseChangesAreAnnounced) {
  play::startList(*program, {"gnu", "yak"});
  EXPECT_EQ(textOf("Current word"), "gnu");
  EXPECT_EQ(textOf("Letters left"), "3");
  EXPECT_EQ(textOf("Words left"), "2");
  EXPECT_EQ(textOf("Score"), "");
  EXPECT_EQ(textOf("Tip"), "");
  EXPECT_EQ(object("Score")->role(), QAccessible::StaticText);
  EXPECT_EQ(nameOf(QAccessible::queryAccessibleInterface(form()->Text1.widget())), "Your own word");

  play::findWord(form());
  form()->Label1.moveOverPart(0);
  EXPECT_EQ(announced(QAccessible::TextUpdated, "Letters left"),
            (std::vector<std::string>{"2", "1", "0", "3"}));
  EXPECT_EQ(announced(QAccessible::TextUpdated, "Score"), std::vector<std::string>{"1"});
  EXPECT_EQ(announced(QAccessible::TextUpdated, "Words left"), std::vector<std::string>{"1"});
  EXPECT_EQ(announced(QAccessible::TextUpdated, "Current word"), std::vector<std::string>{"yak"});
  EXPECT_EQ(announced(QAccessible::TextUpdated, "Tip"), std::vector<std::string>{"SEARCHING....."});
}

TEST_F(ScreenReader, TheDirectionPictureIsNamedWithItsDirectionInWordsWhileShown) {
  play::startList(*program, {"gnu"});
  object("Letters");  // the screen reader has looked at the window
  QAccessibleInterface* direction = platform::accessibility::interfaceOf(form()->MAIN);
  ASSERT_NE(direction, nullptr);
  EXPECT_TRUE(direction->state().invisible);
  form()->mnudirection.click();
  EXPECT_FALSE(direction->state().invisible);
  int d = 1;
  while (d < 8 && form()->directionImage(d).picture() != form()->MAIN.picture()) ++d;
  const char* words[] = {"up",           "down",          "right",          "left",
                         "up and right", "down and left", "down and right", "up and left"};
  EXPECT_EQ(direction->text(QAccessible::Description).toStdString(), words[d - 1]);
  // Flat review reads names: the name says the direction too.
  const std::string name = std::string("Direction ") + words[d - 1];
  EXPECT_EQ(nameOf(direction), name);
  EXPECT_EQ(announced(QAccessible::ObjectShow, name).size(), 1u);
}

TEST_F(ScreenReader, EveryWindowsControlsAreNamed) {
  program->start();
  EXPECT_EQ(focusableNames(program->form1),
            (std::set<std::string>{"Letters", "Your own word", "Hide Word"}));
  program->form1->mnuhighscores.click();
  EXPECT_EQ(focusableNames(program->formscore), (std::set<std::string>{"Scores", "Close"}));

  // The modal dialogs, while they are shown.
  const struct {
    platform::MenuItem Form1Controls::*entry;
    std::set<std::string> names;
  } dialogs[] = {
      {&Form1Controls::mnuwordlist,
       {"Word Lists", "Words In Current List", "OK", "Exit", "New Word List", "Add Word"}},
      {&Form1Controls::mnufontcolor,
       {"Font Color", "Back Color", "Set Default", "Choose Color", "OK", "Cancel"}},
  };
  for (const auto& dialog : dialogs) {
    services.whenModal([&](platform::Form& shown) {
      EXPECT_EQ(focusableNames(shown), dialog.names);
      shown.hide();
    });
    (program->form1.controls().*dialog.entry).click();
  }
}

// Every step of a game is told as a notification in the window's status, without moving the
// focus.
TEST_F(ScreenReader, EachStepOfAGameIsSpokenWithoutMovingTheFocus) {
  form()->mnudirection.click();
  play::startList(*program, {"gnu", "yak"});
  QWidget* focus = form().window()->focusWidget();
  const auto said = [&] {
    settle();
    std::vector<std::string> out;
    for (const Heard& h : events) {
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
        out.push_back(h.name);
    }
    events.clear();
    return out;
  };
  using Said = std::vector<std::string>;
  const std::string direction = form()->MAIN.accessibleDescription();
  // The switch's new state, told as the menu closes, and the word of the deal it led to.
  EXPECT_EQ(said(), Said{"Direction checked. Find gnu, 3 letters, " + direction});

  const std::vector<int> word = play::unfound(form());
  int other = 0;
  while (std::find(word.begin(), word.end(), other) != word.end()) ++other;
  form()->Label1(other).click();
  EXPECT_EQ(said(), Said{"not in the word"});
  form()->Label1(word[0]).click();
  EXPECT_EQ(said(), Said{"2 left"});
  form()->Label1(word[0]).click();
  EXPECT_EQ(said(), Said{"already found"});
  form()->Label1(word[1]).click();
  EXPECT_EQ(said(), Said{"1 left"});
  form()->Label1(word[2]).click();
  EXPECT_EQ(said(), Said{"gnu found. Score 1. Next word yak, 3 letters, " +
                         form()->MAIN.accessibleDescription()});

  form()->Text1.setText("owl");
  form()->Command2.click();
  EXPECT_EQ(said(), Said{"Your word is hidden, 3 letters"});
  form()->repeatStatus.press();
  EXPECT_EQ(said(), Said{"Current word OWL. Letters left 3. Words left 2. Score 1. Direction " +
                         form()->MAIN.accessibleDescription()});

  // The used-up list: its end, then the first word of the list chosen again. Messages of one
  // turn of the event loop are said as one, and the same message twice once.
  form()->mnudirection.click();
  services.whenModal([&](platform::Form& dialog) { play::pressOk(*program, dialog); });
  play::findWord(form());
  said();
  play::findWord(form());
  const Said end = said();
  ASSERT_EQ(end.size(), 1u);
  EXPECT_TRUE(end[0].ends_with(". 1 left. List finished. Score 3. Find gnu, 3 letters")) << end[0];
  EXPECT_EQ(form().window()->focusWidget(), focus);
}

// The table reads as a list of its ten lines, each with its place; the list takes the focus
// first and the arrow keys go through it, while Enter and Escape still press the buttons.
TEST_F(ScreenReader, TheHighScoresAreAListOfRankedLinesReadWithTheArrowKeys) {
  writeFile("scores.dat", "\"Ann\",40\r\n\"Smith, Jo\",-3\r\n");
  program->start();
  program->form1->mnuhighscores.click();
  FormScore& scores = program->formscore;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(scores->score.widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(nameOf(list), "Scores");
  ASSERT_EQ(list->childCount(), 10);
  const std::string lines[] = {"1. Ann 40", "2. Smith, Jo -3", "3. 0", "10. 0"};
  for (int i : {0, 1, 2, 9}) {
    QAccessibleInterface* line = list->child(i);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(nameOf(line), lines[i == 9 ? 3 : i]);
    EXPECT_EQ(list->indexOfChild(line), i);
    EXPECT_TRUE(list->rect().contains(line->rect())) << i;
  }

  scores.window()->activateWindow();
  settle();
  ASSERT_EQ(scores.window()->focusWidget(), scores->score.widget());
  const auto focused = [&] {
    settle();
    return events.empty() || events.back().type != QAccessible::Focus ? "(none)"
                                                                      : events.back().name;
  };
  EXPECT_EQ(focused(), "1. Ann 40");
  QWidget* box = scores->score.widget();
  const struct {
    Qt::Key key;
    const char* line;
  } moves[] = {{Qt::Key_Up, "1. Ann 40"},   {Qt::Key_Down, "2. Smith, Jo -3"},
               {Qt::Key_End, "10. 0"},      {Qt::Key_Down, "10. 0"},
               {Qt::Key_Home, "1. Ann 40"}, {Qt::Key_PageDown, "10. 0"}};
  for (const auto& move : moves) {
    QTest::keyClick(box, move.key);
    EXPECT_EQ(focused(), move.line) << QKeySequence(move.key).toString().toStdString();
    EXPECT_EQ(nameOf(list->focusChild()), move.line);
  }
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(scores.loaded());
}

// The player's new place is said once the high-score window is up; a score beyond the table's
// range is said as the score kept.
TEST_F(ScreenReader, TheHighScoreWindowSaysThePlayersNewPlace) {
  const struct {
    const char* score;
    const char* said;
  } cases[] = {{"7", "You are number 4 with 7"}, {"40000", "You are number 1 with 32767"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    writeFile("scores.dat", "\"A\",9\r\n\"B\",7\r\n\"C\",7\r\n\"D\",5\r\n");
    program = std::make_unique<Program>(services);
    program->start();
    program->form1->lblscore.setCaption(c.score);
    services.expectInput("CONGRATULATIONS!  You Have A High Score\nEnter Your Name", "lumenquill",
                         "Ada");
    events.clear();
    program->form1->mnuexit.click();
    settle();
    std::vector<std::string> said;
    for (const Heard& h : events) {
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
        said.push_back(h.name);
    }
    EXPECT_EQ(said, std::vector<std::string>{c.said});
  }
}

// A message for a window that is not active yet is said once the window is, so that it is heard
// in that window; one that never becomes active still has it said, a moment later.
TEST_F(ScreenReader, AMessageForAWindowNotYetActiveWaitsForItAndIsNotLost) {
  program->start();
  FormScore& scores = program->formscore;
  ASSERT_TRUE(scores->Command1.visible());  // loaded, not shown
  const auto said = [&] {
    std::vector<std::string> out;
    for (const Heard& h : events) {
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
        out.push_back(h.name);
    }
    return out;
  };
  events.clear();
  scores.announce("shown");
  settle();
  EXPECT_TRUE(said().empty());
  scores.show();
  settle();
  EXPECT_EQ(said(), std::vector<std::string>{"shown"});

  events.clear();
  scores.hide();
  scores.announce("hidden");
  settle();
  EXPECT_TRUE(said().empty());
  QTest::qWait(1200);
  EXPECT_EQ(said(), std::vector<std::string>{"hidden"});
}

TEST_F(ScreenReader, NothingIsMadeToBeSpokenWhereNoOneListens) {
  platform::accessibility::setListener(nullptr);
  play::startList(*program, {"gnu", "yak"});
  play::findWord(form());
  form()->repeatStatus.press();
  settle();
  EXPECT_EQ(form().canvas().accessibleStatus, 0u);
  // Nor does the table take the focus from Close.
  program->form1->mnuhighscores.click();
  EXPECT_EQ(program->formscore->score.widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(ScreenReader, EachCharacterOfALabelLiesInsideItsLabel) {
  play::startList(*program, {"watermelon"});
  form()->Label1.moveOverPart(0);  // a tip long enough to wrap
  form()->tip.setCaption(
      "This Indicates The Direction The Word Is Spelled (When Turned On--See "
      "Options)");
  for (const char* name : {"Current word", "Letters left", "Words left", "Tip"}) {
    QAccessibleInterface* label = object(name);
    ASSERT_NE(label, nullptr);
    QAccessibleTextInterface* text = label->textInterface();
    ASSERT_GT(text->characterCount(), 0) << name;
    const QRect box = label->rect();
    int lastTop = -1, lastRight = -1;
    for (int i = 0; i < text->characterCount(); ++i) {
      const QRect character = text->characterRect(i);
      ASSERT_FALSE(character.isEmpty()) << name << " " << i;
      EXPECT_TRUE(box.contains(character)) << name << " " << i;
      // Left to right along a line, and lines top down.
      if (character.top() == lastTop) {
        EXPECT_GE(character.left(), lastRight - 1) << name << " " << i;
      }
      EXPECT_GE(character.top(), lastTop) << name << " " << i;
      EXPECT_EQ(text->offsetAtPoint(character.center()), i) << name << " " << i;
      lastTop = character.top();
      lastRight = character.right();
    }
  }
}

TEST_F(ScreenReader, TheMainWindowIsAFrameAndTheOtherFormsAreDialogs) {
  program->start();
  EXPECT_EQ(window()->role(), QAccessible::Window);
  services.whenModal([&](platform::Form& shown) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shown.window())->role(), QAccessible::Dialog);
    shown.hide();
  });
  form()->mnuwordlist.click();
}

}  // namespace
