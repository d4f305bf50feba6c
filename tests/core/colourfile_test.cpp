// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours/colourfile.h"

#include <gtest/gtest.h>

namespace {

using colourfile::Colours;

// Two lines, font colour first and background second, each a signed decimal number in double
// quotes ended by CR LF.
constexpr const char* kDefaultBytes = "\"-2147483630\"\r\n\"16744576\"\r\n";

TEST(ColourFile, TheDefaultFileHoldsTheDefaultColours) {
  EXPECT_EQ(colourfile::decode(kDefaultBytes), Colours{});
  EXPECT_EQ(colourfile::encode(Colours{}), kDefaultBytes);
  EXPECT_EQ(colourfile::encode("-2147483630", "16744576"), kDefaultBytes);
  EXPECT_EQ(colourfile::encode(Colours{255, 0}), "\"255\"\r\n\"0\"\r\n");
}

// A field that is present but has no leading number, such as "Label2", reads as 0, while an absent
// line keeps its default: "65280" alone sets the font and leaves the back at kDefaultBack. The
// quotes are optional, and numbers outside 32 bits are clamped, so 2147483648 becomes 2147483647.
TEST(ColourFile, ReadsEachFieldsLeadingNumber) {
  struct Case {
    std::optional<std::string_view> bytes;
    Colours colours;
  } cases[] = {
      {std::nullopt, {}},
      {"", {}},
      {"\"Label2\"\r\n\"Label2\"\r\n", {0, 0}},
      {"\"12abc\"\r\n\"255\"\r\n", {12, 255}},
      {"\"65280\"\r\n", {65280, colourfile::kDefaultBack}},
      {"7\r\n8\r\n", {7, 8}},
      {"\"99999999999\"\r\n\"-99999999999\"\r\n", {INT32_MAX, INT32_MIN}},
      {"\"2147483648\"\r\n\"-2147483649\"\r\n", {INT32_MAX, INT32_MIN}},
  };
  for (const auto& c : cases) {
    const Colours got = colourfile::decode(c.bytes);
    EXPECT_EQ(got.font, c.colours.font) << c.bytes.value_or("(missing)");
    EXPECT_EQ(got.back, c.colours.back) << c.bytes.value_or("(missing)");
  }
}

}  // namespace
