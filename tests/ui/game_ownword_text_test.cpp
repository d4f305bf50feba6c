// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The own-word box with text beyond ASCII: composed, counted in characters, one character a cell.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "game_play.h"
#include "platform/characterlimit.h"

namespace {

using OwnWordText = play::PlayTest;

// Types the text one character at a time, as a keyboard or an input method delivers it.
void type(platform::TextBox& box, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
    QApplication::sendEvent(box.widget(), &press);
  }
}

QLineEdit* edit(platform::TextBox& box) {
  return static_cast<QLineEdit*>(box.widget());
}

TEST_F(OwnWordText, TheBoxKeepsTwelveCharactersComposed) {
  const QString smile = QString::fromUcs4(U"\U0001F600");
  struct Case {
    const char* what;
    QString typed;
    std::string kept;
  } cases[] = {
      {"eight emoji", smile.repeated(8), smile.repeated(8).toStdString()},
      {"thirteen letters", QStringLiteral("abcdefghijklm"), "abcdefghijkl"},
      {"thirteen emoji", smile.repeated(13), smile.repeated(12).toStdString()},
      {"a decomposed accent", QString::fromUcs4(U"cafe\u0301"), "caf\xC3\xA9"},
      {"twelve decomposed letters", QString::fromUcs4(U"e\u0301").repeated(12),
       QString::fromUcs4(U"\u00E9").repeated(12).toStdString()},
  };
  program->start();
  platform::TextBox& box = form()->Text1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.setText("");
    type(box, c.typed);
    EXPECT_EQ(box.text(), c.kept);
  }
  // In a full box a keystroke is refused, wherever the cursor stands: the text stays whole.
  for (const QString& full : {QStringLiteral("ABCDEFGHIJKL"), smile.repeated(12)}) {
    for (const int at : {0, 5}) {
      box.setText(full.toStdString());
      edit(box)->setCursorPosition(platform::unitsOf(full, at));
      type(box, QStringLiteral("Z"));
      EXPECT_EQ(box.text(), full.toStdString()) << at;
    }
  }
  // Pasted in the middle, only what fits is taken, and the text after the cursor stays.
  box.setText("ABCDEFGHIJ");
  edit(box)->setCursorPosition(4);
  edit(box)->insert(smile.repeated(5));
  EXPECT_EQ(box.text(), ("ABCD" + smile.repeated(2) + "EFGHIJ").toStdString());
  EXPECT_EQ(box.selectionStart(), 6);

  // Pasted or set text is cut at twelve characters as well.
  box.setText("");
  edit(box)->insert(smile.repeated(20));
  EXPECT_EQ(box.text(), smile.repeated(12).toStdString());
  box.setText(smile.repeated(15).toStdString());
  EXPECT_EQ(box.text(), smile.repeated(12).toStdString());

  // Getting the focus selects the whole text, counted in characters.
  box.setText(smile.repeated(8).toStdString());
  box.focus();
  EXPECT_EQ(box.selectionStart(), 0);
  EXPECT_EQ(box.selectionLength(), 8);
  EXPECT_EQ(edit(box)->selectedText(), smile.repeated(8));
}

TEST_F(OwnWordText, EachCharacterIsUpperCasedAndTakesOneCell) {
  struct Case {
    const char* what;
    QString text;
    std::vector<std::string> cells;
  } cases[] = {
      {"Cyrillic", QStringLiteral("привет"), {"П", "Р", "И", "В", "Е", "Т"}},
      {"Latin beyond Latin-1", QStringLiteral("œšžł"), {"Œ", "Š", "Ž", "Ł"}},
      {"sharp s", QStringLiteral("straße"), {"S", "T", "R", "A", "ß", "E"}},
      {"a decomposed accent", QString::fromUcs4(U"cafe\u0301"), {"C", "A", "F", "É"}},
      {"emoji", QString::fromUcs4(U"\U0001F600\U0001F680"), {"\U0001F600", "\U0001F680"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Direction 3, right, from cell 0: the cells of the word are 0, 1, 2, ...
    useValues(play::dealValues(3, 8, 0));
    program->start();
    form()->Text1.setText("");
    type(form()->Text1, c.text);
    form()->Command2.click();
    std::string word;
    for (const auto& cell : c.cells) word += cell;
    EXPECT_EQ(form()->THEWORD.caption(), word);
    EXPECT_EQ(form()->wordlength.caption(), std::to_string(c.cells.size()));
    ASSERT_EQ(play::unfound(form()).size(), c.cells.size());
    for (std::size_t i = 0; i < c.cells.size(); ++i)
      EXPECT_EQ(form()->Label1(static_cast<int>(i)).caption(), c.cells[i]) << i;
  }
}

}  // namespace
