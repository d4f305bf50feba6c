// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The largest word list a file can hold: 32,767 words of 3 to 12 capital letters in no order,
// the same on every run.
#pragma once

#include <string>
#include <vector>

#include "common/random.h"
#include "wordlists/listfile.h"

inline std::vector<std::string> fullList() {
  rnd::Generator random(2024);
  std::vector<std::string> words(listfile::kMaxWords);
  for (auto& word : words) {
    word.resize(static_cast<std::size_t>(3 + rnd::below(random, 10)));
    for (char& c : word) c = static_cast<char>('A' + rnd::below(random, 26));
  }
  return words;
}
