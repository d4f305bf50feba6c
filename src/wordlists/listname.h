// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a word list may be called: the rule the word-list dialog's "New List" applies to a name.
#pragma once

#include <string_view>

namespace listname {

// The ending every list file carries.
inline constexpr std::string_view kExtension = ".vlm";

// A list name may hold only spaces, hyphens, digits, unaccented letters and underscores; every
// other character fails it: codes 0-31, 33-44, 46, 47, 58-64, 91-94, 96, 123 and above (so the
// full stop, both slashes and every accented letter). An empty name passes.
bool valid(std::string_view name);

}  // namespace listname
