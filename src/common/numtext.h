// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Number texts: the counters and colour values the game keeps as decimal text in captions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numtext {

// The leading decimal number of the text (blanks before it and a sign allowed); text that does
// not begin with a number reads as 0. Values beyond the 64-bit range saturate.
std::int64_t plain(std::string_view text);

// The whole text must be one decimal whole number (blanks around it allowed); otherwise nullopt.
std::optional<std::int64_t> strict(std::string_view text);

// The plain decimal form: digits, with a minus sign for negative values.
std::string write(std::int64_t value);

// The nearest value of a narrower signed type.
std::int32_t clamp32(std::int64_t value);
std::int16_t clamp16(std::int64_t value);

}  // namespace numtext
