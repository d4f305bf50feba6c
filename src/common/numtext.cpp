// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/numtext.h"

#include <limits>

namespace numtext {
namespace {

// Turns decimal text into 64-bit numbers and back, and narrows them by clamping. Both readers skip
// leading blanks and share readNumber, differing in what they accept after the digits.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads an optional sign and digits at pos; returns the value and moves pos past them.
std::optional<std::int64_t> readNumber(std::string_view text, std::size_t& pos) {
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // A sign needs a digit right after it, so "-" and "- 5" hold no number.
  if (pos >= text.size() || !isDigit(text[pos])) return std::nullopt;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  bool saturated = false;
  for (; pos < text.size() && isDigit(text[pos]); ++pos) {
    const int digit = text[pos] - '0';
    // Tested before multiplying, because signed overflow is undefined. With value at
    // 922337203685477580, a 7 still fits but an 8 saturates.
    if (value > (kMax - digit) / 10) saturated = true;
    // Later digits are still passed over once saturated, so pos ends after the number and strict
    // accepts it.
    if (!saturated) value = value * 10 + digit;
  }
  // The exact minimum also comes this way, since its digits exceed kMax by one, and is still
  // returned correctly.
  if (saturated) return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
  return negative ? -value : value;
}

}  // namespace

std::int64_t plain(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  return readNumber(text, pos).value_or(0);
}

std::optional<std::int64_t> strict(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  const auto value = readNumber(text, pos);
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  // Leftover text refuses the whole: "12 " gives 12, but "12a" gives nullopt where plain gives 12.
  if (!value || pos != text.size()) return std::nullopt;
  return value;
}

std::string write(std::int64_t value) {
  return std::to_string(value);
}

std::int32_t clamp32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::int16_t clamp16(std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  if (value > std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(value);
}

}  // namespace numtext
