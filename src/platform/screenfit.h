// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows inside the screen. A window's place and size are in logical pixels, so under a scale
// factor a window laid out for the whole screen can reach past its edge.
#pragma once

class QWidget;

namespace platform {

// A top-level window about to be shown, frame and all, within its screen's available area (the
// screen less the desktop's panels): a resizable one made no larger than that area, and one placed
// past an edge moved inside it. A window that fits keeps its place and size. Once the window
// manager has framed and placed it, it is fitted again.
void fitOnScreen(QWidget& window);

}  // namespace platform
