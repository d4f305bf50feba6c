// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score file "scores.dat": ten records of quoted name and score, best first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scorefile {

// The high-score file, in the working directory.
constexpr const char* kFileName = "scores.dat";

constexpr int kEntries = 10;

struct Entry {
  std::string name;
  std::int16_t score = 0;
  bool operator==(const Entry&) const = default;
};

using Table = std::array<Entry, kEntries>;

// Reads the first ten records. Missing records read as empty names scoring 0, a score that is no
// number reads as 0, and one beyond the 16-bit range as the nearest 16-bit value.
Table decode(std::string_view bytes);

// Ten lines: the name as a text field (a double quote, which the format cannot hold, is stored as
// an apostrophe), a comma, the score; each ended by CR LF.
std::string encode(const Table& table);

// The position (0 for the best) that a score takes: the first whose score it strictly exceeds.
std::optional<int> placeFor(const Table& table, std::int64_t score);

// The table with the entries from `position` on moved down one place, the last one dropped, and
// the new entry at `position`; the score is taken to the nearest 16-bit value. A position outside
// 0 to 9 leaves the table as it is.
Table insert(const Table& table, int position, std::string name, std::int64_t score);

}  // namespace scorefile
