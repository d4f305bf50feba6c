// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/characterlimit.h"

#include <algorithm>

namespace platform {

QString composed(const QString& text) {
  return text.normalized(QString::NormalizationForm_C);
}

namespace {

// UTF-16 units of the character at `at`: two for a surrogate pair, else one.
int unitsAt(const QString& text, int at) {
  return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
             ? 2
             : 1;
}

}  // namespace

int unitsOf(const QString& text, int characters) {
  int units = 0;
  for (int n = 0; n < characters && units < text.size(); ++n) units += unitsAt(text, units);
  return units;
}

int charactersOf(const QString& text, int units) {
  const int end = std::min(units, static_cast<int>(text.size()));
  int characters = 0;
  for (int at = 0; at < end; ++characters) at += unitsAt(text, at);
  return characters;
}

int characterCount(const QString& text) {
  return charactersOf(text, static_cast<int>(text.size()));
}

CharacterLimit::CharacterLimit(int limit, QLineEdit* edit)
    : QValidator(edit), limit_(limit), last_(edit->text()) {}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const {
  const QString whole = composed(input);
  if (whole != input) {
    // The cursor stays after the same characters, now composed.
    pos = static_cast<int>(composed(input.left(pos)).size());
    input = whole;
  }
  if (characterCount(input) > limit_) {
    // What changed lies between the text kept before it and the text kept after it; of that, only
    // as many characters as fit are taken. No surrogate pair is split.
    const int most = static_cast<int>(std::min(last_.size(), input.size()));
    int head = 0;
    while (head < most && last_.at(head) == input.at(head)) ++head;
    if (head > 0 && input.at(head - 1).isHighSurrogate()) --head;
    int tail = 0;
    while (tail < most - head &&
           last_.at(last_.size() - 1 - tail) == input.at(input.size() - 1 - tail))
      ++tail;
    if (tail > 0 && input.at(input.size() - tail).isLowSurrogate()) --tail;
    const QString before = input.left(head), after = input.right(tail);
    const QString added = input.mid(head, input.size() - head - tail);
    const int room = std::max(0, limit_ - characterCount(before) - characterCount(after));
    input = before + added.left(unitsOf(added, room)) + after;
    pos = static_cast<int>(before.size()) + unitsOf(added, room);
    // Should the text kept still be too long, its end goes.
    if (characterCount(input) > limit_) {
      input.truncate(unitsOf(input, limit_));
      pos = std::min(pos, static_cast<int>(input.size()));
    }
  }
  last_ = input;
  return Acceptable;
}

}  // namespace platform
