// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/keptword.h"

#include <cstdio>
#include <vector>

#include "common/translate.h"
#include "common/utf8.h"
#include "wordlists/listfile.h"

namespace keptword {
namespace {

// A character as the player can recognise it in a message.
std::string shown(const std::string& character) {
  if (character == " ") return i18n::tr("the space");
  if (character == "\"") return i18n::tr("the double quote");
  const std::vector<char32_t> code = utf8::codePoints(character);
  const bool invisible = code.size() != 1 || code[0] < 0x20 || (code[0] >= 0x7F && code[0] < 0xA0);
  if (!invisible) return "\"" + character + "\"";
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code.empty() ? 0 : code[0]));
  return name;
}

}  // namespace

// Filters byte by byte with the same test scramble makes, so the result matches the file. The
// bytes of a multi-byte UTF-8 character are all 128 or above, so it goes whole: "né" leaves "n".
std::string kept(std::string_view word) {
  std::string out;
  for (const char c : word) {
    if (listfile::inAlphabet(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

std::string question(std::string_view word) {
  const std::vector<std::string> unkept = listfile::unkeptCharacters(word);
  if (unkept.empty()) return {};
  std::vector<std::string> each;
  for (const std::string& character : unkept) each.push_back(shown(character));
  const std::string names = i18n::joined(each);
  const std::string rest = kept(word);
  if (rest.empty()) {
    return i18n::format(
        i18n::trn("A word list cannot keep this character of \"%1\": %2.\nIts file will hold an "
                  "empty word instead; the list shows and plays \"%1\" until it is loaded again. "
                  "Save the word without it?",
                  "A word list cannot keep these characters of \"%1\": %2.\nIts file will hold an "
                  "empty word instead; the list shows and plays \"%1\" until it is loaded again. "
                  "Save the word without them?",
                  unkept.size()),
        {word, names});
  }
  return i18n::format(
      i18n::trn("A word list cannot keep this character of \"%1\": %2.\nIts file will hold "
                "\"%3\" instead; the list shows and plays \"%1\" until it is loaded again. Save "
                "the word without it?",
                "A word list cannot keep these characters of \"%1\": %2.\nIts file will hold "
                "\"%3\" instead; the list shows and plays \"%1\" until it is loaded again. Save "
                "the word without them?",
                unkept.size()),
      {word, names, rest});
}

}  // namespace keptword
