// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/listname.h"

#include "common/utf8.h"

namespace listname {

// Checks whole code points against a list of allowed ones: "Animals_2" passes, "a.b" fails at the
// full stop. Callers must test for an empty name themselves.
bool valid(std::string_view name) {
  for (const char32_t c : utf8::codePoints(name)) {
    const bool allowed = c == U' ' || c == U'-' || c == U'_' || (c >= U'0' && c <= U'9') ||
                         (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    if (!allowed) return false;
  }
  return true;
}

}  // namespace listname
