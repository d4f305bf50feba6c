// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Upper case beyond ASCII, character counts and splitting of UTF-8 text.
#include "common/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, UpperCaseMapsEachCharacterToOneCharacter) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"hello, world 42", "HELLO, WORLD 42"},
      {"caf\xC3\xA9 \xC3\xBF", "CAF\xC3\x89 \xC5\xB8"},                          // é ÿ -> É Ÿ
      {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",                       // привет
       "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},                      // ПРИВЕТ
      {"\xC5\x93\xC5\xA1\xC5\xBE\xC5\x82", "\xC5\x92\xC5\xA0\xC5\xBD\xC5\x81"},  // œšžł
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E"},                                                             // ß stays one ß
      {"\xCE\xBB\xCF\x82", "\xCE\x9B\xCE\xA3"},                          // λς -> ΛΣ
      {"\xEF\xAC\x81", "\xEF\xAC\x81"},                                  // the ligature ﬁ stays
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},                          // Deseret, four bytes
      {"\xF0\x9F\x98\x80\xE6\x97\xA5", "\xF0\x9F\x98\x80\xE6\x97\xA5"},  // emoji, 日: no case
      {"a\xFF"
       "b\xC3",
       "A\xFF"
       "B\xC3"},                 // malformed bytes stay
      {"\xC1\xA1", "\xC1\xA1"},  // an overlong "a" stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8::toUpper(c.in), c.out) << c.in;
    EXPECT_EQ(utf8::length(utf8::toUpper(c.in)), utf8::length(c.in)) << c.in;
  }
}

TEST(Utf8, CharactersAreCodePointsAndAMalformedByteIsOne) {
  EXPECT_EQ(utf8::length(""), 0u);
  EXPECT_EQ(utf8::length("\xF0\x9F\x98\x80\xF0\x9F\x98\x81"), 2u);  // two emoji, four UTF-16 units
  EXPECT_EQ(utf8::characters("a\xC3\xA9\xFF"), (std::vector<std::string>{"a", "\xC3\xA9", "\xFF"}));
  EXPECT_EQ(utf8::codePoints("\xC3\xA9\xF0\x9F\x98\x80"), (std::vector<char32_t>{0xE9, 0x1F600}));
}

TEST(Utf8, FindsTheFirstByteThatIsNotUtf8) {
  const struct {
    const char* text;
    std::size_t at;
  } cases[] = {
      {"plain", std::string_view::npos},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", std::string_view::npos},
      {"caf\xE9", 3},           // a Latin-1 byte
      {"ab\xC3", 2},            // cut short
      {"\xC1\xA1", 0},          // overlong
      {"a\xED\xA0\x80", 1},     // a surrogate
      {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::firstInvalid(c.text), c.at) << c.text;
  EXPECT_EQ(utf8::composed("e\xCC\x81"), "\xC3\xA9");
  EXPECT_EQ(utf8::composed("caf\xE9"), "caf\xE9") << "malformed text is left alone";
}

}  // namespace
