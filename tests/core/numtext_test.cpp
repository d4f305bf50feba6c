// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/numtext.h"

#include <gtest/gtest.h>

TEST(NumText, PlainReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    std::int64_t value;
  } cases[] = {{"", 0},
               {"12", 12},
               {"  7abc", 7},
               {"-2147483630", -2147483630LL},
               {"abc", 0},
               {"0,0", 0},
               {"+5", 5},
               {"-", 0},
               {"99999999999999999999999", INT64_MAX},
               {"-99999999999999999999", INT64_MIN}};
  for (const auto& c : cases) EXPECT_EQ(numtext::plain(c.text), c.value) << c.text;
}

TEST(NumText, StrictNeedsTheWholeText) {
  EXPECT_EQ(numtext::strict("0"), 0);
  EXPECT_EQ(numtext::strict(" 12 "), 12);
  EXPECT_EQ(numtext::strict("-3"), -3);
  // The optional result tells a refused text from a real 0: plain reads "0,0" as 0, strict refuses
  // it.
  for (const char* bad : {"", "0,0", "0,1", "1a", "a1", " ", "1 2"}) {
    EXPECT_FALSE(numtext::strict(bad).has_value()) << bad;
  }
}

// Out-of-range values stop at the nearest limit; a plain cast would typically turn 40000 into
// -25536.
TEST(NumText, ClampsToNarrowerTypes) {
  EXPECT_EQ(numtext::clamp16(40000), 32767);
  EXPECT_EQ(numtext::clamp16(-40000), -32768);
  EXPECT_EQ(numtext::clamp32(5000000000LL), INT32_MAX);
  EXPECT_EQ(numtext::clamp32(-5), -5);
}
