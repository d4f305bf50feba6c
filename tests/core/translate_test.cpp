// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <gtest/gtest.h>

TEST(Translate, FormatPutsArgumentsWhereThePatternSays) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"Find %1, %2 letters", "Find CAT, 3 letters"},
      {"%2 letters: %1", "3 letters: CAT"},
      {"100%% of %1", "100% of CAT"},
      {"%3 stays, %0 stays", "%3 stays, %0 stays"},
      {"ends in %", "ends in %"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(i18n::format(c.pattern, {"CAT", "3"}), c.expected);
}
