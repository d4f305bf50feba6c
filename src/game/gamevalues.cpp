// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game values of the main window, in the controls that show them.
#include "common/numtext.h"
#include "game/program.h"

// Reads and writes the game values as text in the main window's controls, with no second copy, so
// what is shown and what the game counts with cannot drift apart. Whatever else sets one of these
// captions changes the game value too.
bool Form1::dealFlag() {
  return controls().Label4.caption() == "True";
}
void Form1::setDealFlag(bool deal) {
  controls().Label4.setCaption(deal ? "True" : "False");
}

std::int64_t Form1::lettersLeft() {
  return numtext::plain(controls().wordlength.caption());
}
void Form1::setLettersLeft(std::int64_t count) {
  controls().wordlength.setCaption(numtext::write(count));
}

std::int64_t Form1::wordsLeft() {
  return numtext::plain(controls().lettersfound.caption());
}
std::optional<std::int64_t> Form1::wordsLeftStrictly() {
  // Unlike wordsLeft, this keeps an unreadable caption apart from a real 0; Label1_Click treats
  // both as the end of the list.
  return numtext::strict(controls().lettersfound.caption());
}
void Form1::setWordsLeft(std::int64_t count) {
  controls().lettersfound.setCaption(numtext::write(count));
}

std::int64_t Form1::score() {
  return numtext::plain(controls().lblscore.caption());
}
void Form1::setScore(std::int64_t score) {
  controls().lblscore.setCaption(numtext::write(score));
}

int Form1::directionsAllowed() {
  // The caption is read as a 64-bit number and limited to the int range instead of being cut off.
  return numtext::clamp32(numtext::plain(controls().lbldir.caption()));
}
void Form1::setDirectionsAllowed(int count) {
  controls().lbldir.setCaption(numtext::write(count));
}
