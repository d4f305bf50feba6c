// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a list file keeps of a word, and the question the player is asked about the rest.
#pragma once

#include <string>
#include <string_view>

namespace keptword {

// The word as its list file holds it: without the characters outside the scrambling alphabet.
std::string kept(std::string_view word);

// Names the characters of the word that a list file cannot keep, says what the file will hold
// instead and that the list keeps the word whole until it is loaded again, and asks whether to
// save it so. Empty when the file keeps the whole word.
std::string question(std::string_view word);

}  // namespace keptword
