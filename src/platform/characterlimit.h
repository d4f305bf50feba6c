// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text as it enters from Qt: composed to NFC and counted in characters (code points), not in
// UTF-16 units, so an emoji is one character and a decomposed "é" becomes one.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace platform {

// The text composed to NFC.
QString composed(const QString& text);

// Number of characters of the text.
int characterCount(const QString& text);
// The UTF-16 position of the character at `characters`, clamped to the text.
int unitsOf(const QString& text, int characters);
// The number of characters before the UTF-16 position.
int charactersOf(const QString& text, int units);

// Keeps a line edit's text composed and at most `limit` characters long. As with Qt's own length
// limit, but counting characters, the text already there stays: a keystroke beyond the limit is
// refused, and of a text pasted or set only what fits is taken.
class CharacterLimit final : public QValidator {
 public:
  CharacterLimit(int limit, QLineEdit* edit);
  State validate(QString& input, int& pos) const override;

 private:
  int limit_;
  // The text last accepted, against which a change is told from the text that was there.
  mutable QString last_;
};

}  // namespace platform
