// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts (the buttons of message boxes, the colour dialog) in the player's language.
#pragma once

namespace platform {

// Installs Qt's translation for the first of the player's languages that both the game and Qt
// have one for; the application must exist.
void translateQt();

}  // namespace platform
