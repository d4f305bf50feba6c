// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/scorefile.h"

#include "common/numtext.h"
#include "common/records.h"

namespace scorefile {

Table decode(std::string_view bytes) {
  Table table;
  records::Reader in(bytes);
  for (auto& entry : table) {
    auto name = in.text();
    // Names and numbers are read in the order encode writes them, so the two functions must change
    // together.
    if (!name) break;  // the rest keep their empty names and scores of 0
    entry.name = std::move(*name);
    entry.score = numtext::clamp16(in.number().value_or(0));
  }
  return table;
}

std::string encode(const Table& table) {
  records::Writer out;
  for (const auto& entry : table) out.text(entry.name).number(entry.score).endLine();
  return out.bytes();
}

std::optional<int> placeFor(const Table& table, std::int64_t score) {
  for (int p = 0; p < kEntries; ++p) {
    // The score is compared before it is cut to 16 bits: 40000 exceeds a stored 32767, takes its
    // place and is then stored as 32767 itself. A score of 0 finds no place among blank entries.
    if (score > table[static_cast<std::size_t>(p)].score) return p;
  }
  return std::nullopt;
}

Table insert(const Table& table, int position, std::string name, std::int64_t score) {
  Table out = table;
  if (position < 0 || position >= kEntries) return out;
  const auto at = static_cast<std::size_t>(position);
  // Runs from the bottom up, so each entry is copied before it is overwritten. For position 7,
  // entry 8 goes to 9, then 7 to 8; the other direction would repeat entry 7.
  for (std::size_t k = kEntries - 1; k > at; --k) out[k] = out[k - 1];
  out[at] = Entry{std::move(name), numtext::clamp16(score)};
  return out;
}

}  // namespace scorefile
