// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's artwork, drawn as vector pictures so it stays crisp at any size.
#pragma once

#include <QIcon>

#include "platform/graphic.h"

namespace pictures {

// The picture of direction d (1 up, 2 down, 3 right, 4 left, 5 up-right, 6 down-left,
// 7 down-right, 8 up-left) in a 32 x 32 space.
platform::Picture direction(int d);

// The window's icon: an eye with a blue iris.
QIcon eye();

// Draws the eye in a 32 x 32 space; the installed icon files are made from this drawing too.
void drawEye(QPainter& p);

}  // namespace pictures
