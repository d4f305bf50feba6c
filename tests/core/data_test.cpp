// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files delivered with the game, as the build lays them out in its data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "colours/colourfile.h"
#include "common/atomicfile.h"
#include "scores/scorefile.h"
#include "wordlists/listfile.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be read is recorded as a failure here, yet the caller carries on with an empty
// string, because gtest's ASSERT macros can't be used in a function that returns a value.
std::string delivered(const std::string& name) {
  const auto bytes = atomicfile::read((fs::path(VELLUMORA_DATA) / name).string());
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or("");
}

TEST(DeliveredData, ColourFileHoldsTheDefaults) {
  EXPECT_EQ(delivered("color.cfg"), colourfile::encode(colourfile::Colours{}));
}

TEST(DeliveredData, ScoreTableHoldsTenNamedEntriesBestFirst) {
  const std::string bytes = delivered("scores.dat");
  const scorefile::Table table = scorefile::decode(bytes);
  // Encoding the decoded table again must give the same bytes, so a file that merely decodes is
  // not enough.
  EXPECT_EQ(scorefile::encode(table), bytes) << "exactly the format the game writes";
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_FALSE(table[i].name.empty()) << i;
    if (i > 0) {
      // Strictly less, so two equal scores fail too.
      EXPECT_LT(table[i].score, table[i - 1].score) << i;
    }
  }
  // With the scores strictly falling, a last one above 0 means they are all above 0.
  EXPECT_GT(table.back().score, 0) << "a new player's first words can still earn a place";
}

TEST(DeliveredData, SampleListsLoadAndSuitTheGrid) {
#ifdef VELLUMORA_NO_SAMPLE_LISTS
  GTEST_SKIP() << "this build makes no sample lists";
#endif
  int lists = 0;
  for (const auto& entry : fs::directory_iterator(VELLUMORA_DATA)) {
    if (entry.path().extension() != ".vlm") continue;
    ++lists;
    const std::string name = entry.path().filename().string();
    const std::string bytes = delivered(name);
    const auto decoded = listfile::decodeListFile(bytes);
    // Stops the test here, so the checks below never run on the words of a failed decode.
    ASSERT_TRUE(decoded.ok()) << name << ": " << listfile::describe(decoded);
    const auto& words = decoded.words;
    EXPECT_GE(words.size(), 10u) << name;
    EXPECT_LE(words.size(), 30u) << name;
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end())) << name;
    // A word of more than 8 characters is dealt in one of four directions only, whatever the
    // level.
    EXPECT_GE(std::count_if(words.begin(), words.end(), [](auto& w) { return w.size() <= 8; }), 3)
        << name << " needs short words, which fit the diagonals more often";
    for (const auto& word : words) {
      // The board places no more than a word's first 12 characters, so a longer one would be cut.
      EXPECT_TRUE(
          !word.empty() && word.size() <= 12 &&
          std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
          << name << ": " << word;
    }
    EXPECT_EQ(listfile::encodeListFile(words), bytes) << name;
  }
  // Without this count, a folder with no lists would pass, since the loop would check nothing.
  EXPECT_GE(lists, 5);
}

}  // namespace
