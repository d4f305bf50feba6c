// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which help file Help, Contents opens.
#pragma once

#include <string>

namespace help {

// Help.<language>.Hlp in the folder for the first of the player's languages that has one
// (Help.de_AT.Hlp, then Help.de.Hlp), else Help.Hlp.
std::string helpFile(const std::string& folder);

}  // namespace help
