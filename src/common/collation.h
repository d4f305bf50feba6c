// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of sorted lists: ASCII letters compared without regard to case, ties broken by the
// characters' codes, so the order is the same on every machine and in every locale.
#pragma once

#include <string_view>

namespace collation {

bool less(std::string_view a, std::string_view b);

}  // namespace collation
