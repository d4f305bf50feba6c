// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader hears the game in the player's language: the steps of a game, the names of
// the panel's values and the place of the cursor cell.
#include <QAccessible>
#include <QApplication>
#include <set>
#include <utility>

#include "common/translate.h"
#include "game_play.h"
#include "platform/accessible.h"
#include "platform/canvas.h"

namespace {

std::vector<std::string>* said = nullptr;

void listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!said || !iface || event->type() != QAccessible::ObjectShow ||
      iface->role() != QAccessible::Notification)
    return;
  said->push_back(iface->text(QAccessible::Name).toStdString());
}

class SpokenLanguage : public play::PlayTest {
 protected:
  SpokenLanguage() {
    i18n::useLanguage("de");
    useValues(play::manyDeals(20));
    said = &heard;
    platform::accessibility::setListener(listen);
  }
  ~SpokenLanguage() override {
    platform::accessibility::setListener(nullptr);
    said = nullptr;
    program.reset();
    i18n::useDesktopLanguage();
  }
  std::vector<std::string> spoken() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return std::exchange(heard, {});
  }
  std::vector<std::string> heard;
};

TEST_F(SpokenLanguage, AGermanPlayerHearsTheGameInGerman) {
  play::startList(*program, {"gnu", "yak"});
  EXPECT_EQ(spoken(), std::vector<std::string>{"Finde gnu, 3 Buchstaben"});
  const std::vector<int> word = play::unfound(form());
  form()->Label1(word[0]).click();
  EXPECT_EQ(spoken(), std::vector<std::string>{"noch 2"});
  form()->Label1(word[1]).click();
  EXPECT_EQ(spoken(), std::vector<std::string>{"noch 1"});
  form()->repeatStatus.press();
  EXPECT_EQ(spoken(), std::vector<std::string>{"Gesuchtes Wort gnu. Fehlende Buchstaben 1. "
                                               "Übrige Wörter 2. Stand 0"});
  // A word of one letter takes the singular.
  form()->Text1.setText("a");
  form()->Command2.click();
  EXPECT_EQ(spoken(), std::vector<std::string>{"Ihr Wort ist versteckt, 1 Buchstabe"});

  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&form().canvas());
  std::set<std::string> names;
  for (int i = 0; i < canvas->childCount(); ++i)
    names.insert(canvas->child(i)->text(QAccessible::Name).toStdString());
  for (const char* name : {"Buchstaben", "Hinweis", "Gesuchtes Wort", "Fehlende Buchstaben",
                           "Übrige Wörter", "Stand", "Eigenes Wort", "Verstecken"})
    EXPECT_TRUE(names.count(name)) << name;
}

}  // namespace
