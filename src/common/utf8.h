// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The few text operations the game needs on UTF-8 text, the same on every machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// The text split into its characters, each one UTF-8 sequence; a malformed byte is one character.
std::vector<std::string> characters(std::string_view text);

// Number of characters.
std::size_t length(std::string_view text);

// Upper case by Unicode's simple case mapping, character by character, so each character stays
// one character ("ß" stays as it is). Malformed bytes stay as they are.
std::string toUpper(std::string_view text);

// The code point of each character (a malformed byte gives its own value).
std::vector<char32_t> codePoints(std::string_view text);

// The offset of the first byte that is not part of well-formed UTF-8 (a stray byte, a cut or
// overlong sequence, a surrogate, a value beyond U+10FFFF), or npos when there is none.
std::size_t firstInvalid(std::string_view text);

// The text in Unicode's composed form (NFC), so "e" followed by a combining acute is "é". Text
// that is not well-formed UTF-8 is given back as it is.
std::string composed(std::string_view text);

// Unicode's letters (alphabetic characters) and marks (accents and the like that combine with the
// character before them).
bool isLetter(char32_t c);
bool isMark(char32_t c);

}  // namespace utf8
