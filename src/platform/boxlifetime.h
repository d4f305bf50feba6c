// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A box whose window goes away unanswered could never be answered: the modal loop waiting for it
// would hold the game with nothing on screen. So such a box ends as its Cancel or No does.
#pragma once

class QDialog;

namespace platform {

// From now until the box is answered: the box ends as rejected when its window is destroyed by
// another program (a window manager or a tool such as xdotool), or hidden, by the game or by the
// window system, other than by its own answer. A window the window manager minimises is not gone.
void endWhenGone(QDialog& box);

}  // namespace platform
