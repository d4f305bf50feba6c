// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/scorefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using scorefile::Table;

// Names the entries P1, P2 and so on by place. Entries past the given scores keep their default,
// and scores must fit 16 bits, as the cast does not clamp.
Table withScores(const std::vector<int>& scores) {
  Table table;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    table[i] = {"P" + std::to_string(i + 1), static_cast<std::int16_t>(scores[i])};
  }
  return table;
}

TEST(ScoreFile, AScoreMustBeatAnEntryToTakeItsPlace) {
  const Table table = withScores({9, 7, 7, 5, 4, 3, 2, 1, 0, -1});
  // The place is the index of the first entry with a lower score, so a tie goes below its equals:
  // 7 passes 9, 7 and 7 and takes index 3 from the 5. A score of -1 only ties with the last entry
  // and gets no place. Scores beyond 16 bits are still compared in full.
  struct Case {
    std::int64_t score;
    std::optional<int> place;
  } cases[] = {{10, 0}, {9, 1},   {8, 1},   {7, 3},     {1, 8},
               {0, 9},  {-1, {}}, {-5, {}}, {40000, 0}, {INT64_MIN, {}}};
  for (const auto& c : cases) EXPECT_EQ(scorefile::placeFor(table, c.score), c.place) << c.score;
  // A fresh run scores 0 and gets in only past a negative score.
  EXPECT_EQ(scorefile::placeFor(withScores({5, 4, 3, 2, 1, 1, 1, 1, 1, 0}), 0), std::nullopt);
}

TEST(ScoreFile, InsertMovesTheLowerEntriesDownAndDropsTheLast) {
  const Table table = withScores({9, 7, 7, 5, 4, 3, 2, 1, 0, -1});

  // The new entry takes index 3, the old entries 3 to 8 move to 4 to 9, and the old entry 9 drops
  // out.
  const Table fourth = scorefile::insert(table, 3, "New", 7);
  EXPECT_EQ(fourth[3], (scorefile::Entry{"New", 7}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fourth[i], table[i]);
  for (int i = 4; i < 10; ++i) EXPECT_EQ(fourth[i], table[i - 1]);

  const Table first = scorefile::insert(table, 0, "Top", 12);
  EXPECT_EQ(first[0].name, "Top");
  for (int i = 1; i < 10; ++i) EXPECT_EQ(first[i], table[i - 1]);

  const Table last = scorefile::insert(table, 9, "", 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(last[i], table[i]);
  EXPECT_EQ(last[9], (scorefile::Entry{"", 0}));

  // Scores beyond the 16-bit range are held at its ends and do not wrap round; 40000 would
  // otherwise turn negative.
  EXPECT_EQ(scorefile::insert(table, 0, "Big", 40000)[0].score, 32767);
  EXPECT_EQ(scorefile::insert(table, 0, "Low", -40000)[0].score, -32768);
  // A place outside 0 to 9 gives the table back unchanged.
  EXPECT_EQ(scorefile::insert(table, 10, "Out", 5), table);
  EXPECT_EQ(scorefile::insert(table, -1, "Out", 5), table);
}

TEST(ScoreFile, WritesTenQuotedLinesAndReadsThemBack) {
  Table table = withScores({30, 20, 10, 5, 4, 3, 2, 1, 0, -32768});
  table[1].name = "";
  table[2].name = "Smith, Jo, Jr.";
  // The name is written in quotes, so its blanks survive the way back.
  table[3].name = "  spaced  ";
  const std::string bytes = scorefile::encode(table);
  EXPECT_TRUE(bytes.starts_with("\"P1\",30\r\n\"\",20\r\n\"Smith, Jo, Jr.\",10\r\n")) << bytes;
  EXPECT_TRUE(bytes.ends_with("\r\n\"P10\",-32768\r\n")) << bytes;
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 10);
  EXPECT_EQ(scorefile::decode(bytes), table);

  table[0].name = "Say \"hi\"";
  // A double quote in a name comes back as a single one, so this table does not return equal; the
  // entries around it must be untouched.
  const Table back = scorefile::decode(scorefile::encode(table));
  EXPECT_EQ(back[0].name, "Say 'hi'");
  EXPECT_EQ(back[1], table[1]);
}

TEST(ScoreFile, ReadsShortAndDamagedFiles) {
  const scorefile::Entry none;
  EXPECT_EQ(scorefile::decode(""), Table{});

  const Table shortFile = scorefile::decode("\"Ann\",5\r\n\"Bob\",3\r\n");
  EXPECT_EQ(shortFile[0], (scorefile::Entry{"Ann", 5}));
  EXPECT_EQ(shortFile[1], (scorefile::Entry{"Bob", 3}));
  for (int i = 2; i < 10; ++i) EXPECT_EQ(shortFile[i], none);

  // A damaged score never costs the name or shifts the later lines: no digits or no field gives 0,
  // too large or too small is held at the 16-bit limit, and "4x" gives the 4 before the stray
  // letter.
  const Table damaged = scorefile::decode(
      "\"Ann\",lots\r\n\"Bob\",99999\r\n\"Cy\",-99999\r\n\"Di\",\r\n\"Ed\",4x\r\n\"Flo\"");
  EXPECT_EQ(damaged[0], (scorefile::Entry{"Ann", 0}));
  EXPECT_EQ(damaged[1], (scorefile::Entry{"Bob", 32767}));
  EXPECT_EQ(damaged[2], (scorefile::Entry{"Cy", -32768}));
  EXPECT_EQ(damaged[3], (scorefile::Entry{"Di", 0}));
  EXPECT_EQ(damaged[4], (scorefile::Entry{"Ed", 4}));
  EXPECT_EQ(damaged[5], (scorefile::Entry{"Flo", 0}));
  EXPECT_EQ(damaged[6], none);

  std::string eleven;
  // Eleven lines, from N11 down to N1. The table takes the first ten in the file's order, so N1 is
  // left out.
  for (int i = 11; i >= 1; --i)
    eleven += "\"N" + std::to_string(i) + "\"," + std::to_string(i) + "\r\n";
  const Table firstTen = scorefile::decode(eleven);
  EXPECT_EQ(firstTen[0], (scorefile::Entry{"N11", 11}));
  EXPECT_EQ(firstTen[9], (scorefile::Entry{"N2", 2}));
}

}  // namespace
