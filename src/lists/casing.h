// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word in capitals as its language writes them, for a worksheet's grid: Unicode's full case
// mapping of the whole text (ß becomes SS, ŉ becomes ʼN), the sheet's language's rules for its
// letters (Turkish and Azeri i becomes İ), and Greek's rules for Greek letters whatever the sheet's
// language (its capitals drop their accents). The game's own word keeps its one-for-one mapping
// (utf8::toUpper); this is for worksheets alone.
#pragma once

#include <string>
#include <string_view>

namespace casing {

struct Rules {
  std::string language = {};   // a code such as "de", "tr" or "pt_BR"; empty for no language's own
  bool capitalSharpS = false;  // ß becomes ẞ, one capital, instead of SS
};

// The text in capitals. Text that is not well-formed UTF-8 is upper-cased character by
// character instead, its stray bytes kept.
std::string upper(std::string_view text, const Rules& rules = {});

// The text with its first word's first letter a capital, by the language's title-case rules
// ("ijsberen" in Dutch gives "IJsberen"), the rest as it is.
std::string capitalised(std::string_view text, const Rules& rules = {});

}  // namespace casing
