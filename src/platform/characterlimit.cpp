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

QValidator::State CharacterLimit::validate(QString& input, int& pos) const {
  const QString whole = composed(input);
  if (whole != input) {
    // The cursor stays after the same characters, now composed.
    pos = static_cast<int>(composed(input.left(pos)).size());
    input = whole;
  }
  if (characterCount(input) > limit_) {
    input.truncate(unitsOf(input, limit_));
    pos = std::min(pos, static_cast<int>(input.size()));
  }
  return Acceptable;
}

}  // namespace platform
