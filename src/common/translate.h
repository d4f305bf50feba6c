// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a person meets is looked up here, in the player's language. Where no catalogue
// holds the text (C, English, a language without one) the English text itself comes back
// unchanged, byte for byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// The text in the player's language.
const char* tr(const char* english);
// The same, for an English text that means more than one thing ("File" the menu, "File" a
// column); the context is never shown.
const char* trc(const char* context, const char* english);
// The form for a count: `one` or `many` in English, whatever the language's plural rules say.
const char* trn(const char* one, const char* many, unsigned long count);
// The count that picks the form for a number that may be below zero (a damaged count): as 0.
constexpr unsigned long pluralCount(std::int64_t n) {
  return n < 0 ? 0 : static_cast<unsigned long>(n);
}

// Marks a text for the catalogue where it is stored (a table), to be looked up with tr() where
// it is shown.
#define N_(english) english

// From now on, texts in this language (a code such as "de", "fr_CA" or "tr") before the
// desktop's; a language without a catalogue gives the English texts.
void useLanguage(std::string_view code);
// Back to the desktop's language, read anew from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
void useDesktopLanguage();
// The languages texts are looked up in, first first, each as ll_CC and then ll ("de_AT",
// "de"); empty where the texts are English.
std::vector<std::string> languages();
// Whether the program's texts have a catalogue in the language ("de", "fr_CA").
bool hasCatalogue(std::string_view language);

// The names as one list in the sentence: "A", "A and B", "A, B and C".
std::string joined(const std::vector<std::string>& names);

// The pattern with %1 to %9 replaced by the arguments, so that a translation may put them in its
// own order; %% is a lone %. A number outside the arguments stays as written.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace i18n
